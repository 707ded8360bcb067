#include "shell/ui/windowplace.h"

#include "shell/ui/desktop.h"

#include <QRect>
#include <QWidget>
#include <algorithm>

namespace windowplace {

QPoint contentTopLeft(const QWidget& window)
{
    return window.geometry().topLeft();
}

void moveContentTo(QWidget& window, const QPoint& place)
{
    window.setGeometry(QRect(place, window.size()));
}

bool onSomeScreen(const QPoint& place)
{
    const QList<QRect> screens = desktop().screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QRect& r) { return r.contains(place); });
}

} // namespace windowplace
