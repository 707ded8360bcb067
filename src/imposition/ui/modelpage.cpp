/*
 * Maps a model-page index (tab 0–4) of the main window to that page's controls through tables of
 * Window1 accessor pointers, and reads those controls into an imposition::Job. A tab outside 0–4
 * gives nullptr or an empty list instead of a control. Half-sheet controls exist only on the 8-
 * and 16-page tabs and are picked by switch rather than by table. job() and sheetRow() read the
 * current control values that the numbering functions take.
 */
#include "imposition/ui/modelpage.h"

#include "mainwindow/ui/window1.h"
#include "shell/numbers.h"

#include <array>
#include <iterator>
#include <span>

namespace modelpage {

namespace {

using PopupOf = PopupMenu* (Window1::*)() const;
using RadioOf = RadioButton* (Window1::*)() const;
using LabelOf = Label* (Window1::*)() const;

// One row per model page: the Window1 accessors that return that page's controls.
struct Page {
    PopupOf pageCount;
    PopupOf sheet;
    RadioOf perfectBound;
    RadioOf saddleStitched;
    // The span views one of the static arrays below, so it remains valid for the program's
    // lifetime.
    std::span<const LabelOf> labels; // label K at K - 1, one for each page of the model's sheet
};

using W = Window1;

constexpr LabelOf kLabels4[] = {&W::Sivu1_4, &W::Sivu2_4, &W::Sivu3_4, &W::Sivu4_4};
constexpr LabelOf kLabels8[]
    = {&W::Sivu1_8, &W::Sivu2_8, &W::Sivu3_8, &W::Sivu4_8, &W::Sivu5_8, &W::Sivu6_8, &W::Sivu7_8, &W::Sivu8_8};
constexpr LabelOf kLabels8Strip[] = {
    &W::Sivu1_8l, &W::Sivu2_8l, &W::Sivu3_8l, &W::Sivu4_8l, &W::Sivu5_8l, &W::Sivu6_8l, &W::Sivu7_8l, &W::Sivu8_8l};
constexpr LabelOf kLabels12[] = {&W::Sivu1_12, &W::Sivu2_12, &W::Sivu3_12, &W::Sivu4_12, &W::Sivu5_12, &W::Sivu6_12,
    &W::Sivu7_12, &W::Sivu8_12, &W::Sivu9_12, &W::Sivu10_12, &W::Sivu11_12, &W::Sivu12_12};
constexpr LabelOf kLabels16[] = {&W::Sivu1_16, &W::Sivu2_16, &W::Sivu3_16, &W::Sivu4_16, &W::Sivu5_16, &W::Sivu6_16,
    &W::Sivu7_16, &W::Sivu8_16, &W::Sivu9_16, &W::Sivu10_16, &W::Sivu11_16, &W::Sivu12_16, &W::Sivu13_16,
    &W::Sivu14_16, &W::Sivu15_16, &W::Sivu16_16};
constexpr LabelOf kHalfSheetLabels8[]
    = {&W::LisaArkkiSivu8_1, &W::LisaArkkiSivu8_2, &W::LisaArkkiSivu8_3, &W::LisaArkkiSivu8_4};
constexpr LabelOf kHalfSheetLabels16[] = {&W::LisaArkkiSivu16_1, &W::LisaArkkiSivu16_2, &W::LisaArkkiSivu16_3,
    &W::LisaArkkiSivu16_4, &W::LisaArkkiSivu16_5, &W::LisaArkkiSivu16_6, &W::LisaArkkiSivu16_7, &W::LisaArkkiSivu16_8};

// The label counts must equal the pages per sheet of each model (4, 8, 8, 12, 16). Each label K is
// written from index K - 1 of sheetPages.
static_assert(std::size(kLabels4) == 4 && std::size(kLabels8) == 8 && std::size(kLabels8Strip) == 8
    && std::size(kLabels12) == 12 && std::size(kLabels16) == 16);

const std::array<Page, imposition::kModelCount>& pages()
{
    // Rows are indexed by tab, so their order must follow the Model numbering.
    static const std::array<Page, imposition::kModelCount> table = {{
        {&W::sivumaara4, &W::arkki4, &W::SidontaPerakkain_4, &W::SidontaSisakkain_4, kLabels4},
        {&W::sivumaara8, &W::arkki8, &W::Sidontaperakkain_8, &W::Sidontasisakkain_8, kLabels8},
        {&W::sivumaara8l, &W::arkki8l, &W::Sidontaperakkain_8l, &W::Sidontasisakkain_8l, kLabels8Strip},
        {&W::Sivumaara12, &W::Arkki12, &W::Sidontaperakkain_12, &W::Sidontasisakkain_12, kLabels12},
        {&W::sivumaara16, &W::arkki16, &W::Sidontaperakkain_16, &W::Sidontasisakkain_16, kLabels16},
    }};
    return table;
}

const Page* page(int tab)
{
    // Unlike modelOfTab, this does not clamp: a tab of -1 or 5 gives nullptr, and every accessor
    // below then returns nullptr.
    return tab >= 0 && tab < imposition::kModelCount ? &pages()[tab] : nullptr;
}

QList<Label*> labelsOf(const Window1& window, std::span<const LabelOf> accessors)
{
    QList<Label*> labels;
    labels.reserve(qsizetype(accessors.size()));
    // Each accessor is called on the window, so the list holds label 1 first.
    for (const LabelOf label : accessors)
        labels.append((window.*label)());
    return labels;
}

} // namespace

PopupMenu* pageCountPopup(const Window1& window, int tab)
{
    const Page* p = page(tab);
    return p ? (window.*p->pageCount)() : nullptr;
}

PopupMenu* sheetPopup(const Window1& window, int tab)
{
    const Page* p = page(tab);
    return p ? (window.*p->sheet)() : nullptr;
}

RadioButton* perfectBoundRadio(const Window1& window, int tab)
{
    const Page* p = page(tab);
    return p ? (window.*p->perfectBound)() : nullptr;
}

RadioButton* saddleStitchedRadio(const Window1& window, int tab)
{
    const Page* p = page(tab);
    return p ? (window.*p->saddleStitched)() : nullptr;
}

TextField* startPageField(const Window1& window, int tab)
{
    // The starting-page field is reached by tab through the window's own indexed accessor, not
    // through the table.
    return page(tab) ? window.Aloitussivukentta(tab) : nullptr;
}

QList<Label*> pageLabels(const Window1& window, int tab)
{
    const Page* p = page(tab);
    return p ? labelsOf(window, p->labels) : QList<Label*>();
}

CheckBox* halfSheetCheckBox(const Window1& window, int tab)
{
    // Only the 8- and 16-page tabs have a half-sheet check box, matching the models whose
    // halfSheetPageCount is not zero.
    switch (tab) {
    case int(imposition::Model::Pages8): return window.CBextraPuoliarkki_8();
    case int(imposition::Model::Pages16): return window.CBextraPuoliarkki_16();
    default: return nullptr;
    }
}

RadioButton* halfSheetPlaceRadio(const Window1& window, int tab, int member)
{
    switch (tab) {
    // Member 0 is the FirstOrCover place and member 1 is LastOrInside.
    case int(imposition::Model::Pages8): return window.RBpuoliarkinpaikka_8(member);
    case int(imposition::Model::Pages16): return window.RBpuoliarkinpaikka_16(member);
    default: return nullptr;
    }
}

QList<Label*> halfSheetLabels(const Window1& window, int tab)
{
    switch (tab) {
    case int(imposition::Model::Pages8): return labelsOf(window, kHalfSheetLabels8);
    case int(imposition::Model::Pages16): return labelsOf(window, kHalfSheetLabels16);
    default: return {};
    }
}

imposition::Job job(const Window1& window, int tab)
{
    using namespace imposition;
    Job job;
    // The model is set before the check, so an out-of-range tab still yields the nearest model
    // with default settings.
    job.model = modelOfTab(tab);
    if (!page(tab))
        return job;
    const RadioButton* perfect = perfectBoundRadio(window, tab);
    // Only the perfect-bound radio is read; if it is off, the binding is taken as saddle stitched.
    job.binding = perfect->value() ? Binding::PerfectBound : Binding::SaddleStitched;
    // listIndex may be -1 when nothing is selected; fullSheetCount then counts it as row 0.
    job.pageCountRow = pageCountPopup(window, tab)->listIndex();
    // The raw real is stored as read; wholeStart drops any fraction and applies the bound later.
    job.startPage = numbers::toReal(startPageField(window, tab)->text());
    if (const CheckBox* box = halfSheetCheckBox(window, tab)) {
        job.halfSheet = box->value();
        // Only member 0 of the place radios is read; if it is off, the place is LastOrInside.
        job.halfSheetPlace = halfSheetPlaceRadio(window, tab, 0)->value() ? HalfSheetPlace::FirstOrCover
                                                                          : HalfSheetPlace::LastOrInside;
    }
    if (job.model == Model::Pages16)
        job.foldingMode = window.RBjarjestys(0)->value() ? FoldingMode::LowPageLip : FoldingMode::HighPageLip;
    return job;
}

int sheetRow(const Window1& window, int tab)
{
    const PopupMenu* sheet = sheetPopup(window, tab);
    // The -1 for an out-of-range tab is treated as row 0 by shownSheetRow.
    return sheet ? sheet->listIndex() : -1;
}

} // namespace modelpage
