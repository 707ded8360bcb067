// What the keyboard alone reaches and presses: the focused button, push or
// bevel, is the one Return presses, Tab reaches the bevel buttons and lands
// on the selected radio button of a group.

#include "desktopsupport.h"

#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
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
// that loop, from a timer, once a menu is open (for at most 10 s). Deleting
// the timer returned gives up the wait.
QPointer<QTimer> whenMenuOpens(std::function<void(QMenu*)> inMenu)
{
    auto* timer = new QTimer;
    timer->setInterval(20);
    QElapsedTimer deadline;
    deadline.start();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, deadline, inMenu] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu && deadline.elapsed() < 10000)
            return;
        timer->stop();
        timer->deleteLater();
        if (menu)
            inMenu(menu);
    });
    timer->start();
    return timer;
}

// For whenMenuOpens: Down through the open menu until `row` is active, then
// Return chooses it.
std::function<void(QMenu*)> chooseInMenu(const QString& row)
{
    return [row](QMenu* menu) {
        auto current = [menu] { return menu->activeAction() ? menu->activeAction()->text() : QString(); };
        for (int presses = 0; presses < 12 && current() != row; ++presses) {
            const QString before = current();
            pressKey(QStringLiteral("Down"));
            waitUntil([&] { return current() != before; }, 2000);
        }
        EXPECT_EQ(current(), row);
        pressKey(QStringLiteral("Return"));
    };
}

// Holds a key down through the X server for `ms` milliseconds, long enough
// for the server to repeat it, then lets it go.
void holdKey(const QString& key, int ms)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("keydown"), key});
    waitUntil([] { return false; }, ms);
    runTool(QStringLiteral("xdotool"), {QStringLiteral("keyup"), key});
    uitest::settle();
}

// Gives the keyboard focus to `widget`, its window activated first (where
// the X server's input focus is not on it, whatever Qt believes).
bool focusOn(QWidget* widget)
{
    QWidget* window = widget->window();
    if (!window->isActiveWindow() || !hasServerFocus(window)) {
        window->activateWindow();
        if (!waitUntilActive(window))
            return false;
    }
    if (QApplication::focusWidget() != widget)
        widget->setFocus(Qt::TabFocusReason);
    return waitUntil([widget] { return QApplication::focusWidget() == widget; }, 5000);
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

    // "Show" clicked in `w`: its browser, framed and active.
    static arkkikokoikkuna* openBrowser(Window1* w)
    {
        click(w->BevelButton1());
        EXPECT_TRUE(waitUntil([] { return browsers().size() == 1; }));
        arkkikokoikkuna* b = browsers().value(0);
        EXPECT_TRUE(b && waitUntilFramed(b) && waitUntilActive(b));
        return b;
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
        Window4* p = openPreferencesByKey();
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
    Window4* p = openPreferencesByKey();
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
        chooseInMenu(QStringLiteral("ISO B"))(menu);
    });
    pressKey(QStringLiteral("space"));
    EXPECT_TRUE(waitUntil([b] { return b->puJarjestelma()->listIndex() == 1; }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(seriesButton->caption(), "ISO B");
}

// Return and Enter press the focused bevel button as Space does: "Show"
// opens one browser per press, a page button turns the page, the series
// button opens its menu. Where no button has the focus the main window's
// own Return rules hold and no button is pressed.
TEST_F(Keyboard, ReturnOrEnterOnAFocusedBevelButtonPressesIt)
{
    Window1* w = openMain();
    BevelButton* show = w->BevelButton1();
    ASSERT_EQ(tabUntil({show}), show) << focusName();
    TextField* startPage = w->Aloitussivukentta(0);
    TextField* topMargin = w->arkinmargiTop();

    struct MainCase {
        const char* label;
        QWidget* focused;
        const char* typed; // typed into a focused field first
        const char* key;
        int browsersOpened;
        std::function<bool()> after; // the field's own rule
    };
    const MainCase mainCases[] = {
        {"Return on Show", show, "", "Return", 1, [] { return true; }},
        {"Enter on Show", show, "", "KP_Enter", 1, [] { return true; }},
        // Made odd, and the field left.
        {"Return in the starting page", startPage, "12", "Return", 0,
            [startPage] { return startPage->text() == "13" && !startPage->hasFocus(); }},
        {"Enter in the starting page", startPage, "6", "KP_Enter", 0,
            [startPage] { return startPage->text() == "7" && !startPage->hasFocus(); }},
        // Nothing: the field keeps the focus and its text.
        {"Return in a sheet margin", topMargin, "3", "Return", 0,
            [topMargin] { return topMargin->text() == "3" && topMargin->hasFocus(); }},
    };
    for (const MainCase& c : mainCases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(focusOn(c.focused)) << focusName();
        if (auto* field = qobject_cast<TextField*>(c.focused)) {
            field->selectAll();
            const QString typed = QString::fromLatin1(c.typed);
            for (const QChar digit : typed)
                pressKey(QString(digit));
            ASSERT_TRUE(waitUntil([field, typed] { return field->text() == typed; }, 5000))
                << field->text().toStdString();
        }
        pressKey(QLatin1String(c.key));
        if (c.browsersOpened > 0) {
            EXPECT_TRUE(waitUntil([&c] { return browsers().size() >= c.browsersOpened; }, 5000));
        } else {
            waitUntil(c.after, 5000);
        }
        uitest::settle();
        waitUntil([] { return false; }, 300); // time for a second browser that should not come
        EXPECT_EQ(browsers().size(), c.browsersOpened);
        EXPECT_TRUE(c.after()) << focusName();
        for (arkkikokoikkuna* b : browsers())
            b->close();
        ASSERT_TRUE(waitUntil([] { return browsers().isEmpty(); }));
    }

    // The browser's buttons.
    click(show);
    ASSERT_TRUE(waitUntil([] { return browsers().size() == 1; }));
    arkkikokoikkuna* b = browsers().first();
    ASSERT_TRUE(waitUntilFramed(b));
    ASSERT_TRUE(waitUntilActive(b));
    ASSERT_EQ(b->PagePanel1()->value(), 0);
    // Each case starts where the press has something to change: a page
    // button on the other page, the series button on another series.
    struct BrowserCase {
        const char* label;
        QWidget* button;
        const char* key;
        int page;                      // the page the press turns to; -1: the series button
        const char* menuRow = nullptr; // chosen in the series button's menu
        int series = -1;               // the series that row shows
    };
    const BrowserCase browserCases[] = {
        {"Return on Table", b->Siirtopainike(1), "Return", 1},
        {"Return on Sheet", b->Siirtopainike(0), "Return", 0},
        {"Enter on Table", b->Siirtopainike(1), "KP_Enter", 1},
        {"Enter on Sheet", b->Siirtopainike(0), "KP_Enter", 0},
        {"Return on the series button", b->BevelButton1(), "Return", -1, "ISO B", 1},
        {"Enter on the series button", b->BevelButton1(), "KP_Enter", -1, "ISO C", 2},
    };
    for (const BrowserCase& c : browserCases) {
        SCOPED_TRACE(c.label);
        if (c.page >= 0) {
            b->PagePanel1()->setValue(1 - c.page);
            b->tarkistaSiirtopainikkeenValue();
        } else {
            ASSERT_NE(b->puJarjestelma()->listIndex(), c.series);
        }
        ASSERT_TRUE(focusOn(c.button)) << focusName();
        QPointer<QTimer> menuWatch;
        if (c.menuRow)
            menuWatch = whenMenuOpens(chooseInMenu(QLatin1String(c.menuRow)));
        pressKey(QLatin1String(c.key));
        if (c.page >= 0)
            EXPECT_TRUE(waitUntil([b, &c] { return b->PagePanel1()->value() == c.page; }, 5000));
        else
            EXPECT_TRUE(waitUntil([b, &c] { return b->puJarjestelma()->listIndex() == c.series; }, 5000));
        // A menu that did not open leaves nothing waiting for it.
        EXPECT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }, 5000));
        delete menuWatch;
    }
    EXPECT_EQ(browsers().size(), 1);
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

// A held Return presses the focused bevel button once, however often the
// key repeats (on a busy machine some repeats reach the program unflagged, a
// release and a press apart), and neither the press nor its repeats reach
// the window (that "Show" opens one browser only is the size browser's
// offscreen test: here the new browser takes the focus before the key
// repeats).
TEST_F(Keyboard, AHeldReturnPressesTheFocusedBevelButtonOnceAndGoesNoFurther)
{
    Window1* w = openMain();
    arkkikokoikkuna* b = openBrowser(w);
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->PagePanel1()->value(), 0);

    browsersets::Siirtopainike* table = b->Siirtopainike(1);
    ASSERT_TRUE(focusOn(table)) << focusName();
    QSignalSpy pressed(table, &QAbstractButton::clicked);
    uitest::ReturnPresses atButton(table);
    uitest::ReturnPresses atWindow(b);
    holdKey(QStringLiteral("Return"), 1500);
    ASSERT_GT(atButton.repeats, 0) << "the X server did not repeat the held key";
    EXPECT_EQ(pressed.count(), 1) << atButton.repeats << " repeats";
    EXPECT_EQ(b->PagePanel1()->value(), 1);
    EXPECT_EQ(atWindow.presses, 0);
    EXPECT_EQ(QApplication::focusWidget(), table) << focusName();
}

// Return on the focused series button opens its menu and nothing else: the
// menu closed without a choice leaves the browser on the series it shows,
// not on the one chosen in the menu before.
TEST_F(Keyboard, TheSeriesMenuOpenedByReturnAndClosedWithoutAChoiceChangesNothing)
{
    Window1* w = openMain();
    arkkikokoikkuna* b = openBrowser(w);
    ASSERT_NE(b, nullptr);
    MenuBevelButton* seriesButton = b->BevelButton1();
    ASSERT_TRUE(focusOn(seriesButton)) << focusName();
    whenMenuOpens(chooseInMenu(QStringLiteral("ISO B")));
    pressKey(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([b] { return b->puJarjestelma()->listIndex() == 1; }));
    ASSERT_TRUE(waitUntil([] { return QApplication::activePopupWidget() == nullptr; }));

    // The host turns to ISO C; the browser follows it when it comes forward.
    w->activateWindow();
    ASSERT_TRUE(waitUntilActive(w));
    w->puJarjestelma()->setListIndex(2);
    b->activateWindow();
    ASSERT_TRUE(waitUntilActive(b));
    ASSERT_TRUE(waitUntil([b] { return b->puJarjestelma()->listIndex() == 2; }));
    ASSERT_EQ(seriesButton->caption(), "ISO C");

    ASSERT_TRUE(focusOn(seriesButton)) << focusName();
    bool opened = false;
    whenMenuOpens([&opened](QMenu*) {
        opened = true;
        pressKey(QStringLiteral("Escape"));
    });
    pressKey(QStringLiteral("Return"));
    ASSERT_TRUE(waitUntil([&opened] { return opened && QApplication::activePopupWidget() == nullptr; }));
    uitest::settle();
    EXPECT_EQ(b->puJarjestelma()->listIndex(), 2);
    EXPECT_EQ(seriesButton->caption(), "ISO C");
}

} // namespace
