#include "shell/ui/windowplace.h"

#include "shell/ui/desktop.h"

#include <QRect>
#include <QWidget>
#include <algorithm>
#include <limits>

namespace windowplace {

// A top-level widget's geometry() is its content area in screen
// coordinates; pos(), x() and y() are its frame's corner once the window
// manager has framed it.
QPoint contentTopLeft(const QWidget& window)
{
    return window.geometry().topLeft();
}

// move() places the frame's corner. Before the window is shown nobody knows
// the frame yet, and on X11 Qt then asks the window manager to put the frame
// there; setGeometry() places the content area, before (X11's static
// gravity) and after the window is shown alike. It sets the size too: a
// window whose size was not set yet still takes the size it would take when
// shown.
void moveContentTo(QWidget& window, const QPoint& place)
{
    const bool sized = window.testAttribute(Qt::WA_Resized);
    window.setGeometry(QRect(place, window.size()));
    if (!sized)
        window.setAttribute(Qt::WA_Resized, false);
}

int coordinate(std::int64_t stored)
{
    constexpr std::int64_t limit = std::numeric_limits<int>::max() / 2;
    return int(std::clamp(stored, -limit, limit));
}

bool onSomeScreen(const QPoint& place)
{
    const QList<QRect> screens = desktop().screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& r) { return r.contains(place); });
}

} // namespace windowplace
