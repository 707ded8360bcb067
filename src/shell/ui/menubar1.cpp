/*
 * Builds every main window's menu bar from one shared description of four menus
 * (MenuBar1::instance), made of MenuEntry records. installMenuBar turns that description into
 * QMenu and QAction objects and tags each action with its entry's name, kind and optional index,
 * as its object name and dynamic properties. Triggered items go to menucommands::dispatch with the
 * window. Opening a menu, or showing the window, calls menucommands::enableMenuItems so the items
 * match the current state. findMenuItem, menuItems and menuItemKind read those tags back from a
 * window's bar.
 */
#include "shell/ui/menubar1.h"

#include "shell/kieliversiot.h"
#include "shell/ui/menucommands.h"

#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>

namespace {

using Kind = MenuEntry::Kind;

// Dynamic property names under which label stores an entry's kind (as an int) and its index;
// menuItemKind and the indexed findMenuItem read them back.
const char* const kKindProperty = "plexivaMenuKind";
const char* const kIndexProperty = "plexivaMenuIndex";

// An index of -1 means none: label then sets no index property, so the indexed findMenuItem never
// matches that action.
MenuEntry entry(const QString& name, Kind kind, const QString& text, const QString& shortcut = QString(),
    int index = -1)
{
    MenuEntry e;
    e.name = name;
    e.kind = kind;
    e.text = text;
    e.shortcut = shortcut;
    e.index = index;
    return e;
}

// A separator still has a name, so find and label can reach it; its text "-" is never shown,
// because installMenuBar adds separators with addSeparator.
MenuEntry separator(const QString& name)
{
    return entry(name, Kind::Separator, QStringLiteral("-"));
}

// Quit, Preferences and About get roles that let Qt move them into a platform's application menu;
// every other kind gets NoRole, so Qt's text heuristics move nothing by its title.
QAction::MenuRole roleOf(Kind kind)
{
    switch (kind) {
    case Kind::Quit:
        return QAction::QuitRole;
    case Kind::Preferences:
        return QAction::PreferencesRole;
    case Kind::About:
        return QAction::AboutRole;
    default:
        return QAction::NoRole;
    }
}

// Used for menu titles and items alike, separators included, so findMenuItem can find any of them
// by the entry's name.
void label(QAction* action, const MenuEntry& e)
{
    action->setObjectName(e.name);
    action->setMenuRole(roleOf(e.kind));
    action->setProperty(kKindProperty, int(e.kind));
    if (e.index >= 0)
        action->setProperty(kIndexProperty, e.index);
}

// Null for anything but a QMainWindow, or for one whose menu widget is not a QMenuBar, so the
// lookups below find nothing rather than creating a bar.
QMenuBar* menuBarOf(const QWidget* window)
{
    const auto* main = qobject_cast<const QMainWindow*>(window);
    // menuWidget(), unlike menuBar(), makes no bar where there is none.
    return main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
}

// Brings the items of its window's bar up to date when the window is shown.
class ShowWatcher : public QObject {
public:
    // Owned by `parent` (the window's bar in installMenuBar), so it is deleted with the bar.
    ShowWatcher(QWidget* window, QObject* parent)
        : QObject(parent)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    // Returns false so the Show event still reaches the window.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_window && event->type() == QEvent::Show)
            menucommands::enableMenuItems(m_window);
        return false;
    }

private:
    QWidget* m_window;
};

} // namespace

// --- The description -------------------------------------------------------

const MenuBar1& MenuBar1::instance()
{
    // A function-local static built on first use, so the kieliversiot texts are taken once, at
    // that moment, and every later bar uses them.
    static const MenuBar1 bar;
    return bar;
}

MenuBar1::MenuBar1()
{
    // The order of these calls is the order of the menus in every bar: file, edit, window, help.
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
}

void MenuBar1::Untitled0()
{
    MenuEntry file = entry(QStringLiteral("kMenuArkistoMenu"), Kind::Menu, kieliversiot::kMenuArkisto());
    file.children = {
        entry(QStringLiteral("FilekMenuUusi"), Kind::Item, kieliversiot::kMenuUusi(), QStringLiteral("Cmd+N")),
        entry(QStringLiteral("FileClose"), Kind::Item, kieliversiot::kMenuSulje(), QStringLiteral("Cmd+W")),
        separator(QStringLiteral("UntitledSeparator")),
        entry(QStringLiteral("FilePageSetUp"), Kind::Item, kieliversiot::kMenuPageSetup()),
        entry(QStringLiteral("FilePrint"), Kind::Item, kieliversiot::kMenuTulosta(), QStringLiteral("Cmd+P")),
        entry(QStringLiteral("kMenuArkistokMenuLopeta"), Kind::Quit, kieliversiot::kMenuLopeta(),
            QStringLiteral("Cmd+Q")),
    };
    m_menus.append(file);
}

void MenuBar1::Untitled1()
{
    MenuEntry edit = entry(QStringLiteral("kMenuMuokkausMenu"), Kind::Menu, kieliversiot::kMenuMuokkaus());
    edit.children = {
        entry(QStringLiteral("kMenuMuokkauskMenuPeru"), Kind::Item, kieliversiot::kMenuPeru(), QStringLiteral("Cmd+Z")),
        separator(QStringLiteral("UntitledMenu1")),
        entry(QStringLiteral("kMenuMuokkauskMenuLeikkaa"), Kind::Item, kieliversiot::kMenuLeikkaa(),
            QStringLiteral("Cmd+X")),
        entry(QStringLiteral("kMenuMuokkauskMenuKopioi"), Kind::Item, kieliversiot::kMenuKopioi(),
            QStringLiteral("Cmd+C")),
        entry(QStringLiteral("kMenuMuokkauskMenuSijoita"), Kind::Item, kieliversiot::kMenuSijoita(),
            QStringLiteral("Cmd+V")),
        entry(QStringLiteral("kMenuMuokkauskMenuTyhjenna"), Kind::Item, kieliversiot::kMenuTyhjenna()),
        separator(QStringLiteral("UntitledMenu0")),
        entry(QStringLiteral("EditSelectAll"), Kind::Item, kieliversiot::kMenuValitseKaikki(), QStringLiteral("Cmd+A")),
        // The main window's commands for the custom sizes editor and the
        // size browser.
        separator(QStringLiteral("UntitledMenu2")),
        entry(QStringLiteral("sivukoot"), Kind::Item, kieliversiot::kIkkunaOmatArkkikoot()),
        entry(QStringLiteral("EditNaytaArkkikoot"), Kind::Item, kieliversiot::kArkinkokoValikko()),
        entry(QStringLiteral("pref"), Kind::Preferences, kieliversiot::kMenuPreferenssi(), QStringLiteral("Cmd+,")),
        entry(QStringLiteral("AppleAbout"), Kind::About, kieliversiot::kMenuAbout()),
    };
    m_menus.append(edit);
}

void MenuBar1::Untitled2()
{
    // Kind::WindowMenu makes installMenuBar give this menu a WindowMenuItem as its title; its
    // items carry index 0, which the indexed findMenuItem checks.
    MenuEntry window = entry(QStringLiteral("WindowMenu"), Kind::WindowMenu, kieliversiot::Ikkunamenuteksti());
    window.children = {
        entry(QStringLiteral("WindowMenuPienenna"), Kind::Item, kieliversiot::kMenuPienenna(),
            QStringLiteral("Cmd+Control+M"), 0),
        entry(QStringLiteral("WindowMenuZoomaa"), Kind::Item, kieliversiot::kMenuZoomaa(), QString(), 0),
        separator(QStringLiteral("UntitledSeparator1")),
        entry(QStringLiteral("WindowMenuTuoKaikkiEteen"), Kind::Item, kieliversiot::kMenuTuoKaikkiEteen(), QString(),
            0),
        separator(QStringLiteral("UntitledSeparator2")),
    };
    m_menus.append(window);
}

void MenuBar1::Untitled3()
{
    MenuEntry help = entry(QStringLiteral("HelpMenu"), Kind::Menu, kieliversiot::kMenuOhje());
    help.children = {
        entry(QStringLiteral("MenuOhjeReadMe"), Kind::Item, kieliversiot::kMenuLueMInut()),
        entry(QStringLiteral("MenuOhjeWebSivulle"), Kind::Item, kieliversiot::kMenuVieraileSivulla()),
    };
    m_menus.append(help);
}

// Searches two levels only, the menu titles and their direct items, and returns the first match.
// The pointer points into the static description's m_menus.
const MenuEntry* MenuBar1::find(const QString& name) const
{
    for (const MenuEntry& menu : m_menus) {
        if (menu.name == name)
            return &menu;
        for (const MenuEntry& item : menu.children) {
            if (item.name == name)
                return &item;
        }
    }
    return nullptr;
}

// Every part but the last is a modifier, and modifiers are written in the fixed order Ctrl, Alt,
// Shift. For example, "Cmd+Control+M" splits into Cmd, Control and M; both Cmd and Control set
// ctrl, giving "Ctrl+M". Unknown modifiers are dropped, and an empty notation gives an empty
// sequence, which means no shortcut.
QKeySequence MenuBar1::keySequence(const QString& notation)
{
    if (notation.isEmpty())
        return {};
    const QStringList parts = notation.split(QLatin1Char('+'));
    const QString key = parts.last();
    bool ctrl = false, shift = false, alt = false;
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const QString& m = parts[i];
        if (m == QLatin1String("Cmd") || m == QLatin1String("Control"))
            ctrl = true;
        else if (m == QLatin1String("Shift"))
            shift = true;
        else if (m == QLatin1String("Option") || m == QLatin1String("Alt"))
            alt = true;
    }
    QString text;
    if (ctrl)
        text += QLatin1String("Ctrl+");
    if (alt)
        text += QLatin1String("Alt+");
    if (shift)
        text += QLatin1String("Shift+");
    return QKeySequence(text + key, QKeySequence::PortableText);
}

// --- WindowMenuItem -----------------------------------------------------------

WindowMenuItem::WindowMenuItem(QObject* parent)
    : QAction(parent)
{
    // The lambda ignores Event_Action's result.
    connect(this, &QAction::triggered, this, [this] { Event_Action(); });
}

WindowMenuItem::WindowMenuItem(QWidget* window, QObject* parent)
    : WindowMenuItem(parent)
{
    mWindow = window;
    if (window)
        setText(window->windowTitle());
}

bool WindowMenuItem::IsWindow(const QWidget* window) const
{
    // A null window never matches, even when no window is held.
    return window && mWindow.data() == window;
}

bool WindowMenuItem::Event_Action()
{
    // With no window held, choosing the item does nothing.
    if (mWindow) {
        mWindow->show();
        mWindow->raise();
        mWindow->activateWindow();
    }
    return false;
}

// --- A window's menu bar ----------------------------------------------------------

QMenuBar* installMenuBar(QMainWindow* window)
{
    auto* bar = new QMenuBar(window);
    // The lambdas capture a guarded pointer. Once the window is deleted, the aboutToShow handler
    // skips the update and dispatch receives null.
    QPointer<QWidget> front = window;
    for (const MenuEntry& m : MenuBar1::instance().menus()) {
        auto* menu = new QMenu(m.text, bar);
        QAction* title = menu->menuAction();
        // The window menu's title is a WindowMenuItem carrying the menu rather than the menu's own
        // action, so it takes WindowMenuItem's behaviour.
        if (m.kind == Kind::WindowMenu) {
            auto* windowTitle = new WindowMenuItem(bar);
            windowTitle->setText(m.text);
            windowTitle->setMenu(menu);
            title = windowTitle;
        }
        label(title, m);
        bar->addAction(title);
        // Item states are refreshed just before the menu opens, so enabling always reflects the
        // front window at that moment.
        QObject::connect(menu, &QMenu::aboutToShow, bar, [front] {
            if (front)
                menucommands::enableMenuItems(front);
        });

        for (const MenuEntry& item : m.children) {
            QAction* action = nullptr;
            if (item.kind == Kind::Separator) {
                action = menu->addSeparator();
            } else {
                action = menu->addAction(item.text);
                // An entry without a shortcut gets an empty sequence, which clears any shortcut.
                action->setShortcut(MenuBar1::keySequence(item.shortcut));
                const QString name = item.name;
                QObject::connect(action, &QAction::triggered, bar, [front, name] {
                    menucommands::dispatch(name, front.data());
                });
            }
            label(action, item);
        }
    }
    // The window takes ownership of the bar and replaces any bar it had.
    window->setMenuBar(bar);
    // Parented to the bar, so the watcher goes when the bar does.
    new ShowWatcher(window, bar);
    return bar;
}

QAction* findMenuItem(const QWidget* window, const QString& name)
{
    QMenuBar* bar = menuBarOf(window);
    if (!bar)
        return nullptr;
    // Titles are checked before the items of their menu, so a menu's own name finds its title
    // action.
    for (QAction* title : bar->actions()) {
        if (title->objectName() == name)
            return title;
        const auto* menu = title->menu<QMenu*>();
        if (!menu)
            continue;
        for (QAction* item : menu->actions()) {
            if (item->objectName() == name)
                return item;
        }
    }
    return nullptr;
}

QAction* findMenuItem(const QWidget* window, const QString& name, qint64 index)
{
    QAction* action = findMenuItem(window, name);
    // Matches only an action that has an index property equal to `index`; an entry made without an
    // index never matches.
    if (!action || !action->property(kIndexProperty).isValid() || action->property(kIndexProperty).toLongLong() != index)
        return nullptr;
    return action;
}

QList<QAction*> menuItems(const QWidget* window)
{
    QList<QAction*> items;
    QMenuBar* bar = menuBarOf(window);
    if (!bar)
        return items;
    for (const QAction* title : bar->actions()) {
        if (const auto* menu = title->menu<QMenu*>()) {
            // Items come in bar and menu order, without titles or separators.
            for (QAction* item : menu->actions()) {
                if (!item->isSeparator())
                    items.append(item);
            }
        }
    }
    return items;
}

MenuEntry::Kind menuItemKind(const QAction* action)
{
    // An action that label never tagged has no kind property and yields Kind(0).
    return Kind(action->property(kKindProperty).toInt());
}
