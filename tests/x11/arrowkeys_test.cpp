// What the keyboard reaches in a main window after the mouse has chosen
// something, and in a freshly opened window: Up and Down step the sheets of
// the model shown unless a control was reached with Tab.

#include "desktopsupport.h"

#include "imposition/ui/modelpage.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

constexpr int k16Pages = 4;
constexpr int k48Pages = 2; // row of "48" in the 16-page model's page counts

// Where a radio button or check box takes a click: its indicator, at its
// left.
QPoint indicator(const QWidget* button)
{
    return QPoint(button->height() / 2, button->height() / 2);
}

class ArrowKeys : public DesktopTest {
protected:
    // A main window on the 16-page model with 48 pages (three sheets),
    // framed and active.
    static Window1* openWith48Pages()
    {
        auto* w = new Window1;
        EXPECT_TRUE(showOnDesktop(w));
        w->sivurakennepopup()->setListIndex(k16Pages);
        w->sivumaara16()->setListIndex(k48Pages);
        return w;
    }

    // Presses Down and tells whether the sheet pop-up of the model shown
    // went on to the next sheet.
    static bool downStepsTheSheet(Window1* w)
    {
        PopupMenu* sheet = modelpage::sheetPopup(*w, w->PagePanel1()->value());
        const int before = sheet->listIndex();
        pressKey(QStringLiteral("Down"));
        return waitUntil([sheet, before] { return sheet->listIndex() == before + 1; }, 5000);
    }
};

TEST_F(ArrowKeys, AClickOnAControlLeavesUpAndDownToTheWindow)
{
    struct Case {
        const char* label;
        std::function<QWidget*(Window1*)> control;
        // Clicks through the X server; done once the click has had its effect.
        std::function<bool(Window1*)> click;
        std::function<int(Window1*)> value;
    };
    const Case cases[] = {
        {"a page count chosen from the pop-up", [](Window1* w) -> QWidget* { return w->sivumaara16(); },
            [](Window1* w) {
                w->sivumaara16()->setListIndex(0);
                return chooseWithMouse(w->sivumaara16(), k48Pages);
            },
            [](Window1* w) { return w->sivumaara16()->listIndex(); }},
        {"a binding radio button", [](Window1* w) -> QWidget* { return w->Sidontasisakkain_16(); },
            [](Window1* w) {
                click(w->Sidontasisakkain_16(), indicator(w->Sidontasisakkain_16()));
                return waitUntil([w] { return w->Sidontasisakkain_16()->value(); });
            },
            [](Window1* w) { return int(w->Sidontasisakkain_16()->value()); }},
        {"the extra half sheet check box", [](Window1* w) -> QWidget* { return w->CBextraPuoliarkki_16(); },
            [](Window1* w) {
                click(w->CBextraPuoliarkki_16(), indicator(w->CBextraPuoliarkki_16()));
                return waitUntil([w] { return w->CBextraPuoliarkki_16()->value(); });
            },
            [](Window1* w) { return int(w->CBextraPuoliarkki_16()->value()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        Window1* w = openWith48Pages();
        QWidget* control = c.control(w);
        ASSERT_TRUE(c.click(w));
        EXPECT_NE(QApplication::focusWidget(), control);
        const int value = c.value(w);
        ASSERT_GE(w->arkki16()->listCount(), 2);
        EXPECT_TRUE(downStepsTheSheet(w)) << "sheet row " << w->arkki16()->listIndex();
        EXPECT_EQ(c.value(w), value);
        EXPECT_EQ(w->sivurakennepopup()->listIndex(), k16Pages);
    }
}

// The text field being edited lies on the page that the composition hides:
// the focus goes to the window, not to a control of the page shown next.
TEST_F(ArrowKeys, AnotherModelChosenWhileEditingLeavesUpAndDownToTheWindow)
{
    Window1* w = openWith48Pages();
    ASSERT_TRUE(chooseWithMouse(w->sivurakennepopup(), 0));
    click(w->Aloitussivukentta(0));
    ASSERT_TRUE(waitUntil([w] { return QApplication::focusWidget() == w->Aloitussivukentta(0); }));
    ASSERT_TRUE(chooseWithMouse(w->sivurakennepopup(), k16Pages));
    EXPECT_TRUE(downStepsTheSheet(w)) << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    EXPECT_TRUE(w->Sidontaperakkain_16()->value());
    EXPECT_EQ(w->sivumaara16()->listIndex(), k48Pages);
}

TEST_F(ArrowKeys, APopUpReachedWithTabKeepsUpAndDown)
{
    Window1* w = openWith48Pages();
    PopupMenu* count = w->sivumaara16();
    for (int presses = 0; presses < 60 && QApplication::focusWidget() != count; ++presses) {
        const QWidget* before = QApplication::focusWidget();
        pressKey(QStringLiteral("Tab"));
        waitUntil([before] { return QApplication::focusWidget() != before; }, 2000);
    }
    ASSERT_EQ(QApplication::focusWidget(), count);
    pressKey(QStringLiteral("Down"));
    EXPECT_TRUE(waitUntil([count] { return count->listIndex() == k48Pages + 1; }));
    EXPECT_EQ(w->arkki16()->listIndex(), 0);
}

TEST_F(ArrowKeys, DownStepsTheSheetInAFreshlyOpenedWindowWithARememberedJob)
{
    // The program starts on the 4-page model; 12 pages make three sheets.
    constexpr int k12Pages = 2;
    Window1* w = uitest::startRun();
    ASSERT_TRUE(waitUntilFramed(w));
    ASSERT_TRUE(waitUntilActive(w));
    App().muistaPagePanelArvot = true;
    w->sivumaara4()->setListIndex(k12Pages);
    uitest::quitRun();

    Window1* again = uitest::startRun();
    ASSERT_TRUE(waitUntilFramed(again));
    ASSERT_TRUE(waitUntilActive(again));
    ASSERT_EQ(again->PagePanel1()->value(), 0);
    ASSERT_EQ(again->sivumaara4()->listIndex(), k12Pages);
    ASSERT_EQ(again->arkki4()->listIndex(), 0);
    EXPECT_TRUE(downStepsTheSheet(again)) << "focus on "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
    EXPECT_EQ(again->sivumaara4()->listIndex(), k12Pages);
    EXPECT_EQ(again->sivurakennepopup()->listIndex(), 0);
}

} // namespace
