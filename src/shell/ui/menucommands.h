#pragma once

#include <QString>
#include <functional>

class QObject;
class QWidget;

// Menu commands reach their handlers by the name of the menu item.
//
// A handler takes no arguments and returns whether it handled the command.
// The application registers its handlers once at start-up
// (app::_ApplicationAddMenuHandlers), each window its own when it is made
// (its AddMenuHandlers), always with itself as the owner:
//
//     menucommands::AddMenuHandler(this, QStringLiteral("FileClose"),
//                                  [this] { return _FileClose_Action(); });
//
// The registrations belong to their owner and go with it: they are kept in
// a child object of the owner, so a window needs no base class of ours to
// take part.
//
// When the user chooses an item, dispatch() hands the command to the
// handler that the window in front registered under the item's name; when
// there is none, or it returns false, to the application's. When nobody
// registered a handler for the item, the item does what its kind does in any
// Linux program: Undo, Cut, Copy, Paste, Clear and Select All work on the
// focused text field, Select All also on a focused table or list that takes
// more than one row, Minimize, Zoom and Bring All to Front on the windows
// (Zoom only on a window whose size the user can change), and Quit ends the
// program.
//
// An item that does nothing in a window (no handler of that window or of the
// application, no standard behaviour there) is shown disabled in that
// window's bar, as desktop programs show what they cannot do.
namespace menucommands {

using MenuHandler = std::function<bool()>;

// Registers `handler` on `owner` (the application object or a window) under
// the menu-item name `name`, replacing an earlier one of that name.
void AddMenuHandler(QObject* owner, const QString& name, MenuHandler handler);

// Whether `owner` has a handler under `name`.
bool hasMenuHandler(const QObject* owner, const QString& name);

// The enable-items event of a window: runs whenever that window's menus are
// brought up to date (before one of them opens), after the application's
// app::Event_EnableMenuItems.
void setEnableMenuItemsHandler(QWidget* window, std::function<void()> handler);

// Whether choosing the item `name` with `front` in front does anything: a
// handler of `front` or of the application, or the item's standard
// behaviour there (which may depend on the focused control).
bool isAnswered(const QString& name, QWidget* front);

// Brings the enabled states of `window`'s menu bar up to date: every item
// enabled where it is answered (isAnswered), then the application's
// enable-items event, then the window's, which may enable more.
void enableMenuItems(QWidget* window);

// Carries out the command of the item `name` with `front` in front (nullptr:
// no window). Returns whether a handler or the standard behaviour handled it.
bool dispatch(const QString& name, QWidget* front);

// The window in front of the command that dispatch() is carrying out: for the
// application's handlers, which act differently when a main window is in
// front. nullptr with no window in front and outside dispatch().
QWidget* frontWindow();

} // namespace menucommands
