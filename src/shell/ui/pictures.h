#pragma once

#include <QList>
#include <QPicture>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

// A diagram picture: a vector drawing that stays sharp at every screen
// resolution and on a printer. Shared, never changed once made.
using Picture = std::shared_ptr<const QPicture>;

// The fourteen diagram pictures of the imposition models. Each accessor makes
// its picture on the first call and hands the same object to every caller
// (every canvas of every main window, every printout) for the rest of the run.
// Each picture is drawn at the size of the canvas that shows it, with a page
// cell under every place where the main window lays a page-number label.
Picture ArkkiMarginaalit();          // margin diagram of a "Maximum Page Size" box, 153 x 170
Picture KaksisivuinenyhdessaUusi();  // 4 pages: both sides of the sheet, 330 x 257
Picture puoli4sivuinenUusi();        // the 8-page model's extra half sheet (4 pages), 214 x 171
Picture ark8A75Uusi();               // 8 pages, side A, 175 x 250
Picture ark8B75Uusi();               // 8 pages, side B, 175 x 250
Picture Kark8lA75Uusi();             // 8 pages strip, side A, 132 x 350
Picture Kark8lB75Uusi();             // 8 pages strip, side B, 129 x 350
Picture ark12A75Uusi();              // 12 pages, side A, 175 x 350
Picture ark12B75Uusi();              // 12 pages, side B, 175 x 350
Picture Kark16A50Uusi();             // 16 pages, side A, 150 x 240
Picture Kark16B50Uusi();             // 16 pages, side B, 150 x 240
Picture puoli8liuskaUusi();          // the 16-page model's extra half sheet, "Work and turn", 205 x 151
Picture kahdeksanLyhdessaUusi();     // 8 pages strip as printed: side B the upper row, side A the lower, 400 x 300
Picture puoli8sivuinen50Uusi();      // the 16-page model's extra half sheet, "Work and tumble", 205 x 151

namespace pictures {

// The names of the fourteen pictures, in the order above.
const QStringList& names();

// Makes the picture of that name afresh; none for a name that has no picture.
// The accessors call this once each; everything else uses the accessors.
Picture load(const QString& name);

// How many times the picture of that name has been made in this run.
int loadCount(const QString& name);

// The picture's size in pixels (points when printed); empty for an unknown name.
QSize size(const QString& name);

// The page cells of a picture in its own coordinates: where page-number
// labels lie over it. Empty for the margin diagram and unknown names.
QList<QRectF> pageCells(const QString& name);

// The white number cells of a picture in its own coordinates, in the order
// of its page cells: the boxes the page numbers stand in. Empty for the
// margin diagram and unknown names.
QList<QRectF> numberCells(const QString& name);

} // namespace pictures
