#pragma once

#include <QPoint>
#include <cstdint>

class QWidget;

// Where a window stands, in one frame of reference for every window that
// remembers its place: the top-left corner of its content area (below the
// title bar, inside the frame), in screen pixels. A stored place is read
// with contentTopLeft and set again with moveContentTo, so a window reopens
// exactly where it was left whatever frame the window manager draws.
namespace windowplace {

// The top-left corner of the window's content area.
QPoint contentTopLeft(const QWidget& window);

// Puts the window's content area with its top-left corner at `place`,
// before or after the window is shown.
void moveContentTo(QWidget& window, const QPoint& place);

// A window coordinate from a stored 64-bit value, kept within reach of int
// arithmetic; such a place lies on no screen anyway.
int coordinate(std::int64_t stored);

// Whether some screen of the desktop shows `place` (see Desktop::screens).
bool onSomeScreen(const QPoint& place);

} // namespace windowplace
