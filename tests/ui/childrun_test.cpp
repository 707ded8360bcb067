#include "childrun.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr const char* kEnding = "PLEXIVA_TEST_CHILD_ENDS_BY";

// A test run again in a child process leaves nothing in the temporary
// folder, however the child ends: as the user nobody, who may not remove what
// the child made before it became nobody (the run's configuration folder),
// or through _exit, which removes nothing. The child names its temporary
// folders, and keeps one open as it ends.
TEST(ChildRun, LeavesNothingInTheTemporaryFolder)
{
    if (childrun::isTheChild(kEnding)) {
        QTemporaryDir own;
        std::printf("folder: %s\n", qPrintable(own.path()));
        std::printf("folder: %s\n", qPrintable(qEnvironmentVariable("XDG_CONFIG_HOME")));
        std::fflush(stdout);
        if (qEnvironmentVariable(kEnding) == "_exit")
            _exit(0);
        return;
    }
    struct Case {
        const char* ending;
        bool asNobody;
    };
    const Case cases[] = {{"return", false}, {"return", true}, {"_exit", false}, {"_exit", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ending);
        SCOPED_TRACE(c.asNobody ? "as the user nobody" : "as the test's user");
        const childrun::Outcome outcome = childrun::runThisTest(kEnding, c.ending, {c.asNobody});
        EXPECT_EQ(outcome.ended, "exit 0") << outcome.output.constData();
        QStringList folders;
        for (const QByteArray& line : outcome.output.split('\n')) {
            if (line.startsWith("folder: "))
                folders << QString::fromLocal8Bit(line.mid(8));
        }
        EXPECT_EQ(folders.size(), 2) << outcome.output.constData();
        for (const QString& folder : folders)
            EXPECT_FALSE(QFileInfo::exists(folder)) << qPrintable(folder);
    }
}

} // namespace
