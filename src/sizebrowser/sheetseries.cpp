/*
 * Turns a series number and a level into the browser's drawing geometry, hit tests, piece names
 * and info texts. drawingOf() scales the first sheet's table size to pixels. mikaArkki() hit-tests
 * a point against the halvings of that W x H, and levelShape() lays out the same halvings for a
 * given W and H. arkinKoko() takes a table index, which for ISO A and B is the level plus 2.
 * pointerText() and markedText() turn a level into that index, and markedLevel() goes the other
 * way. Info texts break lines with carriage returns, while copiedText() joins its lines with '\n'.
 */
#include "sizebrowser/sheetseries.h"

#include "shell/arkkimitat.h"

#include <QStringList>
#include <array>
#include <cmath>

namespace sizebrowser {

namespace {

// Series numbers that the code singles out by name; 3, 4 and 6 appear as bare numbers in
// levelCount() and alkurivi().
constexpr std::int64_t kIsoA = 0;
constexpr std::int64_t kIsoB = 1;
constexpr std::int64_t kCanP = 7;
constexpr std::int64_t kNonMetric = 8;
constexpr std::int64_t kCustom = arkkimitat::kCustomSeries;

bool isIsoAOrB(std::int64_t series)
{
    return series == kIsoA || series == kIsoB;
}

// Prefixes of the level names of series 0 to 7.
const std::array<const char*, 8> kPrefixes = {"A", "B", "C", "RA", "SRA", "A", "B", "P"};
// The non-metric levels as the drawing names them.
const std::array<const char*, 5> kNonMetricLevels = {"E", "D", "C", "B", "A"};
// The non-metric sheets as the info text names them, Legal and Executive too.
const std::array<const char*, 7> kNonMetricSheets = {
    "E", "D", "Broadsheet / C", "Ledger / Tabloid / B", "Letter / A", "Legal", "Executive"};

const QString kSeparator = QStringLiteral("   ");
// Info texts break lines with a carriage return (character 13), not '\n'.
const QChar kLineEnd(13);

// Millimetres are rounded to whole numbers and inches get three decimals, so 210.0 gives "210" and
// 8.25 gives "8.250".
QString lengthText(double value, bool inches)
{
    return QString::number(value, 'f', inches ? 3 : 0);
}

// The name of the level under the pointer, or of a marked level of 0 or more.
QString sheetName(std::int64_t series, std::int64_t level)
{
    // Non-metric uses the seven-entry sheet list, so levels 5 and 6 name Legal and Executive;
    // anything outside 0 to 6 is empty.
    if (series == kNonMetric)
        return level >= 0 && level < std::int64_t(kNonMetricSheets.size()) ? QLatin1String(kNonMetricSheets[level])
                                                                            : QString();
    // CAN P counts from 1, so level 0 is P1.
    if (series == kCanP)
        return QLatin1Char('P') + QString::number(level + 1);
    // The series must be 0 to 6 here, because it indexes kPrefixes directly.
    return QLatin1String(kPrefixes[std::size_t(series)]) + QString::number(level);
}

// "(4A0   1682 mm x 2378 mm)     (2A0   1189 mm x 1682 mm)     "
QString oversizeLine(std::int64_t series, bool inches)
{
    // Table indices 0 and 1 of ISO A and B are the two oversize sheets, so j=0 prints 4A0 with
    // index 0 and j=1 prints 2A0 with index 1.
    const QString sheet = series == kIsoA ? QStringLiteral("A0") : QStringLiteral("B0");
    QString line;
    for (int j = 0; j < 2; ++j)
        line += QLatin1Char('(') + QString::number(4 - 2 * j) + sheet + kSeparator + sizeText(series, j, inches)
            + QLatin1Char(')') + QStringLiteral("     ");
    return line;
}

// How each level's highlight rectangle follows from W and H:
// (W*xf + xa, H*yf + ya, W*wf + wa, H*hf + ha).
struct Highlight {
    double xf, xa, yf, ya, wf, wa, hf, ha;
};
// Indexed by level 0 to 10; level 0 is the whole sheet inset by one pixel, (1, 1, W-2, H-2), and
// the other small added terms likewise keep each rectangle off its neighbours' lines.
constexpr std::array<Highlight, 11> kHighlights = {{
    {0, 1, 0, 1, 1, -2, 1, -2},
    {1.0 / 2, 1, 0, 1, 1.0 / 2, -1.5, 1, -2},
    {0, 1, 1.0 / 2, 1, 1.0 / 2, -1, 1.0 / 2, -1.5},
    {1.0 / 4, 1, 0, 1, 1.0 / 4, -1, 1.0 / 2, -0.5},
    {0, 1, 1.0 / 4, 1, 1.0 / 4, -1, 1.0 / 4, -0.5},
    {1.0 / 8, 1, 0, 1, 1.0 / 8, -0.5, 1.0 / 4, -1},
    {0, 1, 1.0 / 8, 1, 1.0 / 8, 0, 1.0 / 8, 0},
    {1.0 / 16, 1, 0, 1, 1.0 / 16, -1, 1.0 / 8, 0},
    {0, 1, 1.0 / 16, 1, 1.0 / 16, -1, 1.0 / 16, 0},
    {1.0 / 32, 1, 0, 1, 1.0 / 32, -1, 1.0 / 16, -1},
    {0, 1, 1.0 / 32, 1, 1.0 / 32, -1, 1.0 / 32, -0.5},
}};

// Label text sizes of levels 1 to 8; 9 and 10 have no label.
constexpr std::array<int, 11> kTextSizes = {0, 12, 12, 12, 12, 10, 10, 8, 8, 0, 0};

} // namespace

std::int64_t firstSheetIndex(std::int64_t series)
{
    // ISO A and B start their drawing at table index 2, past the two oversize sheets.
    return series < 2 ? 2 : 0;
}

std::int64_t levelCount(std::int64_t series)
{
    if (series == 3 || series == 4 || series == kNonMetric)
        return 4;
    if (series == kCanP)
        return 5;
    return 10;
}

Drawing drawingOf(std::int64_t series)
{
    const std::int64_t e = firstSheetIndex(series);
    Drawing d;
    // The true third argument picks the side that sizeText() prints second, so the landscape width
    // is that side; the cast truncates, so 1189 mm × 0.3 = 356.7 gives 356.
    d.W = std::int64_t(arkinKoko(series, e, true, false) * kPixelsPerMm);
    d.H = std::int64_t(arkinKoko(series, e, false, false) * kPixelsPerMm);
    d.L = levelCount(series);
    return d;
}

std::int64_t mikaArkki(std::int64_t series, std::int64_t x, std::int64_t y)
{
    const Drawing d = drawingOf(series);
    const double X = double(x);
    const double Y = double(y);
    const double W = double(d.W);
    const double H = double(d.H);
    // The strips of the halving, smallest first: (level, W divided by, H divided by).
    static constexpr std::array<std::array<int, 3>, 11> strips = {{{11, 32, 32}, {10, 32, 16}, {9, 16, 16},
        {8, 16, 8}, {7, 8, 8}, {6, 8, 4}, {5, 4, 4}, {4, 4, 2}, {3, 2, 2}, {2, 2, 1}, {1, 1, 1}}};
    std::int64_t level = -1;
    for (const auto& [k, wDiv, hDiv] : strips) {
        if (X < W / wDiv && Y < H / hDiv) {
            level = k;
            break;
        }
    }
    // Outside the sheet only the shadow band counts: x strictly between W and W+kBand with y
    // between kBand and H+kBand, or the band under the sheet. A point on the edge x = W falls in
    // neither.
    if (level < 0) {
        const bool right = d.W < x && x < d.W + kBand && kBand < y && y < d.H + kBand;
        const bool below = kBand < x && x < d.W + kBand && d.H < y && y < d.H + kBand;
        if (right || below)
            level = 0;
    }
    // Level 11 is the corner left after the tenth halving; it, or any level past the series' last
    // (above 4 for RA), gives -1.
    return level > d.L ? -1 : level;
}

QString nimitys(std::int64_t series, std::int64_t level)
{
    // A series outside 0 to 8, such as the custom sizes, has no level names.
    if (series < 0 || series > kNonMetric)
        return QString();
    // The drawing labels non-metric levels with the five letters only, unlike the info texts.
    if (series == kNonMetric)
        return level >= 0 && level < std::int64_t(kNonMetricLevels.size()) ? QLatin1String(kNonMetricLevels[level])
                                                                           : QString();
    return sheetName(series, level);
}

LevelShape levelShape(std::int64_t level, double W, double H)
{
    LevelShape s;
    // A level out of range gives a default shape, with an empty highlight and no label.
    if (level < 0 || level > 10)
        return s;
    const Highlight& r = kHighlights[std::size_t(level)];
    s.highlight = QRectF(W * r.xf + r.xa, H * r.yf + r.ya, W * r.wf + r.wa, H * r.hf + r.ha);
    if (level == 0)
        return s;
    s.textSize = kTextSizes[std::size_t(level)];
    if (level % 2 == 1) {
        // Odd level 2j+1: the right part of what remains, its line on its left edge.
        const int j = int(level / 2);
        // For level 3 (j=1) the line runs from (W/4, 0) to (W/4, H/2), with the label at (W/4+5,
        // H/2-5).
        const double x = W / double(1 << (j + 1));
        const double bottom = H / double(1 << j);
        s.line = QLineF(x, 0, x, bottom);
        s.label = QPointF(x + 5, bottom - 5);
    } else {
        // Even level 2j: the lower part of the left part, its line on its top edge.
        const int j = int(level / 2);
        // For level 2 (j=1) the line crosses y=H/2 from x=0 to W/2, with the label at (5, H-5).
        // Even levels start at 2, so j-1 is never negative.
        const double y = H / double(1 << j);
        s.line = QLineF(0, y, W / double(1 << j), y);
        s.label = QPointF(5, H / double(1 << (j - 1)) - 5);
    }
    return s;
}

// ---- Info texts -----------------------------------------------------------

QString alkurivi(std::int64_t series)
{
    // Series 6 alone gets the leading carriage return.
    return series == 6 ? QString(kLineEnd) : QString();
}

QString sizeText(std::int64_t series, std::int64_t index, bool inches)
{
    // The side read with false is printed first as the short side, and the one read with true
    // comes second.
    const QString w = lengthText(arkinKoko(series, index, false, inches), inches);
    const QString h = lengthText(arkinKoko(series, index, true, inches), inches);
    if (inches)
        return w + QLatin1Char('"') + QStringLiteral(" x ") + h + QLatin1Char('"');
    return w + QStringLiteral(" mm x ") + h + QStringLiteral(" mm");
}

std::optional<QString> pointerText(std::int64_t series, std::int64_t level, bool inches)
{
    // The level is checked before the series, so level -1 gives an empty text even for the custom
    // sizes.
    if (level < 0)
        return QString();
    if (series < 0 || series > kNonMetric)
        return std::nullopt;
    const QString head = alkurivi(series) + sheetName(series, level) + kSeparator;
    // Non-metric levels index its table directly, and the text has no line end.
    if (series == kNonMetric)
        return head + sizeText(series, level, inches);
    const QString text = head + sizeText(series, firstSheetIndex(series) + level, inches) + kLineEnd;
    // ISO A or B level 0 adds a second line with the two oversize sheets.
    if (isIsoAOrB(series) && level == 0)
        return text + oversizeLine(series, inches);
    return text;
}

std::int64_t markedLevel(std::int64_t series, std::int64_t sizeIndex)
{
    return isIsoAOrB(series) ? sizeIndex - 2 : sizeIndex;
}

bool isSheetOf(std::int64_t series, std::int64_t marked)
{
    // Undoes markedLevel(), so -2 for ISO A maps back to index 0.
    const std::int64_t index = isIsoAOrB(series) ? marked + 2 : marked;
    return index >= 0 && index < arkkimitat::sheetCount(series);
}

std::optional<QString> markedText(std::int64_t series, std::int64_t marked, bool inches)
{
    if (series == kCustom)
        return std::nullopt;
    if (!isSheetOf(series, marked))
        return QString();
    const QString lead = alkurivi(series);
    // A mark of -2 gives "4A0" (2 × 2) at index 0, and -1 gives "2A0" at index 1.
    if (isIsoAOrB(series) && marked < 0) {
        const QString name = QString::number(2 * -marked) + (series == kIsoA ? "A0" : "B0");
        return lead + name + kSeparator + sizeText(series, marked + 2, inches) + kLineEnd;
    }
    const QString text = lead + sheetName(series, marked) + kSeparator
        + sizeText(series, isIsoAOrB(series) ? marked + 2 : marked, inches);
    // CAN P and non-metric texts end without the carriage return.
    return series == kCanP || series == kNonMetric ? text : text + kLineEnd;
}

// ---- The size table and copying -------------------------------------------

QList<TableRow> tableRows(std::int64_t series, bool inches, const QList<CustomSheetSize>& custom)
{
    QList<TableRow> rows;
    // Custom rows keep their stored strings for the chosen unit and skip lengthText().
    if (series == kCustom) {
        for (const CustomSheetSize& s : custom)
            rows.append({s.name, inches ? s.widthIn : s.widthMm, inches ? s.heightIn : s.heightMm});
        return rows;
    }
    const QStringList names = arkkimitat::sheetNames(series);
    for (qsizetype k = 0; k < names.size(); ++k)
        rows.append({names[k], lengthText(arkinKoko(series, k, false, inches), inches),
            lengthText(arkinKoko(series, k, true, inches), inches)});
    return rows;
}

QString unitWord(bool inches)
{
    return inches ? QStringLiteral("inch") : QStringLiteral("mm");
}

QString copyLine(const QString& seriesCaption, const TableRow& row, const QString& unit)
{
    return seriesCaption + QStringLiteral(" \u2014 ") + row.name + QStringLiteral(": ") + row.shortSide
        + QLatin1Char(' ') + unit + QStringLiteral("  \u00D7  ") + row.longSide + QLatin1Char(' ') + unit;
}

QString copiedText(const QString& seriesCaption, const QList<TableRow>& rows, const QString& unit)
{
    QStringList lines;
    for (const TableRow& row : rows)
        lines << copyLine(seriesCaption, row, unit);
    // There is no line end after the last row, and an empty list yields an empty string.
    return lines.join(QLatin1Char('\n'));
}

} // namespace sizebrowser
