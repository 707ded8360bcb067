#pragma once

#include "shell/customsizes.h"

#include <QList>
#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>

// The arithmetic and the texts of the sheet-size browser, apart from any
// widget: how a series is drawn as its first sheet halved again and again
// (0.3 pixel per millimetre), which piece lies under a point, the names of
// the pieces, the info texts under the drawing, the rows of the size table
// and the lines that Edit > Copy puts on the clipboard.
//
// A level is a piece of the drawing: 0 the series' first sheet (A0, B0, C0,
// RA0, SRA0, A0, B0, P1, E), each further level one halving, up to the
// series' last level (levelCount). -1 is no level.
namespace sizebrowser {

constexpr double kPixelsPerMm = 0.3;
// The grey band beside and below the sheet, like a shadow.
constexpr int kBand = 15;

// The picture of a series: its first sheet lying landscape, W pixels across
// and H down (whole pixels), and its last level L.
struct Drawing {
    std::int64_t W = 0;
    std::int64_t H = 0;
    std::int64_t L = 10;
};

// The table index of a series' first sheet: 2 for ISO A and ISO B (their
// tables begin with 4A0, 2A0), 0 otherwise.
std::int64_t firstSheetIndex(std::int64_t series);
// The last level: 4 for RA, SRA and non-metric, 5 for CAN P, 10 otherwise.
std::int64_t levelCount(std::int64_t series);
// W and H from the first sheet's millimetres, and L. A series without a
// table (the custom sizes) has no extent.
Drawing drawingOf(std::int64_t series);

// The level under the canvas point (x, y), or -1. The band beside and below
// the sheet is level 0; the corner piece left after the last halving is no
// level.
std::int64_t mikaArkki(std::int64_t series, std::int64_t x, std::int64_t y);

// The name of a level as the drawing labels it: "A0".."A10", "P1".."P6",
// "E", "D", "C", "B", "A"; empty for the custom sizes and for a non-metric
// level beyond "A".
QString nimitys(std::int64_t series, std::int64_t level);

// Where a level stands in the drawing of a W x H sheet (levels 1 to 10): its
// division line, its label's baseline point and text size (0: no label), and
// its highlight rectangle. Level 0 has only the highlight rectangle.
struct LevelShape {
    QLineF line;
    QPointF label;
    int textSize = 0;
    QRectF highlight;
};
LevelShape levelShape(std::int64_t level, double W, double H);

// ---- Info texts -----------------------------------------------------------

// The start of every info text: a carriage return for JIS B (so its texts
// stand one line lower), else nothing.
QString alkurivi(std::int64_t series);

// A sheet's short and long side: "210 mm x 297 mm" or "8.250\" x 11.750\"";
// sides outside the tables are 0.
QString sizeText(std::int64_t series, std::int64_t index, bool inches);

// The text for the level under the pointer. Empty for no level; nothing for
// the custom sizes (the label keeps its text).
std::optional<QString> pointerText(std::int64_t series, std::int64_t level, bool inches);

// The marked level of a host's sheet: its size index, less 2 for ISO A and
// ISO B (-2 for 4A0, -1 for 2A0).
std::int64_t markedLevel(std::int64_t series, std::int64_t sizeIndex);
// Whether a marked level names a sheet of the series: within its size table.
bool isSheetOf(std::int64_t series, std::int64_t marked);
// The text for the marked sheet, `marked` as markedLevel gives it. Empty when
// no sheet of the series has that level (no size chosen in the host, or a
// mark left from another series); nothing for the custom sizes.
std::optional<QString> markedText(std::int64_t series, std::int64_t marked, bool inches);

// ---- The size table and copying -------------------------------------------

struct TableRow {
    QString name;
    QString shortSide;
    QString longSide;
};

// The rows of the size table: for a standard series every sheet with its
// sides in the unit ("#" in millimetres, three decimals in inches); for the
// custom sizes (9) the stored rows with their texts as they stand; none for
// any other value.
QList<TableRow> tableRows(std::int64_t series, bool inches, const QList<CustomSheetSize>& custom);

// "inch" or "mm".
QString unitWord(bool inches);

// One copied row: "ISO A — A4: 210 mm  ×  297 mm".
QString copyLine(const QString& seriesCaption, const TableRow& row, const QString& unit);
// The copied rows, one line each in the order given, with no line end after
// the last.
QString copiedText(const QString& seriesCaption, const QList<TableRow>& rows, const QString& unit);

} // namespace sizebrowser
