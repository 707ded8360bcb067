// Where the keyboard focus is after Edit > Preferences... (Ctrl+,) is
// confirmed with Return: back on the control of the main window that had it,
// whether the unit changed or not.

#include "desktopsupport.h"

#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"

#include <QApplication>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

class PreferencesFocus : public DesktopTest {};

TEST_F(PreferencesFocus, OkGivesTheFocusBackToTheControlThatHadIt)
{
    struct Case {
        const char* label;
        bool secondWindow; // the focus in a main window the switch does not run on
        bool inches;       // the unit chosen in the preferences (millimetres are in force)
        std::function<QWidget*(Window1*)> focus;
    };
    const Case cases[] = {
        {"a sheet margin field clicked, nothing changed", false, false,
            [](Window1* w) -> QWidget* {
                click(w->arkinmargiLe());
                return w->arkinmargiLe();
            }},
        {"a pop-up reached with Tab, inches chosen", false, true,
            [](Window1* w) -> QWidget* {
                w->sivumaara4()->setFocus(Qt::TabFocusReason);
                return w->sivumaara4();
            }},
        {"a page margin field of a second window, inches chosen", true, true,
            [](Window1* w) -> QWidget* {
                w->margi(0)->setText(QStringLiteral("10"));
                click(w->margi(0));
                return w->margi(0);
            }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        App().mitattuumina = false;
        Window1* w = uitest::startRun();
        ASSERT_TRUE(waitUntilFramed(w));
        ASSERT_TRUE(waitUntilActive(w));
        if (c.secondWindow) {
            w->FilekMenuUusi()->trigger();
            ASSERT_TRUE(waitUntil([] { return App().mainWindows().size() == 2; }));
            w = App().mainWindows().last();
            ASSERT_TRUE(waitUntilFramed(w));
            ASSERT_TRUE(waitUntilActive(w));
        }
        QWidget* control = c.focus(w);
        ASSERT_TRUE(waitUntil([control] { return QApplication::focusWidget() == control; })) << focusName();

        Window4* preferences = openPreferencesByKey();
        ASSERT_TRUE(preferences);
        preferences->rbmitat(c.inches ? 1 : 0)->setValue(true);
        pressKey(QStringLiteral("Return"));
        ASSERT_TRUE(waitUntilActive(w));
        EXPECT_EQ(App().mitattuumina, c.inches);
        EXPECT_TRUE(waitUntil([control] { return QApplication::focusWidget() == control; }, 3000))
            << "focus on " << focusName();
        // A field knows again that the user is in it, and a number the switch
        // wrote into it shows from its first digit, not scrolled to its end.
        if (const auto* field = dynamic_cast<const TextField*>(control)) {
            EXPECT_EQ(w->focusnimi, field->name());
            if (c.inches) {
                EXPECT_EQ(field->cursorPosition(), 0) << field->text().toStdString();
            }
        }
    }
}

} // namespace
