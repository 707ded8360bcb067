#pragma once

#include "nobody.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>
#include <sys/types.h>

// Runs the current test again in a child process: the test program started
// anew, running only that test, which then finds itself the child (through
// `setting`, an environment variable of the test's own) and does the part
// that could hang the run, needs an ordinary user's permissions, or must meet
// a file-size limit with the signal's default disposition, telling on its
// standard output what the parent is to check.
namespace childrun {

using testsupport::kNobody;

struct How {
    bool asNobody = false;                 // as the user nobody, when the test runs as the superuser
    rlim_t fileSizeLimit = RLIM_INFINITY;  // SIGXFSZ at its default disposition
};

struct Outcome {
    QString ended; // "exit N", "signal N" or "hung" (ended after a minute)
    QByteArray output; // standard output and standard error
};

// Starts the child with `name`=`value` in its environment, and with a
// temporary folder of its own (TMPDIR), which is removed with all that the
// child left in it when the child has ended; waits for it.
Outcome runThisTest(const char* name, const QString& value, How how);

// Whether this process is such a child; when asked to, it switches to the
// user nobody here (the test program may lie in a folder only its owner may
// enter, where nobody could not have started it).
bool isTheChild(const char* name);

// A folder of one test that a child running as the user nobody may reach,
// made in a temporary folder, and the file in it that the test is about.
// The test sets the folder's permissions; it is the owner's again at the end,
// so that it can be removed.
class Folder {
public:
    explicit Folder(const QString& fileName);
    ~Folder();
    QString folder() const { return m_dir.path() + QStringLiteral("/folder"); }
    QString file() const { return folder() + QLatin1Char('/') + m_fileName; }

private:
    QTemporaryDir m_dir;
    QString m_fileName;
};

} // namespace childrun
