// Where main windows stand on a desktop whose window manager frames them:
// every place is the content area's top-left corner, as the X server has it.

#include "desktopsupport.h"

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/windowplace.h"

#include <QAction>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

class WindowPlaces : public DesktopTest {};

TEST_F(WindowPlaces, AWindowIsPlacedByItsContentBeforeAndAfterItIsShown)
{
    // Placing the content before show means the place must survive mapping and framing; the
    // server's view and the window's own reading must agree.
    auto* w = new Window1;
    windowplace::moveContentTo(*w, QPoint(200, 120));
    w->show();
    ASSERT_TRUE(waitUntilFramed(w));
    EXPECT_EQ(serverContentTopLeft(w), QPoint(200, 120));
    EXPECT_EQ(windowplace::contentTopLeft(*w), QPoint(200, 120));

    // Once shown, the window manager applies a move asynchronously, so the server position is
    // polled rather than checked once.
    windowplace::moveContentTo(*w, QPoint(260, 180));
    EXPECT_TRUE(waitUntil([w] { return serverContentTopLeft(w) == QPoint(260, 180); }))
        << "at " << serverContentTopLeft(w).x() << "," << serverContentTopLeft(w).y();
    EXPECT_TRUE(waitUntil([w] { return windowplace::contentTopLeft(*w) == QPoint(260, 180); }));
}

TEST_F(WindowPlaces, FileNewOpensEachWindowTwoPixelsRightOfAndBelowTheLast)
{
    auto* first = new Window1;
    windowplace::moveContentTo(*first, QPoint(200, 120));
    first->show();
    ASSERT_TRUE(waitUntilFramed(first));
    // Each pass triggers File > New once, so after pass i there are i + 1 windows; pass 2 expects
    // the third window's content at 204,124.
    for (int i = 1; i <= 2; ++i) {
        first->FilekMenuUusi()->trigger();
        ASSERT_TRUE(waitUntil([i] { return App().mainWindows().size() == i + 1; }));
        Window1* opened = App().mainWindows().last();
        ASSERT_TRUE(waitUntilFramed(opened));
        EXPECT_EQ(serverContentTopLeft(opened), QPoint(200 + 2 * i, 120 + 2 * i)) << "window " << i + 1;
    }
}

TEST_F(WindowPlaces, AWindowMovedByTheUserReopensWhereItWasLeft)
{
    Window1* w = uitest::startRun();
    ASSERT_TRUE(waitUntilFramed(w));
    ASSERT_TRUE(waitUntilActive(w));

    // Drag the window by its title bar so that its content lands at 300,300.
    const QPoint content = serverContentTopLeft(w);
    // The grab point lies in the title bar: 200 px right of the content's left edge and half the
    // top frame margin above it.
    const QPoint grab = content + QPoint(200, -w->windowHandle()->frameMargins().top() / 2);
    // Moving the pointer by 300,300 minus the current content corner lands the content at 300,300;
    // the predicate confirms it on the server.
    const bool dragged
        = drag(grab, grab + QPoint(300, 300) - content, [w] { return serverContentTopLeft(w) == QPoint(300, 300); });
    ASSERT_TRUE(dragged) << "grab " << grab.x() << "," << grab.y() << " from " << content.x() << "," << content.y() << " dragged to " << serverContentTopLeft(w).x() << "," << serverContentTopLeft(w).y();
    // The stored place is polled because it is written after the move reaches the application.
    EXPECT_TRUE(waitUntil([] { return App().ikkunanleft == 300 && App().ikkunantop == 300; }))
        << "stored " << App().ikkunanleft << "," << App().ikkunantop;

    // A fresh run must restore the stored place on its first window.
    uitest::quitRun();
    Window1* again = uitest::startRun();
    ASSERT_TRUE(waitUntilFramed(again));
    EXPECT_EQ(serverContentTopLeft(again), QPoint(300, 300));
}

} // namespace
