/*
 * Looks up paper sizes by series number and sheet index. Each series is a span of sheets listed
 * from largest to smallest, with whole-millimetre sides. A flag on the series says whether the
 * inch sides are read from the table or computed from the millimetres. Every lookup checks both
 * indexes first and gives 0, an empty list or an empty string when either is out of range.
 * arkinKoko picks between the inch and millimetre lookups.
 */
#include "shell/arkkimitat.h"

#include <iterator>
#include <span>

namespace arkkimitat {

namespace {

struct Sheet {
    const char* name;
    std::int64_t shortMm;
    std::int64_t longMm;
    double shortIn; // tabulated inches; unused where the series computes them
    double longIn;
};

// With computedInches true, inches() divides the millimetres by kMmPerInch and ignores
// shortIn/longIn, which are 0 in every table so flagged.
struct Series {
    const char* name;
    std::span<const Sheet> sheets;
    bool computedInches;
};

// Index 2 must stay A0, because jisA starts its span there.
constexpr Sheet isoA[] = {
    {"4A0", 1682, 2378, 66.25, 93.625},
    {"2A0", 1189, 1682, 46.75, 66.25},
    {"A0", 841, 1189, 33, 46.75},
    {"A1", 594, 841, 23.375, 33},
    {"A2", 420, 594, 16.5, 23.375},
    {"A3", 297, 420, 11.75, 16.5},
    {"A4", 210, 297, 8.25, 11.75},
    {"A5", 148, 210, 5.875, 8.25},
    {"A6", 105, 148, 4.125, 5.875},
    {"A7", 74, 105, 2.875, 4.125},
    {"A8", 52, 74, 2, 2.875},
    {"A9", 37, 52, 1.5, 2},
    {"A10", 26, 37, 1, 1.5},
};

constexpr Sheet isoB[] = {
    {"4B0", 2000, 2828, 78.75, 111.5},
    {"2B0", 1414, 2000, 55.75, 78.75},
    {"B0", 1000, 1414, 39.375, 55.75},
    {"B1", 707, 1000, 27.75, 39.375},
    {"B2", 500, 707, 19.75, 27.75},
    {"B3", 353, 500, 13.875, 19.75},
    {"B4", 250, 353, 9.875, 13.875},
    {"B5", 176, 250, 7, 9.875},
    {"B6", 125, 176, 4.875, 7},
    {"B7", 88, 125, 3.5, 4.875},
    {"B8", 62, 88, 2.5, 3.5},
    {"B9", 44, 62, 1.75, 2.5},
    {"B10", 31, 44, 1.25, 1.75},
};

constexpr Sheet isoC[] = {
    {"C0", 917, 1297, 36, 51},
    {"C1", 648, 917, 25.5, 36},
    {"C2", 458, 648, 18, 25.5},
    {"C3", 324, 458, 12.75, 18},
    {"C4", 229, 324, 9, 12.75},
    {"C5", 162, 229, 6.375, 9},
    {"C6", 114, 162, 4.5, 6.375},
    {"C7", 81, 114, 3.1875, 4.5},
    {"C8", 57, 81, 2.25, 3.1875},
    {"C9", 40, 57, 1.625, 2.25},
    {"C10", 28, 40, 1.125, 1.625},
};

constexpr Sheet ra[] = {
    {"RA0", 860, 1220, 0, 0},
    {"RA1", 610, 860, 0, 0},
    {"RA2", 430, 610, 0, 0},
    {"RA3", 305, 430, 0, 0},
    {"RA4", 215, 305, 0, 0},
};

constexpr Sheet sra[] = {
    {"SRA0", 900, 1280, 0, 0},
    {"SRA1", 640, 900, 0, 0},
    {"SRA2", 450, 640, 0, 0},
    {"SRA3", 320, 450, 0, 0},
    {"SRA4", 225, 320, 0, 0},
};

// JIS A is ISO A0 to A10 under indexes 0 to 10.
constexpr std::span<const Sheet> jisA{isoA + 2, 11};

// Same names as ISO B but other sizes, e.g. B5 here is 182 by 257 mm against ISO's 176 by 250.
constexpr Sheet jisB[] = {
    {"B0", 1030, 1456, 0, 0},
    {"B1", 728, 1030, 0, 0},
    {"B2", 515, 728, 0, 0},
    {"B3", 364, 515, 0, 0},
    {"B4", 257, 364, 0, 0},
    {"B5", 182, 257, 0, 0},
    {"B6", 128, 182, 0, 0},
    {"B7", 91, 128, 0, 0},
    {"B8", 64, 91, 0, 0},
    {"B9", 45, 64, 0, 0},
    {"B10", 32, 45, 0, 0},
};

constexpr Sheet canP[] = {
    {"P1", 560, 860, 0, 0},
    {"P2", 430, 560, 0, 0},
    {"P3", 280, 430, 0, 0},
    {"P4", 215, 280, 0, 0},
    {"P5", 140, 215, 0, 0},
    {"P6", 107, 140, 0, 0},
};

// Millimetres are rounded to whole numbers while the inches stay exact, e.g. Letter is 216 mm but
// 8.5 in, so this series reads its tabulated inches.
constexpr Sheet nonMetric[] = {
    {"E", 864, 1118, 34, 44},
    {"D", 559, 864, 22, 34},
    {"C / Broadsheet", 432, 559, 17, 22},
    {"B / Ledger / Tabloid", 279, 432, 11, 17},
    {"A / Letter", 216, 279, 8.5, 11},
    {"Legal", 216, 356, 8.5, 14},
    {"Executive", 184, 267, 7.25, 10.5},
};

// A series' position here is the number `s` that every lookup takes; "JIS A" is 5.
constexpr Series series[kSeriesCount] = {
    {"ISO A", isoA, false},
    {"ISO B", isoB, false},
    {"ISO C", isoC, false},
    {"ISO RA", ra, true},
    {"ISO SRA", sra, true},
    {"JIS A", jisA, false},
    {"JIS B", jisB, true},
    {"CAN 2-9.60M", canP, true},
    {"Non metric", nonMetric, false},
};

// Null for a bad series or sheet index, which the callers turn into 0.
const Sheet* find(std::int64_t s, std::int64_t index)
{
    if (s < 0 || s >= kSeriesCount)
        return nullptr;
    const auto& sheets = series[s].sheets;
    if (index < 0 || index >= std::int64_t(sheets.size()))
        return nullptr;
    return &sheets[std::size_t(index)];
}

} // namespace

int sheetCount(std::int64_t s)
{
    // Out-of-range series count as having no sheets.
    return s >= 0 && s < kSeriesCount ? int(series[s].sheets.size()) : 0;
}

std::int64_t mm(std::int64_t s, std::int64_t index, bool longSide)
{
    const Sheet* sheet = find(s, index);
    if (!sheet)
        return 0;
    return longSide ? sheet->longMm : sheet->shortMm;
}

double inches(std::int64_t s, std::int64_t index, bool longSide)
{
    const Sheet* sheet = find(s, index);
    if (!sheet)
        return 0;
    // ISO RA4's short side gives 215 / kMmPerInch, while ISO A4's long side gives the tabulated
    // 11.75 without any division.
    if (series[s].computedInches)
        return double(longSide ? sheet->longMm : sheet->shortMm) / kMmPerInch;
    return longSide ? sheet->longIn : sheet->shortIn;
}

QStringList sheetNames(std::int64_t s)
{
    QStringList names;
    if (s < 0 || s >= kSeriesCount)
        return names;
    for (const Sheet& sheet : series[s].sheets)
        names << QString::fromUtf8(sheet.name);
    return names;
}

QString seriesName(std::int64_t s)
{
    return s >= 0 && s < kSeriesCount ? QString::fromUtf8(series[s].name) : QString();
}

} // namespace arkkimitat

// Returns millimetres as a double when `inch` is false; an invalid series or index gives 0 in
// either unit.
double arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inch)
{
    if (inch)
        return arkkimitat::inches(series, index, longSide);
    return double(arkkimitat::mm(series, index, longSide));
}
