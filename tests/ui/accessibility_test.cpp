// What a screen reader calls each field, pop-up, list and table: the caption
// that stands beside it on screen, or a short name where none does.

#include "dialogs/ui/window3.h"
#include "imposition/ui/modelpage.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "dialogtest.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QStackedWidget>
#include <gtest/gtest.h>
#include "qstringprinter.h"

namespace {

// A control is announced by the label that labels it (a labelled-by
// relation, which is how Qt names a pop-up), else by its own name. A group
// box around it is only the group it lies in.
QString announced(QWidget* control)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (!face)
        return QStringLiteral("<no interface>");
    for (const auto& [other, relation] : face->relations(QAccessible::Label)) {
        if (other->role() == QAccessible::StaticText)
            return other->text(QAccessible::Name);
    }
    return face->text(QAccessible::Name);
}

// Whether a control of `window` is shown when its page is: neither it nor a
// container above it is hidden, pages of a page panel aside.
bool shownOnItsPage(const QWidget* control, const QWidget* window)
{
    if (control->window() != window)
        return false; // the list of an open pop-up, a window of its own
    for (const QWidget* w = control; w != window; w = w->parentWidget()) {
        if (w->isHidden() && !qobject_cast<const QStackedWidget*>(w->parentWidget()))
            return false;
    }
    return true;
}

class ScreenReaderNames : public uitest::DialogTest {};

TEST_F(ScreenReaderNames, EveryFieldPopUpListAndTableIsAnnouncedByItsCaption)
{
    Window1* w = uitest::openMainWindow();
    ASSERT_FALSE(menucommands::dispatch("sivukoot", w));
    uitest::settle();
    const QList<Window3*> editors = openWindows<Window3>();
    ASSERT_EQ(editors.size(), 1);
    Window3* editor = editors.first();
    w->BevelButton1()->click();
    uitest::settle();
    const QList<arkkikokoikkuna*> browsers = openWindows<arkkikokoikkuna>();
    ASSERT_EQ(browsers.size(), 1);
    arkkikokoikkuna* browser = browsers.first();

    struct Case {
        QWidget* control;
        const char* caption;
    };
    std::vector<Case> cases = {
        {w->arkinmargiTop(), "Top"},
        {w->arkinmargiBot(), "Bottom"},
        {w->arkinmargiLe(), "Left (long)"},
        {w->arkinmargiRi(), "Right (long)"},
        {w->sivurakennepopup(), "Sheet composition"},
        {w->puJarjestelma(), "Sheet series"},
        {w->puJarjKoko(), "Sheet size"},
        {editor->nimi(), "Name"},
        {editor->leveys(), "Width"},
        {editor->korkeus(), "Height"},
        {editor->ListBox1(), "Custom Sheet Sizes"},
        {browser->ListBox1(), "Sheet sizes"},
    };
    for (int tab = 0; tab < 5; ++tab) {
        cases.push_back({modelpage::pageCountPopup(*w, tab), "Number of pages"});
        cases.push_back({modelpage::sheetPopup(*w, tab), "Sheet #"});
        cases.push_back({w->Aloitussivukentta(tab), "Starting Page #"});
        cases.push_back({w->margi(tab), "Page margin"});
        cases.push_back({w->karhe(tab), "Milling allowance"});
        cases.push_back({w->korke(tab), "Page height"});
        cases.push_back({w->leve(tab), "Page width"});
    }
    for (const Case& c : cases) {
        ASSERT_NE(c.control, nullptr);
        EXPECT_EQ(announced(c.control), QString::fromUtf8(c.caption)) << c.control->objectName().toStdString();
    }

    // Nor is any other field, pop-up, list or table that a window shows left
    // without a name.
    int swept = 0;
    const QList<QWidget*> windows = {w, editor, browser};
    for (QWidget* window : windows) {
        for (QWidget* control : window->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(control) || qobject_cast<QComboBox*>(control)
                || qobject_cast<QAbstractItemView*>(control);
            if (!input || !shownOnItsPage(control, window))
                continue;
            ++swept;
            EXPECT_FALSE(announced(control).trimmed().isEmpty())
                << window->metaObject()->className() << " " << control->metaObject()->className() << " "
                << control->objectName().toStdString();
        }
    }
    EXPECT_GE(swept, int(cases.size()));
}

} // namespace
