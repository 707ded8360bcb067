// The numbering handlers of the main window's model pages: what a user sees
// after choosing a page count, a sheet, a binding, a starting page, the
// extra half sheet, the folding mode and the half sheet's shape.

#include "impositionwindow.h"
#include "shell/ui/pictures.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QSignalBlocker>
#include <gtest/gtest.h>

using namespace impositiontest;

namespace {

// Every test here starts and ends with uitest::closeAllWindows, so windows left over by one test
// do not reach the next.
class ImpositionWindow : public ::testing::Test {
protected:
    void SetUp() override { uitest::closeAllWindows(); }
    void TearDown() override { uitest::closeAllWindows(); }
};

// The number of model pages. The loops run tab over 0 to 4, and the reader test expects tab 5 and
// tab -1 to give no controls.
constexpr int kTabs = 5;

// Short forms for the page-count and sheet popups of the model page with index tab, the two popups
// nearly every test drives.
PopupMenu* pageCount(const Window1& w, int tab) { return modelpage::pageCountPopup(w, tab); }
PopupMenu* sheet(const Window1& w, int tab) { return modelpage::sheetPopup(w, tab); }

// ---- Page count, sheet, binding --------------------------------------------------

TEST_F(ImpositionWindow, ANewPageCountShowsSheetOneOfItsSheets)
{
    Window1 w;
    for (int tab = 0; tab < kTabs; ++tab) {
        SCOPED_TRACE(tab);
        // Row r of a page-count list means r + 1 sheets. Row 9 gives ten sheets, so sheet row 4
        // (sheet 5) can be chosen.
        pageCount(w, tab)->setListIndex(9);
        sheet(w, tab)->setListIndex(4);
        ASSERT_EQ(sheet(w, tab)->listIndex(), 4);
        // Fewer sheets, though sheet 5 still exists: back to sheet 1.
        pageCount(w, tab)->setListIndex(6);
        // Row 6 gives seven sheets. The sheet list is rebuilt as 1 to 7 and goes back to row 0,
        // although row 4 would still fit.
        EXPECT_EQ(rowTexts(sheet(w, tab)), run(1, 7));
        EXPECT_EQ(sheet(w, tab)->listIndex(), 0);
        // The labels are checked against imposition::sheetLabelTexts for the job read from the
        // page, so every tab is held to the same numbering rule without fixed numbers.
        EXPECT_EQ(pageTexts(w, tab), imposition::sheetLabelTexts(jobShown(w, tab), 0));
    }
    // As the user reads them: perfect bound sheet 1 carries the first pages.
    EXPECT_EQ(pageTexts(w, 3), run(1, 12));
    // The last row of the 4-page list: 50 sheets.
    pageCount(w, 0)->setListIndex(49);
    EXPECT_EQ(rowTexts(sheet(w, 0)), run(1, 50));
    // 496 pages on the 16-page model: 31 sheets.
    pageCount(w, 4)->setListIndex(30);
    // Row 30 means 31 sheets of 16 pages, and 31 × 16 = 496, the text the popup shows.
    EXPECT_EQ(pageCount(w, 4)->text(), "496");
    EXPECT_EQ(rowTexts(sheet(w, 4)), run(1, 31));
}

TEST_F(ImpositionWindow, SaddleStitchedSheetsCarryPagesFromTheFrontAndTheBack)
{
    Window1 w;
    // 16 pages, 32 pages, sheet 2: 9 to 16 and 17 to 24.
    w.Sidontasisakkain_16()->setValue(true);
    // Row 1 gives two sheets of 16, 32 pages. Nested, sheet 1 takes 1 to 8 and 25 to 32, which
    // leaves 9 to 16 and 17 to 24 for sheet 2; run(9, 24) lists them in label order.
    pageCount(w, 4)->setListIndex(1);
    sheet(w, 4)->setListIndex(1);
    EXPECT_EQ(pageTexts(w, 4), run(9, 24));
    // 4 pages, 12 pages, sheet 3: the middle pages.
    w.SidontaSisakkain_4()->setValue(true);
    // Row 2 gives three sheets of 4, 12 pages. Sheet 1 takes 1, 2, 11, 12, sheet 2 takes 3, 4, 9,
    // 10, and sheet 3 gets the rest, 5 to 8.
    pageCount(w, 0)->setListIndex(2);
    sheet(w, 0)->setListIndex(2);
    EXPECT_EQ(pageTexts(w, 0), run(5, 8));
}

TEST_F(ImpositionWindow, ABindingChangeKeepsTheSheetShownAndNumbersItAnew)
{
    Window1 w;
    // Both arrays are in tab order, so perfect[tab] and saddle[tab] are the radios of the page the
    // loop is on.
    RadioButton* perfect[] = {w.SidontaPerakkain_4(), w.Sidontaperakkain_8(), w.Sidontaperakkain_8l(),
        w.Sidontaperakkain_12(), w.Sidontaperakkain_16()};
    RadioButton* saddle[] = {w.SidontaSisakkain_4(), w.Sidontasisakkain_8(), w.Sidontasisakkain_8l(),
        w.Sidontasisakkain_12(), w.Sidontasisakkain_16()};
    for (int tab = 0; tab < kTabs; ++tab) {
        SCOPED_TRACE(tab);
        // Row 4 gives five sheets. Sheet row 2 is sheet 3, which each binding change must keep
        // while the labels are renumbered.
        pageCount(w, tab)->setListIndex(4);
        sheet(w, tab)->setListIndex(2);
        saddle[tab]->setValue(true);
        EXPECT_EQ(sheet(w, tab)->listIndex(), 2);
        EXPECT_EQ(pageCount(w, tab)->listIndex(), 4);
        EXPECT_EQ(pageTexts(w, tab), imposition::sheetLabelTexts(jobShown(w, tab), 2));
        perfect[tab]->setValue(true);
        EXPECT_EQ(sheet(w, tab)->listIndex(), 2);
        EXPECT_EQ(pageTexts(w, tab), imposition::sheetLabelTexts(jobShown(w, tab), 2));
    }
    // 4 pages, 20 pages, sheet 3: 9 to 12 perfect bound, 5, 6, 15, 16 saddle stitched.
    EXPECT_EQ(pageTexts(w, 0), run(9, 12));
    // Saddle stitched, 20 pages: sheet 1 takes 1, 2, 19, 20 and sheet 2 takes 3, 4, 17, 18, so
    // sheet 3 gets 5, 6, 15, 16. Perfect bound, sheet 3 held 2 × 4 + 1 to 12.
    w.SidontaSisakkain_4()->setValue(true);
    EXPECT_EQ(pageTexts(w, 0), (QStringList{"5", "6", "15", "16"}));
}

TEST_F(ImpositionWindow, ASheetRowPastThePageCountIsPulledBackToTheLastSheet)
{
    Window1 w;
    for (int tab = 0; tab < kTabs; ++tab) {
        SCOPED_TRACE(tab);
        // Ten sheets first, so the sheet list still has rows up to 9 when the page count later
        // drops silently.
        pageCount(w, tab)->setListIndex(9);
        // The page count drops to 4 sheets without its handler (as a
        // restored setting may), then sheet 8 is chosen.
        {
            // QSignalBlocker stops the popup's signals until the block ends, so its handler does
            // not rebuild the sheet list. Sheet row 7 is still there to be chosen, though only
            // four sheets remain.
            const QSignalBlocker quiet(pageCount(w, tab));
            pageCount(w, tab)->setListIndex(3);
        }
        sheet(w, tab)->setListIndex(7);
        // The sheet handler pulls row 7 back to row 3, the last of four sheets, and numbers that
        // sheet.
        EXPECT_EQ(sheet(w, tab)->listIndex(), 3);
        EXPECT_EQ(pageTexts(w, tab), imposition::sheetLabelTexts(jobShown(w, tab), 3));

        // The numbering itself pulls the sheet back too, here on a binding change.
        pageCount(w, tab)->setListIndex(9);
        sheet(w, tab)->setListIndex(7);
        {
            const QSignalBlocker quiet(pageCount(w, tab));
            pageCount(w, tab)->setListIndex(3);
        }
        // This time the page count drops after sheet 8 is chosen, so only the numbering run by the
        // binding change meets the sheet past the end and pulls it back to row 3.
        modelpage::saddleStitchedRadio(w, tab)->setValue(true);
        EXPECT_EQ(sheet(w, tab)->listIndex(), 3);
        EXPECT_EQ(pageTexts(w, tab), imposition::sheetLabelTexts(jobShown(w, tab), 3));
        // Back to perfect bound, so the check after the loop reads tab 2 perfect bound: sheet 4 of
        // 8-page sheets runs from 3 × 8 + 1 to 32.
        modelpage::perfectBoundRadio(w, tab)->setValue(true);
    }
    // 8 pages strip, sheet 4 of 4: 25 to 32.
    EXPECT_EQ(pageTexts(w, 2), run(25, 32));
}

// ---- Starting page -------------------------------------------------------------

class ImpositionActiveWindow : public ImpositionWindow {
protected:
    // The window is made on the heap and shown active because these tests need keyboard focus. An
    // ASSERT failing in SetUp skips the test body.
    void SetUp() override
    {
        ImpositionWindow::SetUp();
        w = new Window1;
        ASSERT_TRUE(showActive(w));
    }
    Window1* w = nullptr;
};

TEST_F(ImpositionActiveWindow, ReturnOrEnterInTheStartingPageFieldMakesItOddAndNumbersItsPage)
{
    struct Case {
        int tab;
        QString typed;
        Qt::Key key;
        QString shown;
        QStringList labels;
    };
    // An even page moves to the next odd one (12 to 13, 9998 to 9999), and 0004 becomes 5. An odd
    // page typed with zeros is left as typed (007), and an empty field becomes 1. The labels then
    // run for one sheet from that page, so 16 pages from 9999 reach 10014.
    const Case cases[] = {
        {0, "12", Qt::Key_Return, "13", run(13, 16)},
        {1, "0004", Qt::Key_Enter, "5", run(5, 12)},
        {2, "007", Qt::Key_Return, "007", run(7, 14)},
        {3, "", Qt::Key_Return, "1", run(1, 12)},
        {4, "9998", Qt::Key_Enter, "9999", run(9999, 10014)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // Selects the case's model page through sivurakennepopup before its field is used.
        w->sivurakennepopup()->setListIndex(c.tab);
        TextField* field = w->Aloitussivukentta(c.tab);
        field->setFocus();
        ASSERT_TRUE(field->hasFocus());
        field->setText(c.typed);
        // Typing alone numbers nothing.
        EXPECT_EQ(pageTexts(*w, c.tab), run(1, imposition::pagesPerSheet(imposition::Model(c.tab))));
        press(field, c.key, c.key == Qt::Key_Return ? QStringLiteral("\r") : QStringLiteral("\x03"));
        // The key also takes the focus from the field, the same as leaving it.
        EXPECT_FALSE(field->hasFocus());
        EXPECT_EQ(field->text(), c.shown);
        EXPECT_EQ(pageTexts(*w, c.tab), c.labels);
    }
}

TEST_F(ImpositionActiveWindow, LeavingTheStartingPageFieldNumbersTheHalfSheetToo)
{
    w->sivurakennepopup()->setListIndex(4);
    // The half sheet is on before the start page changes, so leaving the field must number both
    // the half sheet and the full sheet.
    w->CBextraPuoliarkki_16()->setValue(true);
    TextField* field = w->Aloitussivukentta(4);
    field->setFocus();
    field->setText(QStringLiteral("4"));
    w->sivumaara16()->setFocus(); // a click elsewhere
    // 4 becomes 5. The half sheet, placed first, takes 8 pages, 5 to 12, and full sheet 1 of 16
    // pages follows with 13 to 28.
    EXPECT_EQ(field->text(), "5");
    EXPECT_EQ(halfSheetTexts(*w, 4), run(5, 12));
    EXPECT_EQ(pageTexts(*w, 4), run(13, 28));
}

// ---- Extra half sheets -------------------------------------------------------------

TEST_F(ImpositionWindow, TheHalfSheetKeepsThePageCountRowAndRenumbersTheSheetShown)
{
    // shiftedSheet3 is sheet 3 when the half sheet comes first, and shown lists the controls the
    // box must show and hide.
    struct Case {
        int tab;
        QString plain, withHalfSheet; // texts of page-count row 5
        QStringList shiftedSheet3;    // perfect bound, half sheet first, sheet 3
        QStringList firstHalfSheet, lastHalfSheet;
        QList<Control*> shown;
    };
    Window1 w;
    // Row 5 is six sheets. 48 pages on the 8-page model plus a 4-page half sheet make 52, and 96
    // on the 16-page model plus 8 make 104. Placed first, the half sheet moves sheet 3 from 17–24
    // to 21–28, and from 33–48 to 41–56.
    const Case cases[] = {
        {1, "48", "52", run(21, 28), run(1, 4), run(49, 52), {w.GroupBox12(), w.Canvas14()}},
        {4, "96", "104", run(41, 56), run(1, 8), run(97, 104), {w.GroupBox13(), w.GroupBox14(), w.Canvas3()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        const int n = imposition::pagesPerSheet(imposition::Model(c.tab));
        CheckBox* box = modelpage::halfSheetCheckBox(w, c.tab);
        pageCount(w, c.tab)->setListIndex(5);
        sheet(w, c.tab)->setListIndex(2);
        // Sheet 3 without the half sheet covers pages 2n + 1 to 3n, which is 17 to 24 for n = 8.
        const QStringList unshifted = run(2 * n + 1, 3 * n);
        ASSERT_EQ(pageTexts(w, c.tab), unshifted);

        box->setValue(true);
        EXPECT_EQ(pageCount(w, c.tab)->listIndex(), 5);
        EXPECT_EQ(pageCount(w, c.tab)->text(), c.withHalfSheet);
        // The page-count list has 40 rows with the half sheet as well. Without it, the last
        // 16-page row is 40 × 16 = 640, as the end of the test checks.
        EXPECT_EQ(pageCount(w, c.tab)->listCount(), 40);
        EXPECT_EQ(sheet(w, c.tab)->listIndex(), 2);
        // The half sheet is not a row of the sheet list, which keeps its six full sheets.
        EXPECT_EQ(sheet(w, c.tab)->listCount(), 6);
        EXPECT_EQ(pageTexts(w, c.tab), c.shiftedSheet3);
        EXPECT_EQ(halfSheetTexts(w, c.tab), c.firstHalfSheet);
        for (const Control* control : c.shown)
            EXPECT_TRUE(control->visible()) << control->name().toStdString();
        EXPECT_EQ(modelpage::halfSheetPlaceRadio(w, c.tab, 0)->text(), "First");
        EXPECT_EQ(modelpage::halfSheetPlaceRadio(w, c.tab, 1)->text(), "Last");

        // Placed last, the full sheets keep their numbers.
        modelpage::halfSheetPlaceRadio(w, c.tab, 1)->setValue(true);
        EXPECT_EQ(sheet(w, c.tab)->listIndex(), 2);
        EXPECT_EQ(pageTexts(w, c.tab), unshifted);
        EXPECT_EQ(halfSheetTexts(w, c.tab), c.lastHalfSheet);

        // First again before the box is cleared, so the hidden half sheet is left holding
        // firstHalfSheet, the numbers checked once it is hidden.
        modelpage::halfSheetPlaceRadio(w, c.tab, 0)->setValue(true);
        box->setValue(false);
        EXPECT_EQ(pageCount(w, c.tab)->listIndex(), 5);
        EXPECT_EQ(pageCount(w, c.tab)->text(), c.plain);
        EXPECT_EQ(sheet(w, c.tab)->listIndex(), 2);
        EXPECT_EQ(pageTexts(w, c.tab), unshifted);
        for (const Control* control : c.shown)
            EXPECT_FALSE(control->visible()) << control->name().toStdString();
        // Hidden, it keeps its last numbers for the next time.
        EXPECT_EQ(halfSheetTexts(w, c.tab), c.firstHalfSheet);
    }
    // Without the half sheet the 16-page list now runs to "640".
    EXPECT_EQ(rowTexts(w.sivumaara16()).last(), "640");
}

TEST_F(ImpositionWindow, SaddleStitchedHalfSheetIsTheCoverOrTheInsideSheet)
{
    Window1 w;
    // 8 pages, 20 pages with the half sheet.
    w.Sidontasisakkain_8()->setValue(true);
    // Row 1 gives two sheets of 8, 16 pages, and the 4-page half sheet makes 20.
    w.sivumaara8()->setListIndex(1);
    w.CBextraPuoliarkki_8()->setValue(true);
    EXPECT_EQ(w.sivumaara8()->text(), "20");
    EXPECT_EQ(w.RBpuoliarkinpaikka_8(0)->text(), "Cover");
    EXPECT_EQ(w.RBpuoliarkinpaikka_8(1)->text(), "Inside Sheet");
    // As cover, the half sheet wraps the rest with 1, 2 and 19, 20, leaving 3 to 6 and 15 to 18
    // for full sheet 1.
    EXPECT_EQ(halfSheetTexts(w, 1), (QStringList{"1", "2", "19", "20"}));
    EXPECT_EQ(pageTexts(w, 1), (QStringList{"3", "4", "5", "6", "15", "16", "17", "18"}));
    w.RBpuoliarkinpaikka_8(1)->setValue(true);
    // As inside sheet, it sits in the middle of 1 to 20 and takes 9 to 12. Full sheet 1 becomes
    // the outer one, with 1 to 4 and 17 to 20.
    EXPECT_EQ(halfSheetTexts(w, 1), run(9, 12));
    EXPECT_EQ(pageTexts(w, 1), (QStringList{"1", "2", "3", "4", "17", "18", "19", "20"}));
    // The other binding recaptions the radios; the same member stays on.
    w.Sidontaperakkain_8()->setValue(true);
    EXPECT_EQ(w.RBpuoliarkinpaikka_8(1)->text(), "Last");
    EXPECT_TRUE(w.RBpuoliarkinpaikka_8(1)->value());
    // Perfect bound, the half sheet placed last takes the final 4 of 20 pages, 17 to 20.
    EXPECT_EQ(halfSheetTexts(w, 1), run(17, 20));

    // 16 pages, 32 + 8 pages, starting page 5.
    w.Aloitussivukentta(4)->setText(QStringLiteral("5"));
    // The starting page 5 was set without Return, so it counts only through the numbering that
    // this binding change runs.
    w.Sidontasisakkain_16()->setValue(true);
    w.sivumaara16()->setListIndex(1);
    w.CBextraPuoliarkki_16()->setValue(true);
    // 32 + 8 = 40 pages starting from 5 run to 44. As cover, the half sheet takes the outer pages,
    // 5 to 8 and 41 to 44.
    EXPECT_EQ(halfSheetTexts(w, 4), (QStringList{"5", "6", "7", "8", "41", "42", "43", "44"}));
    w.RBpuoliarkinpaikka_16(1)->setValue(true);
    // Inside, the 8 half-sheet pages sit in the middle of 5 to 44, which falls between 24 and 25,
    // so they take 21 to 28.
    EXPECT_EQ(halfSheetTexts(w, 4), run(21, 28));
}

TEST_F(ImpositionWindow, TheShapeMovesTheHalfSheetLabelsAndSwapsItsPicture)
{
    Window1 w;
    // The half sheet's labels on the 16-page model, with their places saved before any shape
    // change so they can be compared after going back.
    const QList<Label*> labels = modelpage::halfSheetLabels(w, 4);
    QList<QPoint> layout;
    for (const Label* label : labels)
        layout << QPoint(label->left(), label->top());
    w.CBextraPuoliarkki_16()->setValue(true);
    const QStringList numbers = halfSheetTexts(w, 4);

    w.RBextraMuoto(1)->setValue(true);
    // Shape 1 swaps Canvas3's backdrop and moves each label to imposition::halfSheetLabelPlace16.
    // That function counts labels from 1, hence k + 1.
    EXPECT_EQ(w.Canvas3()->backdrop(), puoli8sivuinen50Uusi());
    EXPECT_EQ(QPoint(labels[0]->left(), labels[0]->top()), QPoint(479, 600));
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(QPoint(labels[k]->left(), labels[k]->top()),
            imposition::halfSheetLabelPlace16(imposition::HalfSheetShape::WorkAndTumble, k + 1));
    // Moving the labels leaves their numbers as they were.
    EXPECT_EQ(halfSheetTexts(w, 4), numbers);

    w.RBextraMuoto(0)->setValue(true);
    EXPECT_EQ(w.Canvas3()->backdrop(), puoli8liuskaUusi());
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(QPoint(labels[k]->left(), labels[k]->top()), layout[k]);
    EXPECT_EQ(halfSheetTexts(w, 4), numbers);
}

// ---- Folding mode -----------------------------------------------------------------

TEST_F(ImpositionWindow, HighThenLowPageLipRestoresEveryLabelPlaceAndChangesNoText)
{
    Window1 w;
    // Row 3 and sheet row 2 select sheet 3 of four, so the labels hold numbers other than the
    // defaults.
    w.sivumaara16()->setListIndex(3);
    w.arkki16()->setListIndex(2);
    const QList<Label*> labels = modelpage::pageLabels(w, 4);
    QList<QPoint> layout;
    for (const Label* label : labels)
        layout << QPoint(label->left(), label->top());
    const QStringList numbers = pageTexts(w, 4);
    const QStringList otherPage = pageTexts(w, 3);

    // The reader test below reads mode 1 as the high page lip.
    w.RBjarjestys(1)->setValue(true);
    EXPECT_EQ(pageTexts(w, 4), numbers);
    // Rows trade places in pairs; columns stay.
    for (int k = 0; k < 16; ++k) {
        SCOPED_TRACE(k + 1);
        const QPoint low = layout[k];
        // The four label rows swap in pairs, 241 with 330 and 285 with 374, and each label keeps
        // its left.
        const int top = low.y() == 241 ? 330 : low.y() == 285 ? 374 : low.y() == 330 ? 241 : 285;
        EXPECT_EQ(QPoint(labels[k]->left(), labels[k]->top()), QPoint(low.x(), top));
    }
    // Side A reads 16 9 / 1 8 / 4 5 / 13 12 from the top.
    EXPECT_EQ(QPoint(w.Sivu16_16()->left(), w.Sivu16_16()->top()), QPoint(324, 241));
    EXPECT_EQ(QPoint(w.Sivu13_16()->left(), w.Sivu13_16()->top()), QPoint(324, 374));

    w.RBjarjestys(0)->setValue(true);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(QPoint(labels[k]->left(), labels[k]->top()), layout[k]);
    EXPECT_EQ(pageTexts(w, 4), numbers);
    // The folding mode belongs to the 16-page page only, so page 3's labels keep their texts.
    EXPECT_EQ(pageTexts(w, 3), otherPage);
    // The half sheet's labels do not move with the folding mode.
    EXPECT_EQ(QPoint(w.LisaArkkiSivu16_1()->left(), w.LisaArkkiSivu16_1()->top()), QPoint(574, 607));
}

// ---- The reader the printers use ---------------------------------------------------

TEST_F(ImpositionWindow, AModelPageReadsItsJobFromItsControls)
{
    Window1 w;
    w.Sidontasisakkain_16()->setValue(true);
    w.sivumaara16()->setListIndex(7);
    // Leading zeros are read away: 0021 gives start page 21.
    w.Aloitussivukentta(4)->setText(QStringLiteral("0021"));
    w.CBextraPuoliarkki_16()->setValue(true);
    w.RBpuoliarkinpaikka_16(1)->setValue(true);
    w.RBjarjestys(1)->setValue(true);
    const imposition::Job job = modelpage::job(w, 4);
    EXPECT_EQ(job.model, imposition::Model::Pages16);
    EXPECT_EQ(job.binding, imposition::Binding::SaddleStitched);
    EXPECT_EQ(job.pageCountRow, 7);
    EXPECT_EQ(job.startPage, 21);
    EXPECT_TRUE(job.halfSheet);
    EXPECT_EQ(job.halfSheetPlace, imposition::HalfSheetPlace::LastOrInside);
    EXPECT_EQ(job.foldingMode, imposition::FoldingMode::HighPageLip);

    // A page without a half sheet or folding mode reads only its own controls.
    w.CBextraPuoliarkki_8()->setValue(true);
    // The 8-page half-sheet box is on, but the strip page (tab 2) has no box of its own. Its job
    // therefore has no half sheet and keeps the low page lip.
    const imposition::Job strip = modelpage::job(w, 2);
    EXPECT_EQ(strip.model, imposition::Model::Pages8Strip);
    EXPECT_EQ(strip.binding, imposition::Binding::PerfectBound);
    EXPECT_FALSE(strip.halfSheet);
    EXPECT_EQ(strip.foldingMode, imposition::FoldingMode::LowPageLip);
    // Pages without such a control, and tabs out of range, give null or an empty list.
    EXPECT_EQ(modelpage::halfSheetCheckBox(w, 2), nullptr);
    EXPECT_TRUE(modelpage::halfSheetLabels(w, 2).isEmpty());
    EXPECT_EQ(modelpage::sheetPopup(w, 5), nullptr);
    EXPECT_TRUE(modelpage::pageLabels(w, -1).isEmpty());
}

} // namespace
