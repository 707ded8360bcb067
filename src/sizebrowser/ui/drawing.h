#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

// Drawing steps that the browser's two canvases share. Sizes of text are in
// pixels, so the texts keep their proportion to the pictures.
namespace browserdrawing {

// The colours of the pictures.
inline const QColor kWhite(0xFF, 0xFF, 0xFF);
inline const QColor kBlack(0x00, 0x00, 0x00);
inline const QColor kShadow(0xCC, 0xCC, 0xCC);    // the band beside the sheet
inline const QColor kHighlight(0xAA, 0xAA, 0xAA); // the piece under the pointer
inline const QColor kGreen(0x00, 0x66, 0x00);
inline const QColor kBlue(0x00, 0x00, 0x99);
inline const QColor kDarkRed(0x99, 0x00, 0x00);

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
