#pragma once

#include "imposition/imposition.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

// What a printout of an imposition model puts on its pages, worked out
// before anything is drawn: the title and side names, then for every sheet a
// block with its caption, its diagram pictures and the page number of every
// page position, then the extra half sheet's block when it is on, with the
// page breaks between them.
//
// Lengths are points (1/72 inch) from the paper's top-left corner, x to the
// right and y downwards. A text's place is the left end of its baseline, a
// picture's place its top-left corner; pictures are drawn at their natural
// size. Pure: the printer (printing/ui/tulostusmoduli.h) draws the pages.
namespace printlayout {

constexpr int kTitleY = 30;
constexpr int kSideNameY = 80;       // the side names under the title
constexpr int kCaptionX = 30;        // the caption of every block
constexpr int kPageBreakLimit = 620; // a block whose next top would pass this goes to the next page
constexpr int kLaterPageTop = 40;    // the top of the first block of every page after the first
constexpr int kTitleSize = 16;
constexpr int kTextSize = 12;
// A page number of five digits (a starting page of four digits and a long
// job give them) is too wide for its box at kTextSize: it prints at
// kLongNumberSize, kLongNumberShift left of its place.
constexpr int kLongNumberSize = 10;
constexpr int kLongNumberShift = 10;

// How a page number prints so that it stays within its box: how far left of
// its place it starts, and its size. Up to four digits at kTextSize, moved
// by tulostusmoduli::miinus; five at kLongNumberSize, kLongNumberShift left.
struct NumberLook {
    int shift;
    int size;
};
NumberLook numberLook(const QString& text);

// The `field`-th number of a block (1-based: the field of its page list, or
// the half sheet's label) stands at x, its baseline `dy` below the block's top.
struct NumberPlace {
    int field;
    int x;
    int dy;
};

// A diagram picture of a block, its top at the block's top.
struct PicturePlace {
    const char* name;
    int x;
};

// One block: a sheet, or the extra half sheet.
struct BlockLayout {
    QList<PicturePlace> pictures;
    int captionDy = 0;         // the caption's baseline below the top, at kCaptionX
    QList<NumberPlace> numbers;
    int depth = 0;             // the lowest printed point below the top (pictures, numbers, names)
};

// The layout of one model's printout.
struct ModelLayout {
    int titleX = 0;
    // The side names: once under the title at (x, kSideNameY), or, for a
    // model that names them with every sheet, at (x, top + y) of each sheet.
    bool sideNamesPerSheet = false;
    QPoint sideA;
    QPoint sideB;
    int firstTop = 0;          // the first sheet's top on the first page
    int step = 0;              // from one sheet's top to the next one's on the same page
    int reach = 0;             // a block at top y is followed by a page break when y + reach > kPageBreakLimit
    BlockLayout sheet;
    // The extra half sheet by its shape (imposition::HalfSheetShape); a
    // model whose half sheet has one shape lists one, a model without a
    // half sheet none.
    QList<BlockLayout> halfSheets;
};

const ModelLayout& layoutOf(imposition::Model model);

// Everything a printout reads from its model page, read before it starts.
struct PrintJob {
    imposition::Job job;            // the page lists of the sheets come from this
    int sheets = 0;                 // sheets to print: the page-count row + 1, 0 with no row chosen
    bool halfSheet = false;         // the extra half sheet is printed after the sheets
    imposition::HalfSheetShape halfSheetShape = imposition::HalfSheetShape::WorkAndTurn;
    QStringList halfSheetLabels;    // the half sheet's page labels as the window shows them, label K at K - 1
    QString title;
    QString sheetCaption;           // followed by the sheet's number
    QString halfSheetCaption;
    QString sideA;
    QString sideB;
};

struct TextItem {
    QString text;
    int x = 0;
    int y = 0;                      // baseline
    int size = kTextSize;
    friend bool operator==(const TextItem&, const TextItem&) = default;
};

struct PictureItem {
    QString name;
    int x = 0;
    int y = 0;
    friend bool operator==(const PictureItem&, const PictureItem&) = default;
};

struct Page {
    QList<PictureItem> pictures;    // drawn first: the numbers stand on their page cells
    QList<TextItem> texts;
};

// The pages of a printout. The first page carries the title (and the side
// names, unless the model names them per sheet). After a block a new page
// begins only when something follows it and the next top would pass
// kPageBreakLimit. A block that would reach below `printableBottom` (the
// lowest point the paper can be printed at) on a page that already holds a
// block begins a new page too; on a page of its own it stays where it is.
// Never ends with an empty page.
//
// The places are those of the design; a printout drawn scaled by `scale`
// (see Fit) breaks its pages on the scaled heights, so the limit and the
// printable foot stand where they do on the paper.
QList<Page> layOut(const PrintJob& job, double printableBottom, double scale = 1);

// How a printout is put on the paper: its places scaled by `scale` from the
// paper's top-left corner, then moved `dx` to the right.
struct Fit {
    double scale = 1;
    double dx = 0;
    friend bool operator==(const Fit&, const Fit&) = default;
};

// The fit of a printout whose texts and pictures reach across from `left` to
// `right` onto paper that can be printed from `printableLeft` to
// `printableRight`: as designed when its right end fits, else scaled down
// by one factor until it does, and moved right as far as its left end then
// needs.
Fit fitToWidth(double left, double right, double printableLeft, double printableRight);

} // namespace printlayout

// The module's text constants and its page-number shift.
namespace tulostusmoduli {

QString kPrintArkkiasemointimalli(const QString& language = QString()); // "Imposition model"
QString kPrintArkinnumero(const QString& language = QString());         // "Sheet # "
// The message of a print that could not be made; %1 names the printer or file.
QString kPrintEpaonnistui(const QString& language = QString());
// The same with its cause: %1 the printer or file, %2 why.
QString kPrintEpaonnistuiKoska(const QString& language = QString());

// How far a printed page number moves left so that its digits stand over the
// place: 6 when the number at the start of `s` is above 99, 3 when above 9,
// else 0 (also when `s` begins with no number).
int miinus(const QString& s);

} // namespace tulostusmoduli
