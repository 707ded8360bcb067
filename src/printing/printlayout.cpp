/*
 * Works out what a printout of each imposition model puts on each page, without drawing anything.
 * A static table holds each model's geometry. layOut walks the blocks (every sheet, then the half
 * sheet when it is on) and places each one through place() at a running top y that grows by the
 * model's step. It opens a new page by the reach limit or by the printable foot. fitToWidth finds
 * one scale and shift that bring a printout inside the printable width.
 */
#include "printing/printlayout.h"

#include "imposition/pagelists.h"
#include "shell/kieliversiot.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>

namespace printlayout {

namespace {

using imposition::Model;

// The five models' printouts. The number places of a sheet are listed in the
// order of its page list's fields; the half sheets' in the order the labels
// are drawn. Each depth is the lowest point of the block's pictures (their
// sheets' outlines) or of its lowest text, whichever is lower.
const std::array<ModelLayout, imposition::kModelCount>& layouts()
{
    // The entries stand in the order of imposition::Model, because layoutOf indexes this table by
    // the model's value. Each entry gives titleX, whether side names go with every sheet, the side
    // A and B places, firstTop, step, reach, the sheet block and the half-sheet blocks.
    static const std::array<ModelLayout, imposition::kModelCount> table = {{
        // 4 pages
        {170, false, {170, 0}, {310, 0}, 90, 220, 220,
            {{{"KaksisivuinenyhdessaUusi", 100}}, 76, {{1, 140, 76}, {2, 140, 166}, {3, 375, 166}, {4, 375, 76}}, 207},
            {}},
        // 8 pages, and its half sheet of four pages
        {160, false, {160, 0}, {320, 0}, 90, 220, 220,
            {{{"ark8A75Uusi", 100}, {"ark8B75Uusi", 270}}, 27,
                {{1, 148, 35}, {2, 216, 35}, {3, 318, 35}, {4, 386, 35}, {5, 148, 185}, {6, 216, 185},
                    {7, 318, 185}, {8, 386, 185}},
                199},
            {{{{"puoli4sivuinenUusi", 162}}, 35, {{4, 192, 55}, {3, 342, 55}, {1, 192, 121}, {2, 342, 121}}, 153}}},
        // 8 pages strip: the side names beside every sheet, A by the lower row
        {140, true, {50, 220}, {50, 100}, 60, 300, 300,
            {{{"kahdeksanLyhdessaUusi", 100}}, 50,
                {{1, 165, 250}, {2, 255, 250}, {3, 345, 250}, {4, 435, 250}, {5, 435, 50}, {6, 345, 50},
                    {7, 255, 50}, {8, 165, 50}},
                281},
            {}},
        // 12 pages
        {149, false, {149, 0}, {309, 0}, 90, 300, 300,
            {{{"ark12A75Uusi", 100}, {"ark12B75Uusi", 260}}, 65,
                {{1, 149, 90}, {2, 216, 90}, {3, 309, 90}, {4, 376, 90}, {5, 149, 128}, {6, 216, 128},
                    {7, 309, 128}, {8, 376, 128}, {9, 149, 268}, {10, 216, 268}, {11, 309, 268},
                    {12, 376, 268}},
                287},
            {}},
        // 16 pages: four 2 x 2 blocks of fields; the half sheet work and turn, work and tumble
        {120, false, {120, 0}, {304, 0}, 90, 235, 285,
            {{{"Kark16A50Uusi", 100}, {"Kark16B50Uusi", 282}}, 37,
                {{1, 120, 37}, {2, 212, 37}, {5, 304, 37}, {6, 396, 37}, {3, 120, 82}, {4, 212, 82},
                    {7, 304, 82}, {8, 396, 82}, {9, 120, 127}, {10, 212, 127}, {13, 304, 127},
                    {14, 396, 127}, {11, 120, 172}, {12, 212, 172}, {15, 304, 172}, {16, 396, 172}},
                192},
            {{{{"puoli8liuskaUusi", 162}}, 29,
                 {{3, 193, 29}, {6, 237, 29}, {7, 281, 29}, {2, 326, 29}, {4, 193, 130}, {5, 237, 130},
                     {8, 281, 130}, {1, 326, 130}},
                 147},
                {{{"puoli8sivuinen50Uusi", 162}}, 27,
                    {{5, 189, 27}, {4, 232, 27}, {3, 287, 27}, {6, 331, 27}, {8, 189, 121}, {1, 232, 121},
                        {2, 287, 121}, {7, 331, 121}},
                    135}}},
    }};
    return table;
}

// Puts one block on a page at top y: its pictures, caption and numbers.
void place(Page& page, const BlockLayout& block, int y, const QString& caption, const QStringList& fields)
{
    for (const PicturePlace& p : block.pictures)
        page.pictures << PictureItem{QLatin1String(p.name), p.x, y};
    page.texts << TextItem{caption, kCaptionX, y + block.captionDy, kTextSize};
    for (const NumberPlace& n : block.numbers) {
        // A field the list lacks prints nothing.
        const QString text = fields.value(n.field - 1);
        // An empty field in the list is skipped in the same way.
        if (text.isEmpty())
            continue;
        const NumberLook look = numberLook(text);
        page.texts << TextItem{text, n.x - look.shift, y + n.dy, look.size};
    }
}

} // namespace

NumberLook numberLook(const QString& text)
{
    // A value above 9999 has five digits. "10000" prints at size 10, moved 10 left, while "250"
    // keeps size 12 and moves left by miinus.
    if (numbers::toReal(text) > 9999)
        return {kLongNumberShift, kLongNumberSize};
    return {tulostusmoduli::miinus(text), kTextSize};
}

const ModelLayout& layoutOf(Model model)
{
    return layouts()[std::size_t(model)];
}

QList<Page> layOut(const PrintJob& job, double printableBottom, double scale)
{
    const ModelLayout& m = layoutOf(job.job.model);
    // A half sheet asked for on a model with no half-sheet layout is dropped, so it adds no block.
    const bool halfSheet = job.halfSheet && !m.halfSheets.isEmpty();
    // A shape with no listed block falls back to the first one. The 8-page model lists one, so
    // every shape uses it.
    const BlockLayout& half
        = halfSheet ? m.halfSheets.value(int(job.halfSheetShape), m.halfSheets.first()) : m.sheet;

    QList<Page> pages(1);
    pages.last().texts << TextItem{job.title, m.titleX, kTitleY, kTitleSize};
    if (!m.sideNamesPerSheet) {
        pages.last().texts << TextItem{job.sideA, m.sideA.x(), kSideNameY, kTextSize}
                           << TextItem{job.sideB, m.sideB.x(), kSideNameY, kTextSize};
    }

    // A negative sheet count counts as 0. With no sheets and no half sheet, the result is the
    // title page alone.
    const int blocks = std::max(job.sheets, 0) + (halfSheet ? 1 : 0);
    int y = m.firstTop;
    bool pageHoldsBlock = false;
    for (int b = 0; b < blocks; ++b) {
        const bool isHalfSheet = b == std::max(job.sheets, 0);
        const BlockLayout& block = isHalfSheet ? half : m.sheet;
        // A new page is started only when the current page already holds a block. A block too deep
        // for a page of its own stays there, so this test never adds empty pages. Heights are
        // compared scaled, as they will print.
        if (pageHoldsBlock && (y + block.depth) * scale > printableBottom) {
            pages.append(Page());
            y = kLaterPageTop;
        }
        Page& page = pages.last();
        if (isHalfSheet) {
            place(page, block, y, job.halfSheetCaption, job.halfSheetLabels);
        } else {
            const int sheet = b + 1;
            if (m.sideNamesPerSheet) {
                page.texts << TextItem{job.sideA, m.sideA.x(), y + m.sideA.y(), kTextSize}
                           << TextItem{job.sideB, m.sideB.x(), y + m.sideB.y(), kTextSize};
            }
            place(page, block, y, job.sheetCaption + QString::number(sheet),
                tulostusmoduli::sheetPageList(job.job, sheet).split(QLatin1Char(';')));
        }
        pageHoldsBlock = true;
        // Stopping here after the last block keeps the reach test below from opening an empty page
        // at the end.
        if (b + 1 == blocks)
            break;
        // For the 4-page model, firstTop is 90 and step and reach are 220. After tops 90 and 310,
        // the sums 310 and 530 stay within 620. After top 530 the sum is 750, so the fourth sheet
        // starts a new page at 40.
        if ((y + m.reach) * scale > kPageBreakLimit) {
            pages.append(Page());
            y = kLaterPageTop;
            // The new page holds nothing yet, so the next block goes on it whatever its depth.
            pageHoldsBlock = false;
        } else {
            y += m.step;
        }
    }
    return pages;
}

Fit fitToWidth(double left, double right, double printableLeft, double printableRight)
{
    // There is nothing to fit when the right end is already printable or the span is empty or
    // reversed. In that case the default Fit, scale 1 and dx 0, is returned.
    if (right <= printableRight || right <= left)
        return {};
    // Scaled from the paper's corner, the left end comes nearer the corner.
    const double scale = printableRight / right;
    // For example, with left 30, right 600 and printable 20 to 580, scale 580/600 ≈ 0.967 puts the
    // left end at 29. That is still printable, so there is no shift.
    if (scale > 0 && left * scale >= printableLeft)
        return {scale, 0};
    // Otherwise the span is fitted to the printable width and moved so its left end lands on
    // printableLeft. With left 10, right 600 and printable 20 to 580, this gives 560/590 ≈ 0.949
    // and dx = 20 − 9.49 ≈ 10.5.
    const double width = std::max(printableRight - printableLeft, 0.0);
    const double fitted = width / (right - left);
    return {fitted, printableLeft - left * fitted};
}

} // namespace printlayout

namespace tulostusmoduli {

QString kPrintArkkiasemointimalli(const QString& language)
{
    return localized::lookup("tulostusmoduli", "kPrintArkkiasemointimalli", "Imposition model", language);
}

QString kPrintArkinnumero(const QString& language)
{
    return localized::lookup("tulostusmoduli", "kPrintArkinnumero", "Sheet # ", language);
}

QString kPrintEpaonnistui(const QString& language)
{
    return localized::lookup("tulostusmoduli", "kPrintEpaonnistui", "Could not print to \"%1\".", language);
}

QString kPrintEpaonnistuiKoska(const QString& language)
{
    return localized::lookup("tulostusmoduli", "kPrintEpaonnistuiKoska", "Could not print to \"%1\": %2.", language);
}

int miinus(const QString& s)
{
    const double value = numbers::toReal(s);
    if (value > 99)
        return 6;
    if (value > 9)
        return 3;
    return 0;
}

} // namespace tulostusmoduli
