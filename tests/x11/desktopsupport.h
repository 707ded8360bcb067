#pragma once

// Tests on a real X server with a window manager (see on-desktop.sh): the
// windows have frames and title bars, the window manager places and moves
// them, and the mouse and the keyboard reach them through the X server, as
// a user's do.

#include "uitestsupport.h"
#include "shell/ui/app.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>
#include <ostream>
#include <string>

class QComboBox;
class QWidget;
class Window4;

namespace x11test {

// How long a window may take to be shown, framed or activated on a busy
// machine, in milliseconds.
constexpr int kReady = 10000;

// Runs the event loop until `done` holds, at most `ms` milliseconds; whether
// it came to hold.
bool waitUntil(const std::function<bool()>& done, int ms = kReady);

// Waits until the window is shown, the window manager has framed it (its
// title bar is known), the X server shows it (a click lands on it) and Qt
// knows the place the X server gives its content.
bool waitUntilFramed(QWidget* window);

// Waits, at most `ms` milliseconds, until the window is the active window
// for Qt and has the X server's input focus, so that a key sent through the
// server reaches it; whether it came to be both. Qt takes a window for
// active as soon as its own request to activate it comes back, before the
// window manager has carried the request out and moved the server's focus.
bool waitUntilActive(QWidget* window, int ms = kReady);

// Whether the X server's input focus is on the window, as the server has it
// now (not as Qt believes).
bool hasServerFocus(const QWidget* window);

// Whether the X server shows the window (it and its parents are mapped):
// what Qt shows may not be on the screen yet.
bool shownByServer(const QWidget* window);

// The widget that has the keyboard focus and its window, for test messages
// ("nothing" when none has it).
std::string focusName();

// Shows the window and waits until it is framed and active; whether it came
// to be both.
bool showOnDesktop(QWidget* window);

// The window of kind W that the application has open and shown; none when
// there is no such window.
template <class W>
W* shownWindow()
{
    for (QWidget* w : App().windows()) {
        if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible())
            return typed;
    }
    return nullptr;
}

// Ctrl+, in the window that has the input focus: the preferences window,
// active; none when it did not come to be.
Window4* openPreferencesByKey();

// The top-left corner of the window's content area as the X server has it
// (not as Qt believes it), in screen pixels.
QPoint serverContentTopLeft(const QWidget* window);

// Runs an X tool (xdotool, xwininfo) and returns its standard output; a
// failure to run it, or an exit status other than 0, fails the test.
QString runTool(const QString& program, const QStringList& arguments);

// A click with the left mouse button at `local` in `widget`'s coordinates
// (by default its middle), through the X server.
void click(const QWidget* widget, QPoint local = QPoint(-1, -1));
// Opens the pop-up list of `box` with a click and clicks its row `row`;
// whether the list closed with that row chosen.
bool chooseWithMouse(QComboBox* box, int row);
// Drags with the left button held from one screen point to another, in
// steps, and lets the button go once `arrived` holds (at most 5 s later);
// whether it came to hold.
bool drag(QPoint from, QPoint to, const std::function<bool()>& arrived);
// A key press and release through the X server, to the window that has the
// input focus; `key` is an X key name ("Down", "Tab", "ctrl+n").
void pressKey(const QString& key);

// A test on the desktop that starts and ends with no window open and the
// application as at a fresh start, with its own preference folder and
// dialogs that show nothing.
class DesktopTest : public uitest::FreshRunTest {
protected:
    void SetUp() override;

    uitest::PreferenceFolder prefs;
    uitest::RecordingDesktop desktop;
};

} // namespace x11test

// Points in test messages as "x,y".
inline void PrintTo(const QPoint& p, std::ostream* out)
{
    *out << p.x() << "," << p.y();
}
