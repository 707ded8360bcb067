// The desktop tests' own helpers, where what they promise is what the X
// server has done, not what Qt believes.

#include "desktopsupport.h"

#include "mainwindow/ui/window1.h"

#include <QTest>
#include <csignal>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

// Stops the window manager that on-desktop.sh started while it lives, and
// lets it go on when it ends, whatever the test's outcome.
class StoppedWindowManager {
public:
    StoppedWindowManager()
        : m_pid(qEnvironmentVariableIntValue("PLEXIVA_TEST_WINDOW_MANAGER"))
    {
        m_stopped = m_pid > 0 && ::kill(m_pid, SIGSTOP) == 0;
    }
    ~StoppedWindowManager()
    {
        if (m_stopped)
            ::kill(m_pid, SIGCONT);
    }
    StoppedWindowManager(const StoppedWindowManager&) = delete;
    StoppedWindowManager& operator=(const StoppedWindowManager&) = delete;

    bool stopped() const { return m_stopped; }

private:
    pid_t m_pid;
    bool m_stopped = false;
};

class DesktopSupport : public DesktopTest {};

// Qt takes a window for active once its request to the window manager comes
// back to it; the helper waits until the window manager has moved the X
// server's input focus too. With the window manager stopped nothing moves
// it, so the helper says no, however long it waits; once the window manager
// goes on, yes.
TEST_F(DesktopSupport, WaitUntilActiveWaitsForTheServersInputFocus)
{
    auto* first = new Window1;
    ASSERT_TRUE(showOnDesktop(first));
    auto* second = new Window1;
    ASSERT_TRUE(showOnDesktop(second));
    ASSERT_TRUE(hasServerFocus(second));
    ASSERT_FALSE(hasServerFocus(first));
    {
        const StoppedWindowManager stopped;
        ASSERT_TRUE(stopped.stopped()) << "no window manager to stop (run through on-desktop.sh)";
        first->activateWindow();
        // Qt alone says yes with the focus still elsewhere.
        ASSERT_TRUE(QTest::qWaitForWindowActive(first, kReady));
        EXPECT_TRUE(hasServerFocus(second));
        EXPECT_FALSE(waitUntilActive(first, 500));
        EXPECT_TRUE(hasServerFocus(second));
    }
    EXPECT_TRUE(waitUntilActive(first));
    EXPECT_TRUE(hasServerFocus(first));
}

} // namespace
