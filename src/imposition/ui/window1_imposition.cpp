// The main window's page numbering: the handlers of the page-count, sheet,
// binding and starting-page controls of every model page, the extra half
// sheets, the 16-page folding mode and half-sheet shape, and the numbering
// methods that write the page labels.
//
// The handlers are thin: they read a model page's controls into an
// imposition::Job (modelpage::job), ask the numbering (imposition.h) for the
// texts and places, and write them into the labels, pop-ups and captions.
//
// How the chains end. Selecting a pop-up row in code runs its Change handler
// at once, so one user action can run a few handlers in turn:
// - a new page count refills the sheet pop-up and selects sheet 1, which runs
//   the sheet handler once (it numbers sheet 1; the page-count handler then
//   numbers it again, with the same result);
// - a sheet row past the job's last sheet is pulled back to the last sheet,
//   which runs the sheet handler once more; that run finds the row in range;
// - the half-sheet displays rewrite the rows of the page-count pop-up and
//   select the same row again without running its handler: the number of
//   full sheets is the same, so nothing is to be renumbered, the sheet shown
//   stays, and the page-count handler (which calls the display) cannot start
//   itself again.
// So every user action runs at most two bound handlers (Return in the
// starting page field: its KeyDown, then its LostFocus) and numbers a page
// at most three times (a new page count on the 8- or 16-page model: the
// sheet handler, the page-count handler, the half-sheet display).

#include "mainwindow/ui/window1.h"

#include "imposition/imposition.h"
#include "imposition/ui/modelpage.h"
#include "shell/ui/pictures.h"

#include <QSignalBlocker>
#include <array>
#include <initializer_list>

namespace {

using imposition::Binding;
using imposition::Model;

constexpr int kTab8 = int(Model::Pages8);
constexpr int kTab16 = int(Model::Pages16);

using Computation = void (Window1::*)();

// The numbering computations of every model page: perfect bound, saddle stitched.
constexpr std::array<std::array<Computation, 2>, imposition::kModelCount> kComputations = {{
    {&Window1::neliperakkain, &Window1::nelisisakkain},
    {&Window1::kasiarkki, &Window1::kasiarkkisisakkain},
    {&Window1::kasiperakkain, &Window1::kasiliuskasisakkain},
    {&Window1::kakstoistaperakkain, &Window1::kakstoistasisakkain},
    {&Window1::kuustoistperakkain, &Window1::kuustoistsisakkain},
}};

// A sheet row past the job's last sheet comes back to the last sheet, and
// no row at all to sheet 1; selecting it runs the sheet handler, which
// numbers that sheet. Returns the row to number.
int pullBackSheet(Window1& w, int tab)
{
    const imposition::Job job = modelpage::job(w, tab);
    PopupMenu* sheet = modelpage::sheetPopup(w, tab);
    const int row = sheet->listIndex();
    const int shown = imposition::shownSheetRow(job, row);
    if (shown != row)
        sheet->setListIndex(shown);
    return shown;
}

void writeTexts(const QList<Label*>& labels, const QStringList& texts)
{
    for (int k = 0; k < labels.size(); ++k)
        labels[k]->setText(texts.value(k));
}

// Writes the page numbers of the selected sheet of a model page into its
// labels, for the given binding.
void numberSheet(Window1& w, int tab, Binding binding)
{
    const int row = pullBackSheet(w, tab);
    imposition::Job job = modelpage::job(w, tab);
    job.binding = binding;
    writeTexts(modelpage::pageLabels(w, tab), imposition::sheetLabelTexts(job, row));
}

// Runs the model page's computation for the binding its radios show.
void numberByBinding(Window1& w, int tab)
{
    const bool perfect = modelpage::perfectBoundRadio(w, tab)->value();
    (w.*kComputations[tab][perfect ? 0 : 1])();
}

// The first steps of a new page count: the sheet pop-up gets one row per
// full sheet and shows sheet 1 (selecting it runs the sheet handler).
void refillSheets(Window1& w, int tab)
{
    const imposition::Job job = modelpage::job(w, tab);
    PopupMenu* sheet = modelpage::sheetPopup(w, tab);
    sheet->removeAllRows();
    sheet->addRows(imposition::sheetRowTexts(job));
    sheet->setListIndex(0);
}

// Gives the page-count pop-up the rows of a job with or without the half
// sheet and selects the row that was selected: the same number of full
// sheets, its text now counting the half sheet's pages or not. Runs no
// handler (see the top of the file).
void rewritePageCountRows(Window1& w, int tab, bool withHalfSheet)
{
    PopupMenu* pageCount = modelpage::pageCountPopup(w, tab);
    const int row = pageCount->listIndex();
    const QSignalBlocker quiet(pageCount);
    pageCount->removeAllRows();
    pageCount->addRows(imposition::pageCountRowTexts(imposition::modelOfTab(tab), withHalfSheet));
    pageCount->setListIndex(row);
}

// The half sheet's place captions and page numbers, for the binding and
// place its page shows.
void numberHalfSheet(Window1& w, int tab)
{
    imposition::Job job = modelpage::job(w, tab);
    job.halfSheet = true;
    const auto [first, second] = imposition::halfSheetPlaceCaptions(job.binding);
    modelpage::halfSheetPlaceRadio(w, tab, 0)->setText(first);
    modelpage::halfSheetPlaceRadio(w, tab, 1)->setText(second);
    writeTexts(modelpage::halfSheetLabels(w, tab), imposition::halfSheetLabelTexts(job));
}

// Shows or hides the half sheet's controls, in the order given.
void showControls(std::initializer_list<QWidget*> controls, bool show)
{
    for (QWidget* control : controls)
        control->setVisible(show);
}

} // namespace

// ---- Page-count pop-ups ---------------------------------------------------------

void Window1::sivumaara4_Change()
{
    refillSheets(*this, 0);
    numberByBinding(*this, 0);
}

void Window1::sivumaara8_Change()
{
    refillSheets(*this, kTab8);
    numberByBinding(*this, kTab8);
    naytaKasinLisaArkki(CBextraPuoliarkki_8()->value());
}

void Window1::sivumaara8l_Change()
{
    refillSheets(*this, 2);
    numberByBinding(*this, 2);
}

void Window1::Sivumaara12_Change()
{
    refillSheets(*this, 3);
    numberByBinding(*this, 3);
}

void Window1::sivumaara16_Change()
{
    refillSheets(*this, kTab16);
    numberByBinding(*this, kTab16);
    nayta16LisaArkki(CBextraPuoliarkki_16()->value());
}

// ---- Sheet pop-ups -----------------------------------------------------------------

void Window1::arkki4_Change()
{
    pullBackSheet(*this, 0);
    numberByBinding(*this, 0);
}

void Window1::arkki8_Change()
{
    pullBackSheet(*this, kTab8);
    numberByBinding(*this, kTab8);
}

void Window1::arkki8l_Change()
{
    pullBackSheet(*this, 2);
    numberByBinding(*this, 2);
}

void Window1::Arkki12_Change()
{
    pullBackSheet(*this, 3);
    numberByBinding(*this, 3);
}

void Window1::arkki16_Change()
{
    pullBackSheet(*this, kTab16);
    numberByBinding(*this, kTab16);
}

// ---- Binding radios: the sheet shown stays and is numbered for the new binding ----

void Window1::SidontaPerakkain_4_Action()
{
    neliperakkain();
}

void Window1::SidontaSisakkain_4_Action()
{
    nelisisakkain();
}

void Window1::Sidontaperakkain_8_Action()
{
    kasiarkki();
    naytaKasinLisaArkki(CBextraPuoliarkki_8()->value());
}

void Window1::Sidontasisakkain_8_Action()
{
    kasiarkkisisakkain();
    naytaKasinLisaArkki(CBextraPuoliarkki_8()->value());
}

void Window1::Sidontaperakkain_8l_Action()
{
    kasiperakkain();
}

void Window1::Sidontasisakkain_8l_Action()
{
    kasiliuskasisakkain();
}

void Window1::Sidontaperakkain_12_Action()
{
    kakstoistaperakkain();
}

void Window1::Sidontasisakkain_12_Action()
{
    kakstoistasisakkain();
}

void Window1::Sidontaperakkain_16_Action()
{
    kuustoistperakkain();
    nayta16LisaArkki(CBextraPuoliarkki_16()->value());
}

void Window1::Sidontasisakkain_16_Action()
{
    kuustoistsisakkain();
    nayta16LisaArkki(CBextraPuoliarkki_16()->value());
}

// ---- Starting page fields --------------------------------------------------------

// The starting page takes at most four digits and starts at page 1.
void Window1::Aloitussivukentta_Open(int index)
{
    TextField* field = Aloitussivukentta(index);
    field->setMask(QStringLiteral("9999"));
    field->setText(QStringLiteral("1"));
}

// Return or Enter leaves the field, as a click elsewhere would: the focus
// goes to the window itself and the field's LostFocus numbers its page.
bool Window1::Aloitussivukentta_KeyDown(int, const QString& key)
{
    if (key == QChar(13) || key == QChar(3))
        setFocus(Qt::OtherFocusReason);
    return false;
}

// Leaving the field makes the starting page odd (a left-hand page cannot
// start a booklet) and numbers the field's own model page.
void Window1::Aloitussivukentta_LostFocus(int index)
{
    TextField* field = modelpage::startPageField(*this, index);
    if (!field)
        return;
    const QString odd = imposition::oddStartPageText(field->text());
    if (odd != field->text())
        field->setText(odd);
    numberByBinding(*this, index);
    if (index == kTab8)
        naytaKasinLisaArkki(CBextraPuoliarkki_8()->value());
    else if (index == kTab16)
        nayta16LisaArkki(CBextraPuoliarkki_16()->value());
}

// ---- Extra half sheets -----------------------------------------------------------
// Switching the half sheet on or off, or moving it, shifts the pages of the
// full sheets too: the sheet shown is numbered again at once.

void Window1::CBextraPuoliarkki_8_Action()
{
    numberByBinding(*this, kTab8);
    naytaKasinLisaArkki(CBextraPuoliarkki_8()->value());
}

void Window1::RBpuoliarkinpaikka_8_Action(int)
{
    numberByBinding(*this, kTab8);
    naytaKasinLisaArkki(CBextraPuoliarkki_8()->value());
}

void Window1::CBextraPuoliarkki_16_Action()
{
    numberByBinding(*this, kTab16);
    nayta16LisaArkki(CBextraPuoliarkki_16()->value());
}

void Window1::RBpuoliarkinpaikka_16_Action(int)
{
    numberByBinding(*this, kTab16);
    nayta16LisaArkki(CBextraPuoliarkki_16()->value());
}

void Window1::naytaKasinLisaArkki(bool show)
{
    if (show) {
        numberHalfSheet(*this, kTab8);
        rewritePageCountRows(*this, kTab8, true);
        showControls({GroupBox12(), Canvas14()}, true);
    } else {
        showControls({GroupBox12(), Canvas14()}, false);
        rewritePageCountRows(*this, kTab8, false);
    }
}

void Window1::nayta16LisaArkki(bool show)
{
    if (show) {
        numberHalfSheet(*this, kTab16);
        rewritePageCountRows(*this, kTab16, true);
        showControls({GroupBox13(), GroupBox14(), Canvas3()}, true);
    } else {
        showControls({GroupBox13(), GroupBox14(), Canvas3()}, false);
        rewritePageCountRows(*this, kTab16, false);
    }
}

// The shape of the 16-page half sheet: its picture and where its page
// numbers stand on it. The numbers stay.
void Window1::RBextraMuoto_Action(int)
{
    aseta16extraArkinNumerotKohdalleen();
}

void Window1::aseta16extraArkinNumerotKohdalleen()
{
    using imposition::HalfSheetShape;
    const HalfSheetShape shape = RBextraMuoto(0)->value() ? HalfSheetShape::WorkAndTurn : HalfSheetShape::WorkAndTumble;
    Canvas3()->setBackdrop(shape == HalfSheetShape::WorkAndTurn ? puoli8liuskaUusi() : puoli8sivuinen50Uusi());
    const QList<Label*> labels = modelpage::halfSheetLabels(*this, kTab16);
    for (int k = 0; k < labels.size(); ++k) {
        const QPoint place = imposition::halfSheetLabelPlace16(shape, k + 1);
        labels[k]->setTop(place.y());
        labels[k]->setLeft(place.x());
    }
}

// ---- Folding mode of the 16-page model -------------------------------------------
// Low or high page lip moves the 16 page labels; their numbers stay.

void Window1::RBjarjestys_Action(int)
{
    muutaS16jarjestys();
}

void Window1::muutaS16jarjestys()
{
    using imposition::FoldingMode;
    const FoldingMode mode = RBjarjestys(0)->value() ? FoldingMode::LowPageLip : FoldingMode::HighPageLip;
    const QList<Label*> labels = modelpage::pageLabels(*this, kTab16);
    for (int k = 0; k < labels.size(); ++k) {
        const QPoint place = imposition::labelPlace16(mode, k + 1);
        labels[k]->setTop(place.y());
        labels[k]->setLeft(place.x());
    }
}

// ---- The numbering computations ------------------------------------------------

void Window1::neliperakkain()
{
    numberSheet(*this, 0, Binding::PerfectBound);
}

void Window1::nelisisakkain()
{
    numberSheet(*this, 0, Binding::SaddleStitched);
}

void Window1::kasiarkki()
{
    numberSheet(*this, kTab8, Binding::PerfectBound);
}

void Window1::kasiarkkisisakkain()
{
    numberSheet(*this, kTab8, Binding::SaddleStitched);
}

void Window1::kasiperakkain()
{
    numberSheet(*this, 2, Binding::PerfectBound);
}

void Window1::kasiliuskasisakkain()
{
    numberSheet(*this, 2, Binding::SaddleStitched);
}

void Window1::kakstoistaperakkain()
{
    numberSheet(*this, 3, Binding::PerfectBound);
}

void Window1::kakstoistasisakkain()
{
    numberSheet(*this, 3, Binding::SaddleStitched);
}

void Window1::kuustoistperakkain()
{
    numberSheet(*this, kTab16, Binding::PerfectBound);
}

void Window1::kuustoistsisakkain()
{
    numberSheet(*this, kTab16, Binding::SaddleStitched);
}
