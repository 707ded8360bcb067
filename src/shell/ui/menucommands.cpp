#include "shell/ui/menucommands.h"

#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"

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

QLineEdit* focusedField(QWidget* front)
{
    QWidget* focus = front ? front->focusWidget() : QApplication::focusWidget();
    return qobject_cast<QLineEdit*>(focus);
}

// What an item without a handler does, as in any Linux program.
bool standardCommand(const QString& name, QWidget* front)
{
    if (name == QLatin1String("kMenuArkistokMenuLopeta")) {
        QCoreApplication::quit();
        return true;
    }
    if (name == QLatin1String("WindowMenuTuoKaikkiEteen")) {
        for (QWidget* w : App().windows()) {
            if (w != front && w->isVisible() && !w->isMinimized())
                w->raise();
        }
        if (front) {
            front->raise();
            front->activateWindow();
        }
        return true;
    }
    if (front && name == QLatin1String("WindowMenuPienenna")) {
        front->showMinimized();
        return true;
    }
    if (front && name == QLatin1String("WindowMenuZoomaa")) {
        if (front->isMaximized())
            front->showNormal();
        else
            front->showMaximized();
        return true;
    }

    QLineEdit* field = focusedField(front);
    if (!field)
        return false;
    const bool editable = !field->isReadOnly();
    if (name == QLatin1String("kMenuMuokkauskMenuKopioi")) {
        field->copy();
    } else if (name == QLatin1String("EditSelectAll")) {
        field->selectAll();
    } else if (!editable) {
        return false;
    } else if (name == QLatin1String("kMenuMuokkauskMenuPeru")) {
        field->undo();
    } else if (name == QLatin1String("kMenuMuokkauskMenuLeikkaa")) {
        field->cut();
    } else if (name == QLatin1String("kMenuMuokkauskMenuSijoita")) {
        field->paste();
    } else if (name == QLatin1String("kMenuMuokkauskMenuTyhjenna")) {
        if (field->hasSelectedText())
            field->del();
    } else {
        return false;
    }
    return true;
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

void enableMenuItems(QWidget* window)
{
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
    return found ? false : standardCommand(name, front);
}

} // namespace menucommands
