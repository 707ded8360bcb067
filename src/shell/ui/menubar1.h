#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QPointer>
#include <QString>

class QMainWindow;
class QMenuBar;
class QWidget;

// One entry of the menu bar: a menu or an item of a menu. Its name is
// unique in the bar; it is the key under which the application and the
// windows register the handlers of their menu commands (menucommands.h) and
// the key by which the entry is looked up.
struct MenuEntry {
    enum class Kind {
        Menu,        // a menu of the bar
        WindowMenu,  // the Window menu; its title is a WindowMenuItem
        Item,        // a plain item
        Separator,   // a separator line (text "-")
        Quit,        // the application's Quit item
        Preferences, // the application's Preferences item
        About,       // the application's About item
    };

    QString name;
    Kind kind = Kind::Item;
    QString text;
    // Shortcut in the notation "Cmd+N", "Cmd+Control+M", "Cmd+,"; empty for none.
    QString shortcut;
    // Index within an indexed item set (the three Window menu commands), -1 for none.
    int index = -1;
    QList<MenuEntry> children; // the items of a menu, in order
};

// The one description of the menu bar: File, Edit, Window and Help with
// their items, texts and shortcuts. It is made once, on the first call of
// instance(), and reads every text constant at that moment; the texts stay as
// they were for the rest of the run.
//
// Linux has no menu bar shared by all windows, so each window builds a
// QMenuBar of its own from this description with installMenuBar().
class MenuBar1 {
public:
    // The single description (made on the first call).
    static const MenuBar1& instance();

    // The four menus, in order, each with its items.
    const QList<MenuEntry>& menus() const { return m_menus; }

    // The entry of that name anywhere in the bar (a menu or an item), or
    // nullptr.
    const MenuEntry* find(const QString& name) const;

    // The key sequence of a shortcut notation: Cmd (the primary modifier)
    // and Control both become Ctrl, so "Cmd+Control+M" is Ctrl+M on Linux.
    static QKeySequence keySequence(const QString& notation);

private:
    MenuBar1();
    // Each builds one menu: File, Edit, Window, Help.
    void Untitled0();
    void Untitled1();
    void Untitled2();
    void Untitled3();

    QList<MenuEntry> m_menus;
};

// The title of the Window menu: a menu item that can hold a window and
// bring it to the front. The bar's title holds none.
class WindowMenuItem : public QAction {
    Q_OBJECT
public:
    explicit WindowMenuItem(QObject* parent = nullptr);
    // An item for `window`, showing its title.
    WindowMenuItem(QWidget* window, QObject* parent);

    // Whether `window` is the very window this item holds.
    bool IsWindow(const QWidget* window) const;
    // Shows the held window and brings it to the front; returns false.
    bool Event_Action();

    QPointer<QWidget> mWindow;
};

// Gives `window` a menu bar of its own built from MenuBar1 and returns it.
// Every window of every kind calls this when it is made. Each item sends its
// command, by the item's name, through menucommands::dispatch with `window`
// as the window in front: a bar can only be used in its own window. The
// items' enabled states are brought up to date (menucommands::enableMenuItems)
// when the window is shown and before each of its menus opens, so that an
// item's shortcut works only where the item does something.
QMenuBar* installMenuBar(QMainWindow* window);

// The entry of that name in the window's menu bar: an item's action, or for
// a menu the action of its title. nullptr when the window has no menu bar
// or the bar has no such entry. The second form looks up an indexed item by
// its name and index.
QAction* findMenuItem(const QWidget* window, const QString& name);
QAction* findMenuItem(const QWidget* window, const QString& name, qint64 index);

// The items of the window's menu bar that a user can choose: every item of
// every menu but the separators (the menu titles are not among them).
QList<QAction*> menuItems(const QWidget* window);

// The kind of an action of a bar built by installMenuBar.
MenuEntry::Kind menuItemKind(const QAction* action);
