// The preferences window: it opens with the settings in force, OK applies
// them in the main windows, every other way of closing drops them, and
// there is only ever one.

#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/menucommands.h"
#include "dialogtest.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include "qstringprinter.h"

namespace {

using menucommands::dispatch;

// Shared helpers for opening the preferences window by its command and reading which side naming
// it shows.
class PreferencesWindow : public uitest::DialogTest {
protected:
    // Every preferences window now open; tests take an empty list to mean the window has closed.
    static QList<Window4*> open() { return openWindows<Window4>(); }

    // The window the Preferences command shows.
    static Window4* preferences()
    {
        // Sends the command with no target window, then settles so the window it shows is shown
        // before counting.
        EXPECT_FALSE(dispatch("pref", nullptr));
        uitest::settle();
        const QList<Window4*> windows = open();
        // value(0) gives nullptr when nothing opened, so callers fail on the null check instead of
        // crashing.
        EXPECT_EQ(windows.size(), 1);
        return windows.value(0);
    }

    // Index of the one selected side-naming radio button (0 to 2), or -1 when none is selected;
    // with two selected it fails and returns the later one.
    static int namingShown(const Window4* w)
    {
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            if (w->Nimitys(i)->value()) {
                EXPECT_EQ(shown, -1) << "two side namings selected";
                shown = i;
            }
        }
        return shown;
    }
};

TEST_F(PreferencesWindow, OpensWithTheSettingsInForce)
{
    // The stored naming, the remember and inch flags, and the radio index the window is expected
    // to select for them.
    struct Case {
        std::int64_t naming;
        bool remember;
        bool inches;
        int shown;
    };
    // Out-of-range namings (7 and -1) both fall back to the first radio button.
    const Case cases[] = {
        {1, false, true, 1},
        {2, true, false, 2},
        {0, false, false, 0},
        {7, true, true, 0}, // a naming from a hand-edited file shows as the first
        {-1, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.naming);
        // The settings are set before opening, because the window takes its state from them when
        // it opens.
        App().puoltennimet = c.naming;
        App().muistaPagePanelArvot = c.remember;
        App().mitattuumina = c.inches;
        Window4* w = preferences();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(namingShown(w), c.shown);
        EXPECT_EQ(w->MuistaPPArvot()->value(), c.remember);
        EXPECT_EQ(w->rbmitat(1)->value(), c.inches);
        EXPECT_EQ(w->rbmitat(0)->value(), !c.inches);
        // Closing and settling lets the next case's preferences() find exactly one window.
        w->close();
        uitest::settle();
    }
    // Reopened with naming 1 to check the captions, default button and layout.
    App().puoltennimet = 1;
    Window4* w = preferences();
    EXPECT_EQ(w->windowTitle(), "Preferences");
    EXPECT_EQ(w->Nimitys(1)->text(), "Front / Back");
    EXPECT_EQ(w->GroupBox1(0)->title(), "How to call the sides?");
    EXPECT_EQ(w->GroupBox1(1)->title(), "Unit");
    EXPECT_EQ(w->rbmitat(1)->text(), "inch");
    EXPECT_EQ(w->PBPref(0)->text(), "Cancel");
    EXPECT_EQ(w->PBPref(1)->text(), "OK");
    EXPECT_TRUE(w->PBPref(1)->isDefault());
    EXPECT_EQ(w->MuistaPPArvot()->text(), "Remember Page marginals and Page numbers");
    // Tab: the side names, the check box, Cancel, OK, then "inch" and "mm".
    const QList<QWidget*> order = {w->Nimitys(0), w->Nimitys(1), w->Nimitys(2), w->MuistaPPArvot(), w->PBPref(0),
        w->PBPref(1), w->rbmitat(1), w->rbmitat(0)};
    EXPECT_EQ(tabOrder(order), order);
    // Fixed in size, with the content area below the menu bar.
    EXPECT_EQ(w->centralWidget()->size(), QSize(322, 284));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_GE(w->height(), 284 + w->menuWidget()->height());
}

TEST_F(PreferencesWindow, EachRadioGroupIsExclusiveOnItsOwn)
{
    Window4* w = preferences();
    // One click in each group; the later click in the naming group must leave the unit choice
    // alone.
    w->Nimitys(2)->click();
    w->rbmitat(1)->click();
    EXPECT_EQ(namingShown(w), 2);
    EXPECT_TRUE(w->rbmitat(1)->value());
    EXPECT_FALSE(w->rbmitat(0)->value());
    w->Nimitys(1)->click();
    EXPECT_EQ(namingShown(w), 1);
    EXPECT_TRUE(w->rbmitat(1)->value());
}

TEST_F(PreferencesWindow, OkStoresTheSideNamingThatMainWindowsShowAtTheirNextActivation)
{
    // A main window is open first, so its side labels can be checked after OK.
    Window1* main = uitest::openMainWindow();
    Window4* w = preferences();
    w->Nimitys(2)->click();
    w->MuistaPPArvot()->click();
    w->PBPref(1)->click();
    uitest::settle();
    // OK closes the window as well as storing the choices.
    EXPECT_TRUE(open().isEmpty());
    EXPECT_EQ(App().puoltennimet, 2);
    EXPECT_TRUE(App().muistaPagePanelArvot);
    activate(main);
    // With naming 2 all five label pairs on the main window read "A" and "B".
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(main->PuoliA(i)->text(), "A");
        EXPECT_EQ(main->PuoliB(i)->text(), "B");
    }
}

TEST_F(PreferencesWindow, OkSwitchesTheUnitOfEveryOpenMainWindow)
{
    Window1* first = uitest::startRun();
    uitest::settle();
    Window1* second = uitest::openMainWindow();
    // Margins in millimetres: 25.4 mm is 1 inch and 50.8 mm is 2, so OK must convert them to "1"
    // and "2".
    first->margi(0)->setText("25.4");
    second->margi(0)->setText("50.8");
    Window4* w = preferences();
    w->rbmitat(1)->click();
    // Nothing changes before OK.
    EXPECT_FALSE(App().mitattuumina);
    w->PBPref(1)->click();
    uitest::settle();
    EXPECT_TRUE(App().mitattuumina);
    EXPECT_EQ(first->margi(0)->text(), "1");
    EXPECT_EQ(second->margi(0)->text(), "2");
    EXPECT_EQ(App().mainWindows().size(), 2);
    // Each main window's unit pop-up follows at its next activation.
    for (Window1* w : {first, second}) {
        activate(w);
        EXPECT_EQ(w->pumittayksikot()->listIndex(), 1);
        // Activation after OK must not convert the margins a second time.
        EXPECT_EQ(w->margi(0)->text(), w == first ? "1" : "2");
    }
}

TEST_F(PreferencesWindow, OkWithNoMainWindowOpenOpensOne)
{
    Window4* w = preferences();
    // Precondition: no main window exists yet, so the one after OK was opened by OK.
    ASSERT_TRUE(App().mainWindows().isEmpty());
    w->rbmitat(1)->click();
    w->PBPref(1)->click();
    uitest::settle();
    ASSERT_EQ(App().mainWindows().size(), 1);
    EXPECT_TRUE(App().mainWindows()[0]->isVisible());
    EXPECT_TRUE(App().mitattuumina);
    EXPECT_EQ(App().mainWindows()[0]->pumittayksikot()->listIndex(), 1);
}

TEST_F(PreferencesWindow, EveryOtherWayOfClosingLeavesEverySettingAsItWas)
{
    struct Way {
        const char* label;
        // Closes the window in one way other than OK.
        std::function<void(Window4*)> close;
    };
    const Way ways[] = {
        {"Cancel", [](Window4* w) { w->PBPref(0)->click(); }},
        {"Escape", [](Window4* w) { QTest::keyClick(w->Nimitys(0), Qt::Key_Escape); }},
        {"close box", [](Window4* w) { w->close(); }},
        {"File > Close", [](Window4* w) { EXPECT_FALSE(dispatch("FileClose", w)); }},
    };
    Window1* main = uitest::openMainWindow();
    // A millimetre margin that must survive unconverted, since the inch choice is dropped.
    main->margi(0)->setText("25.4");
    for (const Way& way : ways) {
        SCOPED_TRACE(way.label);
        // Reset on every pass; the unit is not reset because it is expected to stay in millimetres
        // throughout.
        App().puoltennimet = 1;
        App().muistaPagePanelArvot = false;
        Window4* w = preferences();
        // All three settings are changed, so a leak through any of them is caught.
        w->Nimitys(2)->click();
        w->MuistaPPArvot()->click();
        w->rbmitat(1)->click();
        way.close(w);
        uitest::settle();
        EXPECT_TRUE(open().isEmpty());
        EXPECT_EQ(App().puoltennimet, 1);
        EXPECT_FALSE(App().muistaPagePanelArvot);
        EXPECT_FALSE(App().mitattuumina);
        EXPECT_EQ(main->margi(0)->text(), "25.4");
        // The next opening shows the settings in force again.
        w = preferences();
        EXPECT_EQ(namingShown(w), 1);
        EXPECT_FALSE(w->rbmitat(1)->value());
        w->close();
        uitest::settle();
    }
}

// Return is OK, but on a focused button it presses that button.
TEST_F(PreferencesWindow, ReturnPressesOkOrTheFocusedButton)
{
    struct Case {
        const char* label;
        std::function<QWidget*(Window4*)> focused;
        // Whether the naming chosen before Return is stored, which happens only when OK runs.
        bool applied;
    };
    const Case cases[] = {
        {"a radio button", [](Window4* w) -> QWidget* { return w->Nimitys(1); }, true},
        {"the check box", [](Window4* w) -> QWidget* { return w->MuistaPPArvot(); }, true},
        {"Cancel", [](Window4* w) -> QWidget* { return w->PBPref(0); }, false},
        {"OK", [](Window4* w) -> QWidget* { return w->PBPref(1); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starting at 0 and selecting 1 means the stored value tells whether OK ran.
        App().puoltennimet = 0;
        Window4* w = preferences();
        w->Nimitys(1)->click();
        QTest::keyClick(c.focused(w), Qt::Key_Return);
        uitest::settle();
        EXPECT_TRUE(open().isEmpty());
        EXPECT_EQ(App().puoltennimet, c.applied ? 1 : 0);
    }
}

TEST_F(PreferencesWindow, TheCommandAgainBringsTheSameWindowWithItsUnappliedChoices)
{
    Window4* w = preferences();
    w->Nimitys(2)->click();
    w->rbmitat(1)->click();
    // The command again must return the open window rather than a new one, keeping its choices,
    // while nothing is stored yet.
    Window4* again = preferences();
    EXPECT_EQ(again, w);
    EXPECT_EQ(namingShown(again), 2);
    EXPECT_TRUE(again->rbmitat(1)->value());
    EXPECT_EQ(App().puoltennimet, 0);
}

} // namespace
