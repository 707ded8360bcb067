/*
 * Runs the current gtest test again as a new process of the test program, filtered to that one
 * test and marked by an environment variable the test picks, so the test can tell the parent from
 * the child through isTheChild. The child gets its own TMPDIR, an optional file-size limit and,
 * when the parent is the superuser and it is asked for, the user nobody. Its merged standard
 * output and error come back through a pipe under a one-minute deadline, with how it ended. Folder
 * gives such a child a folder it can reach.
 */
#include "childrun.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace childrun {

namespace {
// Passed on only when the parent is the superuser and asked for nobody; isTheChild reads it in the
// child.
constexpr const char* kAsNobody = "PLEXIVA_TEST_AS_NOBODY";
}

bool isTheChild(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return false;
    // Exit 77 when the switch fails, so the parent sees "exit 77" rather than a run under the
    // wrong user.
    if (qEnvironmentVariableIsSet(kAsNobody) && !testsupport::becomeNobody())
        _exit(77);
    return true;
}

Outcome runThisTest(const char* name, const QString& value, How how)
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QByteArray program = QFile::encodeName(QCoreApplication::applicationFilePath());
    // For example "--gtest_filter=Suite.Name", so the child runs only this test.
    const QByteArray filter = QByteArray("--gtest_filter=") + test->test_suite_name() + "." + test->name();
    const QByteArray setting = QByteArray(name) + "=" + QFile::encodeName(value);
    const QByteArray asNobody = QByteArray(kAsNobody) + "=1";
    char* const arguments[] = {const_cast<char*>(program.constData()), const_cast<char*>(filter.constData()), nullptr};
    // The child's temporary folder, made here and removed here with all that
    // the child left in it: a child that ends through _exit, or is ended,
    // removes nothing, and as the user nobody it may not remove what it made
    // before it became nobody (its configuration folder, its fixture's
    // folders).
    QTemporaryDir temporary(QDir::tempPath() + QStringLiteral("/Plexiva-child-XXXXXX"));
    if (!temporary.isValid())
        return {"no temporary folder", {}};
    const bool becomesNobody = how.asNobody && geteuid() == 0;
    // Only the superuser can switch users; nobody then needs to own its TMPDIR to write in it.
    if (becomesNobody && chown(QFile::encodeName(temporary.path()).constData(), kNobody, kNobody) != 0)
        return {"no temporary folder for the user nobody", {}};
    const QByteArray temporaryFolder = "TMPDIR=" + QFile::encodeName(temporary.path());
    std::vector<char*> environment;
    // Any inherited TMPDIR is left out so the child's own is the only one.
    for (char** e = environ; *e; ++e) {
        if (std::strncmp(*e, "TMPDIR=", 7) != 0)
            environment.push_back(*e);
    }
    environment.push_back(const_cast<char*>(temporaryFolder.constData()));
    environment.push_back(const_cast<char*>(setting.constData()));
    if (becomesNobody)
        environment.push_back(const_cast<char*>(asNobody.constData()));
    environment.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0)
        return {"no pipe", {}};
    const pid_t child = fork();
    if (child == 0) {
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        close(ends[0]);
        close(ends[1]);
        std::signal(SIGXFSZ, SIG_DFL);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // The soft limit cannot exceed the hard one, hence the min.
        limit.rlim_cur = std::min(how.fileSizeLimit, limit.rlim_max);
        setrlimit(RLIMIT_FSIZE, &limit);
        execve(program.constData(), arguments, environment.data());
        // Reached only when execve fails.
        _exit(127);
    }
    close(ends[1]);
    Outcome outcome;
    const QDeadlineTimer deadline(60000);
    pollfd output{ends[0], POLLIN, 0};
    for (;;) {
        // One deadline over all reads caps the whole wait at a minute; a timeout or error kills
        // the child.
        if (poll(&output, 1, int(std::max<qint64>(deadline.remainingTime(), 0))) <= 0) {
            kill(child, SIGKILL);
            outcome.ended = "hung";
            break;
        }
        char buffer[4096];
        const ssize_t n = read(ends[0], buffer, sizeof buffer);
        // End of file once every writer has closed, normally when the child has ended.
        if (n <= 0)
            break;
        outcome.output.append(buffer, n);
    }
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // "hung" is kept rather than the kill's signal.
    if (outcome.ended.isEmpty())
        outcome.ended = WIFSIGNALED(status) ? QStringLiteral("signal %1").arg(WTERMSIG(status))
                                            : QStringLiteral("exit %1").arg(WEXITSTATUS(status));
    // Reported as a test failure while the outcome is still returned.
    if (!temporary.remove())
        ADD_FAILURE() << "the child's temporary folder " << qPrintable(temporary.path()) << " could not be removed";
    return outcome;
}

Folder::Folder(const QString& fileName)
    : m_fileName(fileName)
{
    // Opens the temporary folder to others so that nobody can reach the folder inside it.
    chmod(QFile::encodeName(m_dir.path()).constData(), 0755);
    QDir().mkpath(folder());
}

Folder::~Folder()
{
    // The test may have taken the owner's permissions away; restoring them lets the folder be
    // removed.
    chmod(QFile::encodeName(folder()).constData(), 0755);
}

} // namespace childrun
