#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Drawing steps that the browser's two canvases share. Sizes of text are in
// pixels, so the texts keep their proportion to the pictures.
namespace browserdrawing {

// "Helvetica" (or what the system puts in its place) at `pixels`, rounded to
// whole pixels.
void setTextSize(QPainter& g, double pixels);

// A one-pixel pen of that colour.
void setColour(QPainter& g, const QColor& colour);

// A one-pixel outline inside the rectangle; nothing for one without area.
void outline(QPainter& g, const QRectF& r);

// Fills the rectangle; nothing for one without area.
void fill(QPainter& g, const QRectF& r, const QColor& colour);

} // namespace browserdrawing
