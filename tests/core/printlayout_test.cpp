// The pages of a printout worked out before drawing: the page-break rule,
// the extra half sheet after the sheets, the paper's printable foot, the
// left shift of the page numbers.

#include "printing/printlayout.h"

#include <gtest/gtest.h>

namespace {

using imposition::Model;
using printlayout::Page;

printlayout::PrintJob jobOf(Model model, int sheets, bool halfSheet = false)
{
    printlayout::PrintJob p;
    p.job.model = model;
    p.job.pageCountRow = std::max(sheets - 1, 0);
    p.job.halfSheet = halfSheet;
    p.sheets = sheets;
    p.halfSheet = halfSheet;
    p.halfSheetLabels = {"1", "2", "3", "4", "5", "6", "7", "8"};
    p.title = "Imposition model";
    p.sheetCaption = "Sheet # ";
    p.halfSheetCaption = "Extra Half Sheet";
    p.sideA = "A";
    p.sideB = "B";
    return p;
}

// Each page's blocks as their captions' baselines: "S1@166 S2@386 | H@..".
std::string blocksOf(const QList<Page>& pages)
{
    std::string out;
    for (const Page& page : pages) {
        if (!out.empty())
            out += " |";
        for (const printlayout::TextItem& t : page.texts) {
            if (t.x != printlayout::kCaptionX)
                continue;
            out += t.text.startsWith("Sheet") ? " S" + t.text.mid(8).toStdString() : std::string(" H");
            out += '@';
            out += std::to_string(t.y);
        }
    }
    return out;
}

TEST(PrintLayout, PagesBreakAfterABlockOnlyWhenSomethingFollows)
{
    struct Case {
        Model model;
        int sheets;
        bool halfSheet;
        double printableBottom;
        const char* blocks;
        double scale = 1;
    };
    const Case cases[] = {
        // Every model on A4 portrait: the design's page breaks.
        {Model::Pages4, 3, false, 842, " S1@166 S2@386 S3@606"},
        {Model::Pages4, 4, false, 842, " S1@166 S2@386 S3@606 | S4@116"},
        {Model::Pages8, 3, true, 842, " S1@117 S2@337 S3@557 | H@75"},
        {Model::Pages8, 0, true, 842, " H@125"},
        {Model::Pages8Strip, 3, false, 842, " S1@110 S2@410 | S3@90"},
        {Model::Pages12, 2, false, 842, " S1@155 S2@455"},
        {Model::Pages16, 3, false, 842, " S1@127 S2@362 S3@597"},
        {Model::Pages16, 2, true, 842, " S1@127 S2@362 H@589"},
        {Model::Pages16, 0, false, 842, ""},
        // The 4-page model has no half sheet to print.
        {Model::Pages4, 1, true, 842, " S1@166"},
        // A short paper: a sheet that would reach below its foot goes to the
        // next page; one that does not fit on a page of its own stays there.
        {Model::Pages4, 3, false, 595, " S1@166 S2@386 | S3@116"},
        {Model::Pages16, 3, true, 400, " S1@127 | S2@77 | S3@77 | H@69"},
        {Model::Pages12, 2, false, 100, " S1@155 | S2@105"},
        // Drawn scaled down, the page breaks follow the scaled heights: more
        // blocks fit under the limit and above the paper's foot.
        {Model::Pages16, 3, true, 842, " S1@127 S2@362 S3@597 H@824", 0.5},
        {Model::Pages12, 5, false, 842, " S1@155 S2@455 S3@755 | S4@105 S5@405", 0.7},
        {Model::Pages4, 4, false, 420, " S1@166 S2@386 | S3@116 S4@336", 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model " << int(c.model) << ", " << c.sheets << " sheets"
                                        << (c.halfSheet ? " and the half sheet" : "") << ", foot " << c.printableBottom
                                        << ", scale " << c.scale);
        const QList<Page> pages
            = printlayout::layOut(jobOf(c.model, c.sheets, c.halfSheet), c.printableBottom, c.scale);
        EXPECT_EQ(blocksOf(pages), c.blocks);
        // The title only on the first page.
        EXPECT_EQ(pages.first().texts.first(), (printlayout::TextItem{"Imposition model",
                                                   printlayout::layoutOf(c.model).titleX, 30, 16}));
    }
}

// A printout that reaches past the paper's printable right end is scaled
// down by one factor, from the paper's corner while its left end stays
// printable, else from its left end put at the printable left; one that fits
// is left as designed.
TEST(PrintLayout, APrintoutTooWideForThePaperIsScaledDownToFitIt)
{
    struct Case {
        double left, right, printableLeft, printableRight;
        printlayout::Fit fit;
    };
    const Case cases[] = {
        {30, 500, 0, 595, {1, 0}},       // A4
        {30, 595, 0, 595, {1, 0}},       // just fits
        {30, 500, 0, 420, {0.84, 0}},    // A5
        {30, 500, 12, 408, {0.816, 0}},  // A5 with a printer's margins
        {30, 500, 18, 265, {247.0 / 470, 18 - 30 * 247.0 / 470}},
        {30, 30, 0, 10, {1, 0}},         // nothing across to scale
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.left << "-" << c.right << " on " << c.printableLeft << "-" << c.printableRight);
        const printlayout::Fit fit = printlayout::fitToWidth(c.left, c.right, c.printableLeft, c.printableRight);
        EXPECT_NEAR(fit.scale, c.fit.scale, 1e-9);
        EXPECT_NEAR(fit.dx, c.fit.dx, 1e-9);
        // Both ends on the printable part of the paper.
        EXPECT_GE(c.left * fit.scale + fit.dx, c.printableLeft - 1e-9);
        if (c.right > c.left) {
            EXPECT_LE(c.right * fit.scale + fit.dx, std::max(c.printableRight, c.right) + 1e-9);
        }
    }
}

TEST(PrintLayout, FieldsAListLacksPrintNothing)
{
    printlayout::PrintJob p = jobOf(Model::Pages8, 0, true);
    p.halfSheetLabels = {"1", "", "3"};
    const QList<Page> pages = printlayout::layOut(p, 842);
    ASSERT_EQ(pages.size(), 1);
    const QList<printlayout::TextItem> expected = {{"Imposition model", 160, 30, 16}, {"A", 160, 80, 12},
        {"B", 320, 80, 12}, {"Extra Half Sheet", 30, 125, 12}, {"3", 342, 145, 12}, {"1", 192, 211, 12}};
    EXPECT_EQ(pages[0].texts, expected);
    EXPECT_EQ(pages[0].pictures, (QList<printlayout::PictureItem>{{"puoli4sivuinenUusi", 162, 90}}));
}

TEST(PrintLayout, NumbersMoveLeftByTheirDigits)
{
    const std::pair<const char*, int> cases[] = {{"7", 0}, {"9", 0}, {"10", 3}, {"12", 3}, {"99", 3}, {"100", 6},
        {"1000", 6}, {"12a", 3}, {"", 0}, {"a12", 0}, {"-50", 0}, {" 12", 3}, {"99.5", 6}};
    for (const auto& [text, shift] : cases)
        EXPECT_EQ(tulostusmoduli::miinus(QString::fromLatin1(text)), shift) << text;
}

} // namespace
