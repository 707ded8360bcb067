#include "shell/ui/menucommands.h"

#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QHash>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QObject>
#include <QPointer>
#include <QScopeGuard>
#include <QWidget>
#include <utility>

namespace menucommands {

namespace {

using StandardCommand = std::function<void()>;

// The handlers one owner registered, kept as a child of the owner.
class HandlerTable : public QObject {
public:
    explicit HandlerTable(QObject* owner)
        : QObject(owner)
    {
        setObjectName(QStringLiteral("plexivaMenuHandlers"));
    }
    QHash<QString, MenuHandler> handlers;
    std::function<void()> enableMenuItems;
};

HandlerTable* tableOf(const QObject* owner, bool create)
{
    if (!owner)
        return nullptr;
    for (QObject* child : owner->children()) {
        if (auto* table = dynamic_cast<HandlerTable*>(child))
            return table;
    }
    return create ? new HandlerTable(const_cast<QObject*>(owner)) : nullptr;
}

// Runs `owner`'s handler for `name`, if it has one. `found` tells whether it had.
bool runHandler(const QObject* owner, const QString& name, bool* found)
{
    HandlerTable* table = tableOf(owner, false);
    if (!table)
        return false;
    const auto it = table->handlers.constFind(name);
    if (it == table->handlers.constEnd())
        return false;
    *found = true;
    // A copy: the handler may close its window or register anew.
    const MenuHandler handler = it.value();
    return handler();
}

QWidget* focusedWidget(QWidget* front)
{
    return front ? front->focusWidget() : QApplication::focusWidget();
}

// What the edit items do on a focused text field.
StandardCommand fieldCommand(const QString& name, QLineEdit* field)
{
    if (name == QLatin1String("kMenuMuokkauskMenuKopioi"))
        return [field] { field->copy(); };
    if (name == QLatin1String("EditSelectAll"))
        return [field] { field->selectAll(); };
    if (field->isReadOnly())
        return {};
    if (name == QLatin1String("kMenuMuokkauskMenuPeru"))
        return [field] { field->undo(); };
    if (name == QLatin1String("kMenuMuokkauskMenuLeikkaa"))
        return [field] { field->cut(); };
    if (name == QLatin1String("kMenuMuokkauskMenuSijoita"))
        return [field] { field->paste(); };
    if (name == QLatin1String("kMenuMuokkauskMenuTyhjenna")) {
        return [field] {
            if (field->hasSelectedText())
                field->del();
        };
    }
    return {};
}

// Select All on a focused table or list selects every row, where the view
// lets more than one row be selected.
StandardCommand viewCommand(const QString& name, QAbstractItemView* view)
{
    const QAbstractItemView::SelectionMode mode = view->selectionMode();
    const bool many = mode == QAbstractItemView::ExtendedSelection || mode == QAbstractItemView::MultiSelection
        || mode == QAbstractItemView::ContiguousSelection;
    if (name == QLatin1String("EditSelectAll") && many)
        return [view] { view->selectAll(); };
    return {};
}

// Whether the user can change the window's size: not where its least and
// largest sizes are the same (as a layout of fixed size makes them).
bool resizable(const QWidget* window)
{
    return window->minimumSize() != window->maximumSize();
}

// What an item without a handler does, as in any Linux program, with
// `front` in front; empty when it does nothing there.
StandardCommand standardCommand(const QString& name, QWidget* front)
{
    if (name == QLatin1String("kMenuArkistokMenuLopeta"))
        return [] { QCoreApplication::quit(); };
    if (name == QLatin1String("WindowMenuTuoKaikkiEteen")) {
        return [front] {
            for (QWidget* w : App().windows()) {
                if (w != front && w->isVisible() && !w->isMinimized())
                    w->raise();
            }
            if (front) {
                front->raise();
                front->activateWindow();
            }
        };
    }
    if (front && name == QLatin1String("WindowMenuPienenna"))
        return [front] { front->showMinimized(); };
    // Zoom has nothing to do in a window of one size.
    if (front && name == QLatin1String("WindowMenuZoomaa") && resizable(front)) {
        return [front] {
            if (front->isMaximized())
                front->showNormal();
            else
                front->showMaximized();
        };
    }

    QWidget* focus = focusedWidget(front);
    if (auto* field = qobject_cast<QLineEdit*>(focus))
        return fieldCommand(name, field);
    if (auto* view = qobject_cast<QAbstractItemView*>(focus))
        return viewCommand(name, view);
    return {};
}

} // namespace

void AddMenuHandler(QObject* owner, const QString& name, MenuHandler handler)
{
    tableOf(owner, true)->handlers.insert(name, std::move(handler));
}

bool hasMenuHandler(const QObject* owner, const QString& name)
{
    const HandlerTable* table = tableOf(owner, false);
    return table && table->handlers.contains(name);
}

void setEnableMenuItemsHandler(QWidget* window, std::function<void()> handler)
{
    tableOf(window, true)->enableMenuItems = std::move(handler);
}

bool isAnswered(const QString& name, QWidget* front)
{
    return hasMenuHandler(front, name) || hasMenuHandler(&App(), name) || bool(standardCommand(name, front));
}

void enableMenuItems(QWidget* window)
{
    // An item is shown enabled where choosing it does something.
    for (QAction* item : menuItems(window))
        item->setEnabled(isAnswered(item->objectName(), window));
    const auto* main = qobject_cast<const QMainWindow*>(window);
    if (auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr)
        App().Event_EnableMenuItems(bar);
    if (HandlerTable* table = tableOf(window, false); table && table->enableMenuItems)
        table->enableMenuItems();
}

namespace {
QPointer<QWidget> s_front;
} // namespace

QWidget* frontWindow()
{
    return s_front.data();
}

bool dispatch(const QString& name, QWidget* front)
{
    // A handler may dispatch again; the outer command's front comes back after.
    const QPointer<QWidget> outer = std::exchange(s_front, front);
    const auto restore = qScopeGuard([&] { s_front = outer; });
    bool found = false;
    if (runHandler(front, name, &found))
        return true;
    if (runHandler(&App(), name, &found))
        return true;
    // An item that a handler answered with false stays unhandled; only an
    // item that nobody answers gets its standard behaviour.
    if (found)
        return false;
    const StandardCommand command = standardCommand(name, front);
    if (!command)
        return false;
    command();
    return true;
}

} // namespace menucommands
