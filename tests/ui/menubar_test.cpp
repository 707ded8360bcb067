/*
 * Checks the menu bar that each kind of window builds from one shared description. Every window
 * shows the same four menus, with the same items, texts, shortcuts, kinds and menu roles, and each
 * window owns its own actions. It also checks the MenuBar1 description's lookup and shortcut
 * notation, the per-window accessors and WindowMenuItem. It checks how items are enabled when the
 * Edit menu is about to show: first by window kind, then by the focused control, and last by a
 * window's own enable handler. The fixture installs the application's menu handlers and closes
 * every window around each test.
 */
#include "dialogs/ui/window3.h"
#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "uitestsupport.h"

#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <functional>
#include <gtest/gtest.h>

namespace {

using Kind = MenuEntry::Kind;

// SetUp closes every window, then installs the application's menu handlers, so each test sees only
// the windows it makes.
class MenuBar : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::closeAllWindows();
        App()._ApplicationAddMenuHandlers();
    }
    void TearDown() override { uitest::closeAllWindows(); }
};

// One expected menu entry. index is -1 for entries found by name alone and 0 for the three Window
// items, which the accessors take with an index.
struct ExpectedEntry {
    const char* name;
    Kind kind;
    const char* text;
    const char* shortcut; // portable text of the key sequence
    int index;
};

// The whole bar, menus and their items, in order.
const QList<QPair<ExpectedEntry, QList<ExpectedEntry>>>& expectedBar()
{
    // Built once on first use. Its order is the bar's order, since the tests compare entries by
    // position.
    static const QList<QPair<ExpectedEntry, QList<ExpectedEntry>>> bar = {
        {{"kMenuArkistoMenu", Kind::Menu, "File", "", -1},
            {
                {"FilekMenuUusi", Kind::Item, "New", "Ctrl+N", -1},
                {"FileClose", Kind::Item, "Close", "Ctrl+W", -1},
                {"UntitledSeparator", Kind::Separator, "", "", -1},
                {"FilePageSetUp", Kind::Item, "Page Setup...", "", -1},
                {"FilePrint", Kind::Item, "Print...", "Ctrl+P", -1},
                {"kMenuArkistokMenuLopeta", Kind::Quit, "Quit", "Ctrl+Q", -1},
            }},
        {{"kMenuMuokkausMenu", Kind::Menu, "Edit", "", -1},
            {
                {"kMenuMuokkauskMenuPeru", Kind::Item, "Undo", "Ctrl+Z", -1},
                {"UntitledMenu1", Kind::Separator, "", "", -1},
                {"kMenuMuokkauskMenuLeikkaa", Kind::Item, "Cut", "Ctrl+X", -1},
                {"kMenuMuokkauskMenuKopioi", Kind::Item, "Copy", "Ctrl+C", -1},
                {"kMenuMuokkauskMenuSijoita", Kind::Item, "Paste", "Ctrl+V", -1},
                {"kMenuMuokkauskMenuTyhjenna", Kind::Item, "Clear", "", -1},
                {"UntitledMenu0", Kind::Separator, "", "", -1},
                {"EditSelectAll", Kind::Item, "Select All", "Ctrl+A", -1},
                {"UntitledMenu2", Kind::Separator, "", "", -1},
                {"sivukoot", Kind::Item, "Custom Sheet Sizes", "", -1},
                {"EditNaytaArkkikoot", Kind::Item, "Sheet size", "", -1},
                {"pref", Kind::Preferences, "Preferences...", "Ctrl+,", -1},
                {"AppleAbout", Kind::About, "About Plexiva...", "", -1},
            }},
        {{"WindowMenu", Kind::WindowMenu, "Window", "", -1},
            {
                {"WindowMenuPienenna", Kind::Item, "Minimize", "Ctrl+M", 0},
                {"WindowMenuZoomaa", Kind::Item, "Zoom", "", 0},
                {"UntitledSeparator1", Kind::Separator, "", "", -1},
                {"WindowMenuTuoKaikkiEteen", Kind::Item, "Bring All to Front", "", 0},
                {"UntitledSeparator2", Kind::Separator, "", "", -1},
            }},
        {{"HelpMenu", Kind::Menu, "Help", "", -1},
            {
                {"MenuOhjeReadMe", Kind::Item, "Read Me", "", -1},
                {"MenuOhjeWebSivulle", Kind::Item, "Web sivuillemme", "", -1},
            }},
    };
    return bar;
}

// An ASSERT here returns only from this helper, so a missing action still lets the caller go on. A
// separator's text is not compared.
void expectAction(QAction* action, const ExpectedEntry& e)
{
    SCOPED_TRACE(e.name);
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->objectName(), e.name);
    EXPECT_EQ(menuItemKind(action), e.kind);
    EXPECT_EQ(action->isSeparator(), e.kind == Kind::Separator);
    if (e.kind != Kind::Separator) {
        EXPECT_EQ(action->text(), e.text);
    }
    EXPECT_EQ(action->shortcut().toString(QKeySequence::PortableText), e.shortcut);
    EXPECT_TRUE(action->isEnabled());
    EXPECT_TRUE(action->isVisible());
    // Quit, Preferences and About must carry Qt's matching menu roles, and every other entry
    // NoRole.
    const QAction::MenuRole role = e.kind == Kind::Quit ? QAction::QuitRole
        : e.kind == Kind::Preferences                   ? QAction::PreferencesRole
        : e.kind == Kind::About                         ? QAction::AboutRole
                                                        : QAction::NoRole;
    EXPECT_EQ(action->menuRole(), role);
}

TEST_F(MenuBar, EveryKindOfWindowShowsTheSameMenusItemsTextsAndShortcuts)
{
    auto* main = new Window1;
    // One window of each kind: a new main window, the preferences window from
    // Window4::implicitInstance, a custom sizes editor and a size browser.
    QList<QMainWindow*> windows = {main, Window4::implicitInstance(), new Window3, new arkkikokoikkuna};
    for (QMainWindow* window : windows) {
        SCOPED_TRACE(window->metaObject()->className());
        auto* bar = qobject_cast<QMenuBar*>(window->menuWidget());
        ASSERT_NE(bar, nullptr);
        const QList<QAction*> titles = bar->actions();
        ASSERT_EQ(titles.size(), expectedBar().size());
        // Counts menu titles and items: 4 menus + 6 + 13 + 5 + 2 items = 30.
        int named = 0;
        for (qsizetype m = 0; m < titles.size(); ++m) {
            const auto& [menu, items] = expectedBar()[m];
            expectAction(titles[m], menu);
            const QList<QAction*> actions = titles[m]->menu<QMenu*>()->actions();
            ASSERT_EQ(actions.size(), items.size());
            for (qsizetype i = 0; i < items.size(); ++i) {
                expectAction(actions[i], items[i]);
                // Finding an item by name in the window gives the very action shown in its bar.
                EXPECT_EQ(actions[i], findMenuItem(window, items[i].name));
                ++named;
            }
            ++named;
        }
        EXPECT_EQ(named, 30);
    }
    // Each window has a bar of its own.
    EXPECT_NE(findMenuItem(windows[0], "FileClose"), findMenuItem(windows[1], "FileClose"));
}

TEST_F(MenuBar, TheDescriptionIsMadeOnceAndFindsEveryEntry)
{
    // instance() hands back the same object each time, so the description is made once.
    const MenuBar1& bar = MenuBar1::instance();
    EXPECT_EQ(&bar, &MenuBar1::instance());
    ASSERT_NE(bar.find("WindowMenuZoomaa"), nullptr);
    EXPECT_EQ(bar.find("WindowMenuZoomaa")->index, 0);
    EXPECT_EQ(bar.find("HelpMenu")->children.size(), 2);
    // The description keeps the shortcut in its own notation, and keySequence turns it into keys.
    EXPECT_EQ(bar.find("FilePrint")->shortcut, "Cmd+P");
    EXPECT_EQ(bar.find("nothing"), nullptr);

    // Cmd maps to Ctrl, and Cmd+Control+M comes out as Ctrl+M. An empty notation gives an empty
    // sequence.
    const QList<QPair<QString, QString>> shortcuts = {
        {"Cmd+N", "Ctrl+N"}, {"Cmd+Control+M", "Ctrl+M"}, {"Cmd+,", "Ctrl+,"}, {"Cmd+Shift+Z", "Ctrl+Shift+Z"}, {"", ""}};
    for (const auto& [notation, keys] : shortcuts)
        EXPECT_EQ(MenuBar1::keySequence(notation).toString(QKeySequence::PortableText), keys) << notation.toStdString();
}

TEST_F(MenuBar, AccessorsReturnTheEntriesOfTheWindowsOwnBar)
{
    Window4* preferences = Window4::implicitInstance();
    auto* browser = new arkkikokoikkuna;
    // Both windows are reached through MenuItemAccessors, and dynamic_cast gets the QWidget that
    // findMenuItem needs.
    for (const MenuItemAccessors* w : {static_cast<MenuItemAccessors*>(preferences), static_cast<MenuItemAccessors*>(browser)}) {
        const auto* window = dynamic_cast<const QWidget*>(w);
        EXPECT_EQ(w->FilePrint(), findMenuItem(window, "FilePrint"));
        EXPECT_EQ(menuItemKind(w->pref()), Kind::Preferences);
        EXPECT_EQ(menuItemKind(w->AppleAbout()), Kind::About);
        EXPECT_EQ(menuItemKind(w->kMenuArkistokMenuLopeta()), Kind::Quit);
        EXPECT_TRUE(w->UntitledSeparator2()->isSeparator());
        EXPECT_EQ(w->sivukoot()->text(), "Custom Sheet Sizes");
        // A menu's accessor gives its title, whose menu holds the items.
        EXPECT_TRUE(w->kMenuArkistoMenu()->menu<QMenu*>()->actions().contains(w->FilePrint()));
        ASSERT_NE(w->WindowMenu(), nullptr);
        EXPECT_EQ(w->WindowMenu()->text(), "Window");
        // The Window menu's title holds no window: mWindow is null.
        EXPECT_EQ(w->WindowMenu()->mWindow, nullptr);
        // The indexed items are found by name and index 0 only.
        EXPECT_EQ(w->WindowMenuZoomaa(0)->text(), "Zoom");
        EXPECT_EQ(w->WindowMenuPienenna(0)->text(), "Minimize");
        EXPECT_EQ(w->WindowMenuTuoKaikkiEteen(0)->text(), "Bring All to Front");
        EXPECT_EQ(w->WindowMenuZoomaa(1), nullptr);
        // Only the Window items answer to an index, so FilePrint asked with index 0 is not found.
        EXPECT_EQ(findMenuItem(window, "FilePrint", 0), nullptr);
    }
    EXPECT_NE(preferences->FileClose(), browser->FileClose());

    // A window without a menu bar has no entries.
    browser->setMenuBar(nullptr);
    // With its bar removed, the browser's accessors find nothing.
    EXPECT_EQ(browser->FileClose(), nullptr);
}

TEST_F(MenuBar, WindowMenuItemHoldsItsWindowByIdentity)
{
    auto* editor = new Window3;
    auto* other = new Window3;
    // An item for editor takes the editor's title as its text. IsWindow compares by identity, and
    // trigger shows the window.
    WindowMenuItem item(editor, nullptr);
    EXPECT_EQ(item.text(), "Custom Sheet Sizes");
    EXPECT_TRUE(item.IsWindow(editor));
    EXPECT_FALSE(item.IsWindow(other));
    EXPECT_FALSE(item.IsWindow(nullptr));
    EXPECT_FALSE(editor->isVisible());
    item.trigger();
    EXPECT_TRUE(editor->isVisible());
    // A default WindowMenuItem has no window, and its Event_Action answers false.
    EXPECT_FALSE(WindowMenuItem().Event_Action());
}

// Brings the window's items up to date as opening one of its menus does.
void openEditMenu(QWidget* window)
{
    // Emits aboutToShow on the Edit menu, which runs the window's item update without opening the
    // menu.
    Q_EMIT findMenuItem(window, "kMenuMuokkausMenu")->menu<QMenu*>()->aboutToShow();
}

QStringList disabledItems(const QWidget* window)
{
    // Names come in the order of menuItems, so each expected list must follow the bar's order:
    // File, then Edit, then Window.
    QStringList names;
    for (const QAction* item : menuItems(window)) {
        if (!item->isEnabled())
            names << item->objectName();
    }
    return names;
}

// The File items that only the main window enables.
const QStringList kPrinting = {"FilePageSetUp", "FilePrint"};
// Every Edit item that acts on a focused control. Custom Sheet Sizes, Sheet size, Preferences and
// About are not in it and stay enabled in every case.
const QStringList kEditing = {"kMenuMuokkauskMenuPeru", "kMenuMuokkauskMenuLeikkaa", "kMenuMuokkauskMenuKopioi",
    "kMenuMuokkauskMenuSijoita", "kMenuMuokkauskMenuTyhjenna", "EditSelectAll"};
// Zoom, in a window whose size the user cannot change.
const QStringList kZoom = {"WindowMenuZoomaa"};

// Print and Page Setup are the main window's alone: in the other windows
// they are disabled from the moment the window shows, so that Ctrl+P does
// not run into nothing, even with a main window open. With no control
// focused, an edit item is enabled only where a handler takes it (the
// browser's Copy). Zoom is enabled only in the custom sizes editor, the one
// window whose size the user can change.
TEST_F(MenuBar, ItemsThatDoNothingInAWindowAreDisabledThere)
{
    auto* main = new Window1;
    struct Case {
        const char* label;
        QMainWindow* window;
        QStringList disabled; // with no control focused
    };
    const QList<Case> cases = {
        {"main window", main, kEditing + kZoom},
        {"preferences", Window4::implicitInstance(), kPrinting + kEditing + kZoom},
        {"custom sizes editor", new Window3, kPrinting + kEditing},
        {"size browser", new arkkikokoikkuna,
            kPrinting
                + QStringList{"kMenuMuokkauskMenuPeru", "kMenuMuokkauskMenuLeikkaa", "kMenuMuokkauskMenuSijoita",
                    "kMenuMuokkauskMenuTyhjenna", "EditSelectAll"}
                + kZoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        c.window->show();
        // Print and Page Setup are checked right after show, before the Edit menu's update has
        // run.
        for (const QString& name : kPrinting)
            EXPECT_EQ(findMenuItem(c.window, name)->isEnabled(), c.window == main) << name.toStdString();
        // Clears any focus so the edit items follow the no-focus rule.
        if (QWidget* focus = c.window->focusWidget())
            focus->clearFocus();
        openEditMenu(c.window);
        EXPECT_EQ(disabledItems(c.window), c.disabled);
    }

    // A window's own enable-items event comes after and has the last say, as
    // the main window's does for About and Print.
    QMainWindow* browser = cases.last().window;
    // This handler runs after the generic rule in the update, so FilePrint ends enabled.
    // FilePageSetUp, which the handler does not touch, stays disabled.
    menucommands::setEnableMenuItemsHandler(browser, [browser] { findMenuItem(browser, "FilePrint")->setEnabled(true); });
    openEditMenu(browser);
    EXPECT_TRUE(findMenuItem(browser, "FilePrint")->isEnabled());
    EXPECT_FALSE(findMenuItem(browser, "FilePageSetUp")->isEnabled());
}

// The edit items follow the focused control: all of them for an editable
// text field, Copy and Select All for a read-only one, Select All for a
// table that takes many rows but not for a list that takes one.
TEST_F(MenuBar, EditItemsAreEnabledForWhatTheFocusedControlCanDo)
{
    auto* editor = new Window3;
    editor->show();
    auto* browser = new arkkikokoikkuna;
    browser->show();
    browser->Siirtopainike(1)->click(); // the table view

    struct Case {
        const char* label;
        QMainWindow* window;
        std::function<QWidget*()> focus;
        QStringList disabled;
    };
    const QList<Case> cases = {
        {"editable field", editor, [editor] { return editor->nimi(); }, kPrinting},
        {"read-only field", editor,
            [editor] {
                // This case leaves the field read-only for the rest of the test.
                editor->nimi()->setReadOnly(true);
                return editor->nimi();
            },
            kPrinting + QStringList{"kMenuMuokkauskMenuPeru", "kMenuMuokkauskMenuLeikkaa", "kMenuMuokkauskMenuSijoita",
                "kMenuMuokkauskMenuTyhjenna"}},
        {"list of one row at a time", editor, [editor] { return static_cast<QWidget*>(editor->ListBox1()); },
            kPrinting + kEditing},
        {"table of many rows", browser, [browser] { return static_cast<QWidget*>(browser->ListBox1()); },
            kPrinting
                + QStringList{"kMenuMuokkauskMenuPeru", "kMenuMuokkauskMenuLeikkaa", "kMenuMuokkauskMenuSijoita",
                    "kMenuMuokkauskMenuTyhjenna"}
                + kZoom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QWidget* focus = c.focus();
        focus->setFocus();
        // The focus must really land here, or the disabled list would be the one for no focus.
        ASSERT_EQ(c.window->focusWidget(), focus);
        openEditMenu(c.window);
        EXPECT_EQ(disabledItems(c.window), c.disabled);
    }
}

} // namespace
