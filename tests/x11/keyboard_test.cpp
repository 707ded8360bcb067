// What the keyboard alone reaches and presses: the focused push button is
// the one Return presses, Tab reaches the bevel buttons and lands on the
// selected radio button of a group.

#include "desktopsupport.h"

#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace x11test;

// Presses a key and waits until the focus has moved to `to`.
bool pressKeyFocusing(const QString& key, const QWidget* to)
{
    pressKey(key);
    return waitUntil([to] { return QApplication::focusWidget() == to; }, 5000);
}

// Presses Tab (or `key`) until one of `stops` has the focus, at most 80
// times; the widget that has the focus then.
QWidget* tabUntil(const std::vector<const QWidget*>& stops, const QString& key = QStringLiteral("Tab"))
{
    for (int presses = 0; presses < 80; ++presses) {
        QWidget* before = QApplication::focusWidget();
        pressKey(key);
        waitUntil([before] { return QApplication::focusWidget() != before; }, 2000);
        QWidget* now = QApplication::focusWidget();
        for (const QWidget* stop : stops) {
            if (now == stop)
                return now;
        }
    }
    return QApplication::focusWidget();
}

QList<arkkikokoikkuna*> browsers()
{
    QList<arkkikokoikkuna*> found;
    for (QWidget* w : App().windows())
        if (auto* b = qobject_cast<arkkikokoikkuna*>(w); b && b->isVisible())
            found << b;
    return found;
}

// A bevel button's menu runs in an event loop of its own (QMenu::exec), so
// the test's own code waits until the menu is closed: `inMenu` runs inside
// that loop, from a timer, once a menu is open (for at most 10 s).
void whenMenuOpens(std::function<void(QMenu*)> inMenu)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    auto* deadline = new QElapsedTimer;
    deadline->start();
    QObject::connect(timer, &QTimer::timeout, [timer, deadline, inMenu] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu && deadline->elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        delete deadline;
        if (menu)
            inMenu(menu);
    });
    timer->start();
}


class Keyboard : public DesktopTest {
protected:
    static Window1* openMain()
    {
        Window1* w = uitest::startRun();
        EXPECT_TRUE(waitUntilFramed(w));
        EXPECT_TRUE(waitUntilActive(w));
        return w;
    }

    // Ctrl+, in the active window: the preferences window, active.
    static Window4* preferencesByKey()
    {
        pressKey(QStringLiteral("ctrl+comma"));
        Window4* p = nullptr;
        EXPECT_TRUE(waitUntil([&p] { return (p = shownWindow<Window4>()) != nullptr; }));
        EXPECT_TRUE(p && waitUntilActive(p));
        return p;
    }
};

// Down chooses "Front / Back"; Tab goes on to the check box, Cancel, OK.
TEST_F(Keyboard, ReturnOrSpaceOnAFocusedPushButtonPressesThatButton)
{
    struct Case {
        const char* label;
        int tabs;            // after Down: 0 the radio button, 2 Cancel, 3 OK
        const char* key;     // what presses
        bool applied;
    };
    const Case cases[] = {
        {"Return on Cancel", 2, "Return", false},
        {"Space on Cancel", 2, "space", false},
        {"Enter on Cancel", 2, "KP_Enter", false},
        {"Return on OK", 3, "Return", true},
        {"Space on OK", 3, "space", true},
        {"Return on a radio button is OK", 0, "Return", true},
    };
    Window1* w = openMain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        App().puoltennimet = 0;
        ASSERT_TRUE(waitUntilActive(w));
        Window4* p = preferencesByKey();
        ASSERT_TRUE(p);
        ASSERT_EQ(QApplication::focusWidget(), p->Nimitys(0)) << focusName();
        ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Down"), p->Nimitys(1))) << focusName();
        ASSERT_TRUE(p->Nimitys(1)->value());
        const QWidget* order[] = {p->MuistaPPArvot(), p->PBPref(0), p->PBPref(1)};
        for (int t = 0; t < c.tabs; ++t)
            ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), order[t])) << focusName();
        pressKey(QLatin1String(c.key));
        EXPECT_TRUE(waitUntil([] { return shownWindow<Window4>() == nullptr; }));
        EXPECT_EQ(App().puoltennimet, c.applied ? 1 : 0);
        uitest::settle();
    }
}

TEST_F(Keyboard, TabLandsOnTheSelectedRadioButtonOfAGroupAndTheArrowsMoveWithinIt)
{
    Window1* w = openMain();
    App().puoltennimet = 2;
    App().mitattuumina = false;

    // A main window's radio pair: saddle stitched chosen in code.
    w->sivurakennepopup()->setListIndex(4);
    w->Sidontasisakkain_16()->setValue(true);
    QWidget* reached = tabUntil({w->Sidontaperakkain_16(), w->Sidontasisakkain_16()});
    EXPECT_EQ(reached, w->Sidontasisakkain_16()) << focusName();
    pressKey(QStringLiteral("Up"));
    EXPECT_TRUE(waitUntil([w] { return w->Sidontaperakkain_16()->value(); })) << focusName();
    EXPECT_EQ(QApplication::focusWidget(), w->Sidontaperakkain_16()) << focusName();

    // The preferences window opens on its first stop: the side names, on
    // "A / B".
    Window4* p = preferencesByKey();
    ASSERT_TRUE(p);
    EXPECT_EQ(QApplication::focusWidget(), p->Nimitys(2)) << focusName();
    // On into the unit: "mm", whatever comes first in the group. (The focus
    // is put where it should be after each check, so that one miss does
    // not hide the next.)
    p->Nimitys(2)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), p->MuistaPPArvot())) << focusName();
    ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), p->PBPref(0))) << focusName();
    ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), p->PBPref(1))) << focusName();
    EXPECT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), p->rbmitat(0))) << focusName();
    // The arrows choose within the group ("inch" stands right of "mm").
    p->rbmitat(0)->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Right"), p->rbmitat(1))) << focusName();
    EXPECT_TRUE(p->rbmitat(1)->value());
    ASSERT_TRUE(pressKeyFocusing(QStringLiteral("Left"), p->rbmitat(0))) << focusName();
    EXPECT_TRUE(p->rbmitat(0)->value());
    // Back into the side names: "A / B" again, and a group is one stop: Tab
    // leaves it for the check box, Shift+Tab comes back to "A / B".
    EXPECT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), p->Nimitys(2))) << focusName();
    p->Nimitys(2)->setFocus(Qt::OtherFocusReason);
    EXPECT_TRUE(pressKeyFocusing(QStringLiteral("Tab"), p->MuistaPPArvot())) << focusName();
    EXPECT_TRUE(pressKeyFocusing(QStringLiteral("shift+Tab"), p->Nimitys(2))) << focusName();
    EXPECT_EQ(App().puoltennimet, 2);
    pressKey(QStringLiteral("Escape"));
    EXPECT_TRUE(waitUntil([] { return shownWindow<Window4>() == nullptr; }));
}

TEST_F(Keyboard, TabReachesTheBevelButtonsWhichShowTheFocusAndSpacePressesThem)
{
    Window1* w = openMain();
    BevelButton* show = w->BevelButton1();
    const QImage unfocused = show->grab().toImage();
    ASSERT_EQ(tabUntil({show}), show) << focusName();
    EXPECT_NE(show->grab().toImage(), unfocused) << "the focused button looks as before";
    pressKey(QStringLiteral("space"));
    ASSERT_TRUE(waitUntil([] { return browsers().size() == 1; }));
    arkkikokoikkuna* b = browsers().first();
    ASSERT_TRUE(waitUntilFramed(b));
    ASSERT_TRUE(waitUntilActive(b));
    ASSERT_EQ(b->PagePanel1()->value(), 0);

    // "Table", then the series button, whose menu opens from the keyboard.
    browsersets::Siirtopainike* table = b->Siirtopainike(1);
    ASSERT_EQ(tabUntil({table}), table) << focusName();
    pressKey(QStringLiteral("space"));
    EXPECT_TRUE(waitUntil([b] { return b->PagePanel1()->value() == 1; }));
    MenuBevelButton* seriesButton = b->BevelButton1();
    ASSERT_EQ(tabUntil({seriesButton}), seriesButton) << focusName();
    bool opened = false;
    whenMenuOpens([&opened](QMenu* menu) {
        opened = true;
        auto current = [menu] { return menu->activeAction() ? menu->activeAction()->text() : QString(); };
        for (int presses = 0; presses < 12 && current() != "ISO B"; ++presses) {
            const QString before = current();
            pressKey(QStringLiteral("Down"));
            waitUntil([&] { return current() != before; }, 2000);
        }
        EXPECT_EQ(current(), "ISO B");
        pressKey(QStringLiteral("Return"));
    });
    pressKey(QStringLiteral("space"));
    EXPECT_TRUE(waitUntil([b] { return b->puJarjestelma()->listIndex() == 1; }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(seriesButton->caption(), "ISO B");
}

TEST_F(Keyboard, AClickOnABevelButtonLeavesTheFocusWhereItWas)
{
    Window1* w = openMain();
    // "Show": the main window keeps its focus on itself, Down steps on.
    w->sivumaara4()->setListIndex(2); // 12 pages, three sheets
    click(w->BevelButton1());
    ASSERT_TRUE(waitUntil([] { return browsers().size() == 1; }));
    arkkikokoikkuna* b = browsers().first();
    ASSERT_TRUE(waitUntilFramed(b));
    EXPECT_NE(w->focusWidget(), w->BevelButton1());

    // The browser's buttons: the focus stays where it was (on the first
    // button, which the window gave it when it opened).
    ASSERT_TRUE(waitUntilActive(b));
    bool menuOpened = false;
    struct Case {
        const char* label;
        QWidget* button;
        std::function<bool()> pressed;
    };
    const Case cases[] = {
        {"Table", b->Siirtopainike(1), [b] { return b->PagePanel1()->value() == 1; }},
        {"Sheet", b->Siirtopainike(0), [b] { return b->PagePanel1()->value() == 0; }},
        {"series", b->BevelButton1(),
            [&menuOpened] { return menuOpened && QApplication::activePopupWidget() == nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.button == b->BevelButton1()) {
            whenMenuOpens([&menuOpened](QMenu*) {
                menuOpened = true;
                pressKey(QStringLiteral("Escape"));
            });
        }
        const QWidget* before = QApplication::focusWidget();
        click(c.button);
        ASSERT_TRUE(waitUntil(c.pressed));
        EXPECT_EQ(QApplication::focusWidget(), before) << focusName();
    }

    b->close();
    w->activateWindow();
    ASSERT_TRUE(waitUntilActive(w));
    pressKey(QStringLiteral("Down"));
    EXPECT_TRUE(waitUntil([w] { return w->arkki4()->listIndex() == 1; })) << focusName();
}

} // namespace
