#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>

// Page numbering of the imposition models: which page of the booklet stands
// on every page position of a press sheet, for both bindings, any starting
// page, the extra half sheet of the 8- and 16-page models and the folding
// mode of the 16-page model.
//
// Pure arithmetic. The main window reads its controls into a Job, calls these
// functions and writes the results into its labels and pop-ups; the printers
// build their page lists (pagelists.h) from the same Job.
//
// Every function is total: any value of a Job (negative or huge rows,
// non-numeric or enormous starting pages, a model index out of range) gives
// a defined result without overflow.
namespace imposition {

// The imposition model, numbered as the model pages of the main window.
enum class Model { Pages4 = 0, Pages8 = 1, Pages8Strip = 2, Pages12 = 3, Pages16 = 4 };
constexpr int kModelCount = 5;

// The model of a model page index; an index out of range gives the nearest model.
Model modelOfTab(int tab);

enum class Binding {
    PerfectBound,   // "Perfect bound (One after another)": sheets follow one another
    SaddleStitched, // "Saddle stiched (Inside each other)": sheets nest, sheet 1 outermost
};

// The place radios of the extra half sheet. Member 0 reads "First" under
// perfect binding and "Cover" under saddle stitching, member 1 "Last" or
// "Inside Sheet".
enum class HalfSheetPlace { FirstOrCover, LastOrInside };

// The folding mode of the 16-page model (radio member 0 or 1).
enum class FoldingMode { LowPageLip, HighPageLip };

// The shape of the 16-page model's extra half sheet (radio member 0 or 1).
enum class HalfSheetShape { WorkAndTurn, WorkAndTumble };

// What one model page of the main window is set to.
struct Job {
    Model model = Model::Pages4;
    Binding binding = Binding::PerfectBound;
    // Selected row of the page-count pop-up: row i stands for i + 1 full
    // sheets, whatever the row's text. Held within the rows the pop-up can
    // have (a row of -1, no selection, counts as row 0).
    int pageCountRow = 0;
    // The starting page field read leniently (numbers::toReal). Pages are
    // whole numbers: a fraction is dropped (toward zero) and the value is
    // held within +-kStartPageLimit.
    double startPage = 1;
    // The extra half sheet check box; only the 8- and 16-page models have one.
    bool halfSheet = false;
    HalfSheetPlace halfSheetPlace = HalfSheetPlace::FirstOrCover;
    // Only the 16-page model folds either way.
    FoldingMode foldingMode = FoldingMode::LowPageLip;
};

// Starting pages are held within this magnitude, so every page number of
// every job stays exact in both real and 64-bit integer arithmetic.
constexpr double kStartPageLimit = 1e15;

// ---- The job's size -------------------------------------------------------

// Pages per full sheet: 4, 8, 8, 12, 16.
int pagesPerSheet(Model model);
// Pages of the model's extra half sheet: 4 on the 8-page model, 8 on the
// 16-page model, 0 on the others.
int halfSheetPageCount(Model model);
// True when the job's model has an extra half sheet and it is switched on.
bool hasHalfSheet(const Job& job);

// Rows of the page-count pop-up as the program builds them: 50 on the
// 4-page model, 40 on the others.
int pageCountRowCount(Model model);
// Their texts: row i reads the job's total page count for i + 1 full sheets,
// the half sheet's pages included when withHalfSheet is true (only the 8- and
// 16-page models have one): "4" .. "200"; "8" .. "320" or "12" .. "324";
// "8" .. "320"; "12" .. "480"; "16" .. "640" or "24" .. "648".
QStringList pageCountRowTexts(Model model, bool withHalfSheet);
// The rows a new main window starts with: as above without the half sheet,
// but the 16-page list holds only 31 rows ("16" .. "496") until the first
// rebuild.
QStringList initialPageCountRowTexts(Model model);

// Full sheets of the job (the page-count row + 1, the row held within the
// model's rows).
int fullSheetCount(const Job& job);
// The rows of the sheet pop-up: "1" up to the number of full sheets.
QStringList sheetRowTexts(const Job& job);
// The sheet row that is numbered for a selected sheet row: a row past the
// last sheet is pulled back to the last sheet, a row below 0 counts as 0.
int shownSheetRow(const Job& job, int sheetRow);

// The job's total page count: full sheets times pages per sheet, plus the
// half sheet's pages while it is on (the selected page-count row's text).
std::int64_t totalPageCount(const Job& job);
// The starting page as a whole number (see Job::startPage).
std::int64_t firstPage(const Job& job);
// The job's last page: firstPage + totalPageCount - 1.
std::int64_t lastPage(const Job& job);

// ---- Numbering of the diagram labels --------------------------------------

// The page number of every page label of a full sheet, label K (1 .. N) at
// index K - 1; label K carries the K-th lowest page of the sheet. The sheet
// row is first passed through shownSheetRow. Perfect binding is computed in
// 64-bit integers, saddle stitching in reals; every number is whole.
QList<std::int64_t> sheetPages(const Job& job, int sheetRow);
// The same as label texts: plain decimal digits, a minus sign when negative.
QStringList sheetLabelTexts(const Job& job, int sheetRow);

// The pages of the extra half sheet, its label K (1 .. 4 or 1 .. 8) at index
// K - 1; empty when the job has no half sheet on. Where it stands follows the
// binding and the place: first / last in perfect binding, cover (outermost)
// or inside sheet (innermost) in saddle stitching.
QList<std::int64_t> halfSheetPages(const Job& job);
QStringList halfSheetLabelTexts(const Job& job);

// The captions of place radio members 0 and 1 for a binding: "First" and
// "Last" when perfect bound, "Cover" and "Inside Sheet" when saddle stitched
// (in the user's language).
std::pair<QString, QString> halfSheetPlaceCaptions(Binding binding);

// A page number as the labels and lists show it.
QString pageText(std::int64_t page);

// ---- Starting page field ---------------------------------------------------

// The field's text after it loses the focus: an even whole number (0 and an
// empty or non-numeric text included) is raised to the next odd number and
// written as plain digits; any other text is returned exactly as typed.
QString oddStartPageText(const QString& text);

// ---- Places of the labels -------------------------------------------------

// Where page label K stands on the diagram of its model: side 0 is side A
// (the left diagram), side 1 side B; rows counted from the top, columns from
// the left, both from 0. The two pages of a leaf stand at the same row and
// mirrored columns of the two sides. The folding mode moves only the
// 16-page model's labels. A label out of range gives {-1, -1, -1}.
struct LabelCell {
    int side = -1;
    int row = -1;
    int column = -1;
    friend bool operator==(const LabelCell&, const LabelCell&) = default;
};
LabelCell labelCell(Model model, FoldingMode mode, int label);
int diagramRows(Model model);
int diagramColumns(Model model);

// The place (x = Left, y = Top, in the window's layout coordinates) of the
// 16-page label K (1 .. 16) in a folding mode; (0, 0) for a label out of range.
QPoint labelPlace16(FoldingMode mode, int label);
// The place (x = Left, y = Top) of the 16-page extra half sheet's label K
// (1 .. 8) for a shape; (0, 0) for a label out of range.
QPoint halfSheetLabelPlace16(HalfSheetShape shape, int label);

// The page label K shown at each printed page position j = 1 .. N of the
// model (at index j - 1): the order of a SheetPageList.
QList<int> printOrder(Model model, FoldingMode mode);

} // namespace imposition
