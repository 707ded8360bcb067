// Where the size browser stands on a framed desktop: the place it was left
// at, by its content area, within the run and after a new start.

#include "desktopsupport.h"

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

class SizeBrowserPlace : public DesktopTest {
protected:
    // "Show" clicked in `host`: the browser it opened, framed.
    static arkkikokoikkuna* show(Window1* host)
    {
        const qsizetype before = browsers().size();
        click(host->BevelButton1());
        EXPECT_TRUE(waitUntil([before] { return browsers().size() == before + 1; }));
        arkkikokoikkuna* browser = browsers().value(before);
        EXPECT_TRUE(browser && waitUntilFramed(browser));
        return browser;
    }

    static QList<arkkikokoikkuna*> browsers()
    {
        QList<arkkikokoikkuna*> found;
        for (QWidget* w : App().windows())
            if (auto* b = qobject_cast<arkkikokoikkuna*>(w); b && b->isVisible())
                found << b;
        return found;
    }
};

TEST_F(SizeBrowserPlace, ABrowserMovedByTheUserReopensWhereItWasLeft)
{
    Window1* w = uitest::startRun();
    ASSERT_TRUE(waitUntilFramed(w));
    ASSERT_TRUE(waitUntilActive(w));
    arkkikokoikkuna* browser = show(w);
    ASSERT_TRUE(browser);
    ASSERT_TRUE(waitUntilActive(browser));

    // Drag the browser by its title bar so that its content lands at 420,260.
    const QPoint target(420, 260);
    const QPoint content = serverContentTopLeft(browser);
    const QPoint grab = content + QPoint(200, -browser->windowHandle()->frameMargins().top() / 2);
    ASSERT_TRUE(drag(grab, grab + target - content, [browser, target] { return serverContentTopLeft(browser) == target; }))
        << "at " << serverContentTopLeft(browser).x() << "," << serverContentTopLeft(browser).y();
    EXPECT_TRUE(waitUntil([target] { return App().aikkunaleft == target.x() && App().aikkunatop == target.y(); }))
        << "stored " << App().aikkunaleft << "," << App().aikkunatop;

    // Closed and opened again in the same run: the same place.
    browser->close();
    uitest::settle();
    arkkikokoikkuna* again = show(w);
    ASSERT_TRUE(again);
    EXPECT_EQ(serverContentTopLeft(again), target);

    // After a quit and a new start: the same place.
    uitest::quitRun();
    Window1* restarted = uitest::startRun();
    ASSERT_TRUE(waitUntilFramed(restarted));
    ASSERT_TRUE(waitUntilActive(restarted));
    arkkikokoikkuna* afterRestart = show(restarted);
    ASSERT_TRUE(afterRestart);
    EXPECT_EQ(serverContentTopLeft(afterRestart), target);
}

} // namespace
