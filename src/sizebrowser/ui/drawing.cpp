/*
 * Painter helpers: a pixel-sized font, a hairline pen, and outline and fill steps that skip empty
 * rectangles.
 */
#include "sizebrowser/ui/drawing.h"

#include <QFont>
#include <QPen>
#include <cmath>

namespace browserdrawing {

void setTextSize(QPainter& g, double pixels)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPixelSize(int(std::lround(pixels)));
    g.setFont(font);
}

void setColour(QPainter& g, const QColor& colour)
{
    g.setPen(QPen(colour, 0));
}

void outline(QPainter& g, const QRectF& r)
{
    if (r.width() >= 1 && r.height() >= 1) {
        g.setBrush(Qt::NoBrush);
        // Shrunk by one so the right and bottom lines stay inside r: width 10 draws x 0 to 9.
        g.drawRect(QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1));
    }
}

void fill(QPainter& g, const QRectF& r, const QColor& colour)
{
    if (r.width() > 0 && r.height() > 0)
        g.fillRect(r, colour);
}

} // namespace browserdrawing
