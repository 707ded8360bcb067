// Printing the imposition of every sheet: each printer prints to a PDF file
// through the recording desktop, and the file is read back with poppler's
// pdfinfo and pdftotext -bbox. Places are checked against the figures of the
// printout's design (points from the paper's top-left corner, text baselines).

#include "impositionwindow.h"
#include "printing/printlayout.h"
#include "printing/ui/tulostusmoduli.h"
#include "qstringprinter.h"
#include "shell/ui/app.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <map>

namespace {

using namespace impositiontest;

// ---- Reading a printed PDF back ---------------------------------------------------

struct Word {
    QString text;
    double x = 0;
    double baseline = 0;
    double bottom = 0; // lowest point of the word's box
};

struct PrintedPdf {
    int pageCount = -1;
    QString title;
    QSizeF pageSize;
    QList<QList<Word>> pages;
};

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The share of a word box's height below the baseline: the font's descent
// over its ascent plus descent (Nimbus Sans, the "Helvetica" of the print).
constexpr double kDescentShare = 0.299 / 1.374;

PrintedPdf readPdf(const QString& path)
{
    PrintedPdf pdf;
    const QString info = run(QStringLiteral("pdfinfo"), {path});
    const auto pages = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption)
                           .match(info);
    if (pages.hasMatch())
        pdf.pageCount = pages.captured(1).toInt();
    const auto title = QRegularExpression(QStringLiteral("^Title:\\s+(.*)$"), QRegularExpression::MultilineOption)
                           .match(info);
    pdf.title = title.captured(1).trimmed();
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([\\d.]+) x ([\\d.]+) pts"),
        QRegularExpression::MultilineOption)
                          .match(info);
    pdf.pageSize = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());

    const QString html = run(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    const QStringList pageTexts = html.split(QStringLiteral("<page "));
    for (int p = 1; p < pageTexts.size(); ++p) {
        QList<Word> words;
        for (auto it = word.globalMatch(pageTexts[p]); it.hasNext();) {
            const auto m = it.next();
            const double top = m.captured(2).toDouble();
            const double bottom = m.captured(4).toDouble();
            words.append({m.captured(5), m.captured(1).toDouble(), bottom - (bottom - top) * kDescentShare, bottom});
        }
        pdf.pages.append(words);
    }
    return pdf;
}

// Where a phrase of words on one baseline stands on a page: the start of
// its first word, every time it stands there.
QList<QPointF> findAll(const QList<Word>& words, const QString& phrase)
{
    const QStringList parts = phrase.split(QLatin1Char(' '));
    QList<QPointF> found;
    for (int i = 0; i + parts.size() <= words.size(); ++i) {
        bool match = true;
        for (int k = 0; k < parts.size() && match; ++k)
            match = words[i + k].text == parts[k] && std::abs(words[i + k].baseline - words[i].baseline) < 0.5;
        if (match)
            found.append(QPointF(words[i].x, words[i].baseline));
    }
    return found;
}

// Whether a phrase stands once on the page, its first word's baseline
// beginning within a point of `at`.
bool standsOnceAt(const QList<Word>& words, const QString& phrase, QPointF at)
{
    const QList<QPointF> found = findAll(words, phrase);
    return found.size() == 1 && std::abs(found[0].x() - at.x()) <= 1 && std::abs(found[0].y() - at.y()) <= 1;
}

int countOf(const PrintedPdf& pdf, const QString& phrase)
{
    int n = 0;
    for (const QList<Word>& page : pdf.pages)
        n += findAll(page, phrase).size();
    return n;
}

// The page numbers (words right of the captions and side names) on each
// baseline, left to right, rows joined by " / ".
QString rows(const QList<Word>& words, int top, const QList<int>& dys)
{
    QStringList out;
    for (const int dy : dys) {
        QList<Word> row;
        for (const Word& w : words) {
            if (w.x >= 95 && std::abs(w.baseline - (top + dy)) < 1)
                row.append(w);
        }
        std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
        QStringList texts;
        for (const Word& w : row)
            texts << w.text;
        out << texts.join(QLatin1Char(' '));
    }
    return out.join(QStringLiteral(" / "));
}

// The page numbers of a block, sorted as numbers.
QStringList numbersOf(const QList<Word>& words, int top, const QList<int>& dys)
{
    QStringList out;
    for (const Word& w : words) {
        if (w.x >= 95 && w.baseline > top + dys.first() - 1 && w.baseline < top + dys.last() + 1)
            out << w.text;
    }
    std::sort(out.begin(), out.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    return out;
}

QStringList sortedNumbers(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
    return texts;
}

// ---- The printout's design, per model -----------------------------------------------

struct Design {
    int titleX;
    int sideAX;
    int sideBX;
    int captionDy;
    QList<int> rowDys;  // the number rows' baselines below a block's top
    QList<int> columns; // where a one-digit number of each column begins
};

const Design kDesigns[] = {
    {170, 170, 310, 76, {76, 166}, {140, 375}},
    {160, 160, 320, 27, {35, 185}, {148, 216, 318, 386}},
    {140, 50, 50, 50, {50, 250}, {165, 255, 345, 435}},
    {149, 149, 309, 65, {90, 128, 268}, {149, 216, 309, 376}},
    {120, 120, 304, 37, {37, 82, 127, 172}, {120, 212, 304, 396}},
};

// The half sheets: 8 pages; 16 pages work and turn; 16 pages work and tumble.
const Design kHalfSheet8 = {0, 0, 0, 35, {55, 121}, {192, 342}};
const Design kHalfSheetTurn = {0, 0, 0, 29, {29, 130}, {193, 237, 281, 326}};
const Design kHalfSheetTumble = {0, 0, 0, 27, {27, 121}, {189, 232, 287, 331}};

// Numbers of two digits begin 3 points left of their column, of three and
// more 6 points left.
int leftShift(const QString& number)
{
    const qlonglong value = number.toLongLong();
    return value > 99 ? 6 : value > 9 ? 3 : 0;
}

// The numbers of a block that do not begin where their column and digits
// put them ("12 at 140, 52"); empty when every row fills its columns.
QStringList misplaced(const QList<Word>& words, int top, const Design& design)
{
    QStringList out;
    for (const int dy : design.rowDys) {
        QList<Word> row;
        for (const Word& w : words) {
            if (w.x >= 95 && std::abs(w.baseline - (top + dy)) < 1)
                row.append(w);
        }
        std::sort(row.begin(), row.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
        for (int i = 0; i < row.size(); ++i) {
            const int expected = design.columns.value(i, -100) - leftShift(row[i].text);
            if (row.size() != design.columns.size() || std::abs(row[i].x - expected) > 1)
                out << QStringLiteral("%1 at %2, %3").arg(row[i].text).arg(row[i].x).arg(row[i].baseline);
        }
    }
    return out;
}

using Printer = void (*)(bool, Window1*);
const Printer kPrinters[] = {tulostusmoduli::nelisivuinenTulostimelle, tulostusmoduli::kasisivuinenTulostimelle,
    tulostusmoduli::kasiLiuskaTulostimelle, tulostusmoduli::kakstoistasivuinenTulostimelle,
    tulostusmoduli::PkuustoistaTulostimelle};

class Printing : public uitest::FreshRunTest {
protected:
    void SetUp() override
    {
        FreshRunTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        desktop.onPageSetup = [](QPrinter&) { return true; };
        desktop.onPrintDialog = [this](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath());
            printer.setPageSize(QPageSize(paper));
            printer.setPageOrientation(orientation);
            docName = printer.docName();
            return true;
        };
    }

    QString pdfPath() const { return dir.filePath(QStringLiteral("print.pdf")); }

    // Prints model page `tab` of `w` through its printer and reads the file back.
    PrintedPdf print(Window1& w, int tab)
    {
        QFile::remove(pdfPath());
        kPrinters[tab](true, &w);
        return readPdf(pdfPath());
    }

    QTemporaryDir dir;
    uitest::RecordingDesktop desktop;
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QString docName;
};

// ---- The printouts of every model -----------------------------------------------------------

// A block expected on the printout: a sheet ("Sheet # 3") or the half sheet
// ("Extra Half Sheet"), the page it is on (from 0), its top, and, when given,
// its numbers row by row as a reader of the printout reads them.
struct Block {
    const char* caption;
    int page;
    int top;
    const char* rows = nullptr;
};

struct Case {
    const char* name;
    PageSetting setup;
    int pages;
    QList<Block> blocks; // every block of the printout, in order
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

const Case kCases[] = {
    {"4 pages, 12 pages on one sheet of paper", {0, false, 2}, 1,
        {{"Sheet # 1", 0, 90, "4 3 / 1 2"}, {"Sheet # 2", 0, 310, "8 7 / 5 6"}, {"Sheet # 3", 0, 530, "12 11 / 9 10"}}},
    {"4 pages, 16 pages: sheet 4 on page 2", {0, false, 3}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}, {"Sheet # 4", 1, 40, "16 15 / 13 14"}}},
    {"4 pages, 24 pages: two pages exactly", {0, false, 5}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}, {"Sheet # 4", 1, 40},
            {"Sheet # 5", 1, 260}, {"Sheet # 6", 1, 480}}},
    {"4 pages saddle stitched", {0, true, 1}, 1, {{"Sheet # 1", 0, 90, "8 7 / 1 2"}, {"Sheet # 2", 0, 310, "6 5 / 3 4"}}},
    {"4 pages from page 101", {0, false, 1, "101"}, 1,
        {{"Sheet # 1", 0, 90, "104 103 / 101 102"}, {"Sheet # 2", 0, 310, "108 107 / 105 106"}}},
    {"8 pages perfect bound", {1, false, 1}, 1,
        {{"Sheet # 1", 0, 90, "5 4 3 6 / 8 1 2 7"}, {"Sheet # 2", 0, 310, "13 12 11 14 / 16 9 10 15"}}},
    {"8 pages saddle stitched", {1, true, 1}, 1,
        {{"Sheet # 1", 0, 90, "13 4 3 14 / 16 1 2 15"}, {"Sheet # 2", 0, 310, "9 8 7 10 / 12 5 6 11"}}},
    {"8 pages, one sheet and the half sheet first", {1, false, 0, "1", 1}, 1,
        {{"Sheet # 1", 0, 90, "9 8 7 10 / 12 5 6 11"}, {"Extra Half Sheet", 0, 310, "4 3 / 1 2"}}},
    {"8 pages, three sheets and the half sheet", {1, false, 2, "1", 2}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}, {"Extra Half Sheet", 1, 40, "28 27 / 25 26"}}},
    {"8 pages, four sheets and the half sheet", {1, true, 3, "1", 1}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}, {"Sheet # 4", 1, 40},
            {"Extra Half Sheet", 1, 260}}},
    {"8 pages, three sheets without the half sheet", {1, false, 2}, 1,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}}},
    {"8 pages strip perfect bound", {2, false, 1}, 1,
        {{"Sheet # 1", 0, 60, "3 6 7 2 / 4 5 8 1"}, {"Sheet # 2", 0, 360, "11 14 15 10 / 12 13 16 9"}}},
    {"8 pages strip saddle stitched", {2, true, 1}, 1,
        {{"Sheet # 1", 0, 60, "3 14 15 2 / 4 13 16 1"}, {"Sheet # 2", 0, 360, "7 10 11 6 / 8 9 12 5"}}},
    {"8 pages strip, 24 pages", {2, false, 2}, 2, {{"Sheet # 1", 0, 60}, {"Sheet # 2", 0, 360}, {"Sheet # 3", 1, 40}}},
    {"12 pages, one sheet", {3, false, 0}, 1, {{"Sheet # 1", 0, 90, "12 1 2 11 / 9 4 3 10 / 8 5 6 7"}}},
    {"12 pages from page 9999", {3, false, 0, "9999"}, 1,
        {{"Sheet # 1", 0, 90,
            "10010 9999 10000 10009 / 10007 10002 10001 10008 / 10006 10003 10004 10005"}}},
    {"12 pages, three sheets", {3, true, 2}, 2, {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 390}, {"Sheet # 3", 1, 40}}},
    {"12 pages, five sheets", {3, false, 4}, 3,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 390}, {"Sheet # 3", 1, 40}, {"Sheet # 4", 1, 340}, {"Sheet # 5", 2, 40}}},
    {"16 pages, low page lip", {4, false, 0}, 1, {{"Sheet # 1", 0, 90, "4 5 6 3 / 13 12 11 14 / 16 9 10 15 / 1 8 7 2"}}},
    {"16 pages, high page lip", {4, false, 0, "1", 0, true}, 1,
        {{"Sheet # 1", 0, 90, "16 9 10 15 / 1 8 7 2 / 4 5 6 3 / 13 12 11 14"}}},
    {"16 pages, two sheets", {4, true, 1}, 1, {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}}},
    {"16 pages, two sheets and the half sheet", {4, false, 1, "1", 2}, 1,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Extra Half Sheet", 0, 560, "35 38 39 34 / 36 37 40 33"}}},
    {"16 pages, three sheets and the half sheet", {4, true, 2, "1", 2}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560}, {"Extra Half Sheet", 1, 40}}},
    {"16 pages, three sheets", {4, false, 2}, 1, {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560}}},
    {"16 pages, four sheets and the half sheet tumbled", {4, false, 3, "1", 1, false, true}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560}, {"Sheet # 4", 1, 40},
            {"Extra Half Sheet", 1, 275, "5 4 3 6 / 8 1 2 7"}}},
    {"16 pages, four sheets", {4, true, 3}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560}, {"Sheet # 4", 1, 40}}},
    {"16 pages, the half sheet turned, from page 101", {4, false, 0, "101", 1}, 1,
        {{"Sheet # 1", 0, 90}, {"Extra Half Sheet", 0, 325, "103 106 107 102 / 104 105 108 101"}}},
    {"16 pages on Letter", {4, false, 3, "1", 2}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560}, {"Sheet # 4", 1, 40},
            {"Extra Half Sheet", 1, 275}},
        QPageSize::Letter},
    // Landscape: a sheet that would be cut off at the paper's foot goes to
    // the next page.
    {"4 pages on landscape A4", {0, false, 4}, 3,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 1, 40}, {"Sheet # 4", 1, 260},
            {"Sheet # 5", 2, 40, "20 19 / 17 18"}},
        QPageSize::A4, QPageLayout::Landscape},
    {"16 pages on landscape A4", {4, false, 3, "1", 2}, 3,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 1, 40}, {"Sheet # 4", 1, 275},
            {"Extra Half Sheet", 2, 40}},
        QPageSize::A4, QPageLayout::Landscape},
};

TEST_F(Printing, EveryModelPrintsItsSheetsWhereTheDesignPutsThemWithTheNumbersTheScreenShows)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PageSetting& s = c.setup;
        const Design& design = kDesigns[s.tab];
        paper = c.paper;
        orientation = c.orientation;
        Window1 w;
        setUpPage(w, s);
        const PrintedPdf pdf = print(w, s.tab);
        ASSERT_EQ(pdf.pageCount, c.pages);
        ASSERT_EQ(pdf.pages.size(), c.pages);

        // The title and, but for the strip, the side names: on the first page only.
        EXPECT_TRUE(standsOnceAt(pdf.pages[0], QStringLiteral("Imposition model"), QPointF(design.titleX, 30)));
        EXPECT_EQ(countOf(pdf, QStringLiteral("Imposition model")), 1);
        if (s.tab != 2) {
            EXPECT_TRUE(standsOnceAt(pdf.pages[0], QStringLiteral("Felt side"), QPointF(design.sideAX, 80)));
            EXPECT_TRUE(standsOnceAt(pdf.pages[0], QStringLiteral("Wire side"), QPointF(design.sideBX, 80)));
            EXPECT_EQ(countOf(pdf, QStringLiteral("Felt side")), 1);
            EXPECT_EQ(countOf(pdf, QStringLiteral("Wire side")), 1);
        } else {
            EXPECT_EQ(countOf(pdf, QStringLiteral("Felt side")), c.blocks.size());
            EXPECT_EQ(countOf(pdf, QStringLiteral("Wire side")), c.blocks.size());
        }

        // Every block where it belongs, once, and no other block.
        EXPECT_EQ(countOf(pdf, QStringLiteral("Sheet #")) + countOf(pdf, QStringLiteral("Extra Half Sheet")),
            c.blocks.size());
        PopupMenu* sheet = modelpage::sheetPopup(w, s.tab);
        for (const Block& b : c.blocks) {
            SCOPED_TRACE(b.caption);
            ASSERT_LT(b.page, pdf.pages.size());
            const QList<Word>& page = pdf.pages[b.page];
            const bool half = QLatin1String(b.caption).startsWith(QLatin1String("Extra"));
            const Design& block = !half ? design : s.tab == 1 ? kHalfSheet8 : s.tumble ? kHalfSheetTumble : kHalfSheetTurn;
            const QList<QPointF> caption = findAll(page, QLatin1String(b.caption));
            ASSERT_EQ(caption.size(), 1) << "on page " << b.page;
            EXPECT_NEAR(caption[0].x(), 30, 1);
            EXPECT_NEAR(caption[0].y(), b.top + block.captionDy, 1);
            if (b.rows)
                EXPECT_EQ(rows(page, b.top, block.rowDys), QLatin1String(b.rows));
            EXPECT_EQ(misplaced(page, b.top, block).join(QStringLiteral(", ")), QString());
            // The strip names the sides beside every sheet: A by the lower row.
            if (s.tab == 2) {
                const auto at = [&](const char* name) {
                    return std::any_of(page.begin(), page.end(), [&](const Word& w) {
                        return w.text == QLatin1String(name) && std::abs(w.x - 50) <= 1 && std::abs(w.baseline - b.top - (name[0] == 'F' ? 220 : 100)) <= 1;
                    });
                };
                EXPECT_TRUE(at("Felt"));
                EXPECT_TRUE(at("Wire"));
            }
            // The numbers are those the window shows for the sheet.
            QStringList shown;
            if (half) {
                shown = halfSheetTexts(w, s.tab);
            } else {
                sheet->setListIndex(QString::fromLatin1(b.caption).section(QLatin1Char(' '), 2).toInt() - 1);
                shown = pageTexts(w, s.tab);
            }
            EXPECT_EQ(numbersOf(page, b.top, block.rowDys).join(QLatin1Char(' ')), sortedNumbers(shown).join(QLatin1Char(' ')));
        }
        // Nothing below the paper's printable foot.
        for (const QList<Word>& page : pdf.pages) {
            for (const Word& word : page)
                EXPECT_LE(word.bottom, pdf.pageSize.height()) << word.text.toStdString();
        }
    }
}

// ---- Side names ----------------------------------------------------------------------

TEST_F(Printing, TheSidesAreNamedAsThePreferencesSay)
{
    struct Naming {
        std::int64_t choice;
        const char* a;
        const char* b;
    };
    const Naming namings[] = {{0, "Felt side", "Wire side"}, {1, "Front", "Back"}, {2, "A", "B"},
        {3, "Felt side", "Wire side"}, {-1, "Felt side", "Wire side"}};
    for (const Naming& n : namings) {
        SCOPED_TRACE(n.choice);
        App().puoltennimet = n.choice;
        Window1 w;
        modelpage::pageCountPopup(w, 3)->setListIndex(0);
        const PrintedPdf twelve = print(w, 3);
        ASSERT_EQ(twelve.pageCount, 1);
        EXPECT_TRUE(standsOnceAt(twelve.pages[0], QLatin1String(n.a), QPointF(149, 80)));
        EXPECT_TRUE(standsOnceAt(twelve.pages[0], QLatin1String(n.b), QPointF(309, 80)));
        // The strip names them beside every sheet.
        modelpage::pageCountPopup(w, 2)->setListIndex(1);
        const PrintedPdf strip = print(w, 2);
        ASSERT_EQ(strip.pageCount, 1);
        for (const int top : {60, 360}) {
            const auto near = [&](const char* name, int y) {
                const QList<QPointF> found = findAll(strip.pages[0], QLatin1String(name));
                return std::any_of(found.begin(), found.end(), [&](const QPointF& p) {
                    return std::abs(p.x() - 50) <= 1 && std::abs(p.y() - y) <= 1;
                });
            };
            EXPECT_TRUE(near(n.a, top + 220)) << top;
            EXPECT_TRUE(near(n.b, top + 100)) << top;
        }
    }
}

// ---- What the screen shows --------------------------------------------------------------

// A starting page typed and not yet applied (the field still has the focus)
// is applied before the print, so the print shows what the screen then shows.
TEST_F(Printing, AStartingPageStillBeingTypedIsAppliedFirst)
{
    Window1* w = uitest::openMainWindow();
    w->sivurakennepopup()->setListIndex(0);
    uitest::settle();
    modelpage::pageCountPopup(*w, 0)->setListIndex(1);
    TextField* field = w->Aloitussivukentta(0);
    field->setFocus();
    uitest::settle();
    field->selectAll();
    QTest::keyClicks(field, QStringLiteral("6"));
    ASSERT_EQ(field->text(), QStringLiteral("6"));
    ASSERT_EQ(pageTexts(*w, 0), (QStringList{"1", "2", "3", "4"})); // not yet applied

    QFile::remove(pdfPath());
    w->FilePrint()->trigger();
    const PrintedPdf pdf = readPdf(pdfPath());
    ASSERT_EQ(pdf.pageCount, 1);
    // Made odd and numbered, as leaving the field does.
    EXPECT_EQ(field->text(), QStringLiteral("7"));
    EXPECT_EQ(pageTexts(*w, 0), (QStringList{"7", "8", "9", "10"}));
    EXPECT_EQ(rows(pdf.pages[0], 90, {76, 166}), QStringLiteral("10 9 / 7 8"));
    EXPECT_EQ(rows(pdf.pages[0], 310, {76, 166}), QStringLiteral("14 13 / 11 12"));
}

// ---- The dialogs ----------------------------------------------------------------------------

TEST_F(Printing, ThePageSetupIsAskedUntilOneIsConfirmedAndSharedByEveryMainWindow)
{
    Window1 first;
    Window1 second;
    QList<QPageSize> shown;
    bool confirm = false;
    desktop.onPageSetup = [&](QPrinter& printer) {
        shown << printer.pageLayout().pageSize();
        if (!confirm)
            return false;
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    };
    desktop.onPrintDialog = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        return true;
    };

    // Cancelled: the print goes on with the default setup, and the next
    // print asks again.
    EXPECT_EQ(print(first, 0).pageCount, 1);
    EXPECT_EQ(desktop.pageSetups, 1);
    EXPECT_TRUE(App().tulostinasetukset.isEmpty());
    confirm = true;
    const PrintedPdf a5 = print(first, 0);
    EXPECT_EQ(desktop.pageSetups, 2);
    EXPECT_EQ(a5.pageSize, QSizeF(420, 595));
    EXPECT_FALSE(App().tulostinasetukset.isEmpty());

    // Confirmed once: every later print of every main window goes straight
    // to the print dialog with that setup.
    const PrintedPdf again = print(second, 4);
    EXPECT_EQ(desktop.pageSetups, 2);
    EXPECT_EQ(again.pageSize, QSizeF(420, 595));
    EXPECT_EQ(desktop.printDialogs, 3);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(Printing, ACancelledPrintDialogPrintsNothingAndSaysNothing)
{
    Window1 w;
    desktop.onPrintDialog = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        return false;
    };
    for (int tab = 0; tab < 5; ++tab)
        kPrinters[tab](true, &w);
    EXPECT_EQ(desktop.printDialogs, 5);
    EXPECT_FALSE(QFile::exists(pdfPath()));
    EXPECT_TRUE(desktop.messages.isEmpty());
    // The page setup confirmed before the cancelled dialog stays.
    EXPECT_EQ(desktop.pageSetups, 1);
    EXPECT_FALSE(App().tulostinasetukset.isEmpty());
}

TEST_F(Printing, AFileThatCannotBeWrittenIsReportedByName)
{
    Window1 w;
    const QString path = dir.filePath(QStringLiteral("no such folder/booklet.pdf"));
    desktop.onPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    kPrinters[4](true, &w);
    ASSERT_EQ(desktop.messages.size(), 1);
    EXPECT_TRUE(desktop.messages[0].contains(path)) << desktop.messages[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

// ---- File > Print --------------------------------------------------------------------------

TEST_F(Printing, FilePrintPrintsTheModelPageShownUnderTheJobsName)
{
    Window1* w = uitest::openMainWindow();
    const char* names[] = {"4 pages", "8 pages", "8 pages strip", "12 pages", "16 pages"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        w->sivurakennepopup()->setListIndex(tab);
        uitest::settle();
        ASSERT_EQ(w->PagePanel1()->value(), tab);
        QFile::remove(pdfPath());
        w->FilePrint()->trigger();
        const PrintedPdf pdf = readPdf(pdfPath());
        ASSERT_EQ(pdf.pageCount, 1);
        EXPECT_TRUE(standsOnceAt(pdf.pages[0], QStringLiteral("Imposition model"), QPointF(kDesigns[tab].titleX, 30)));
        EXPECT_TRUE(standsOnceAt(pdf.pages[0], QStringLiteral("Sheet # 1"),
            QPointF(30, (tab == 2 ? 60 : 90) + kDesigns[tab].captionDy)));
        const QString job = QStringLiteral("Plexiva - ") + QLatin1String(names[tab]);
        EXPECT_EQ(docName, job);
        EXPECT_EQ(pdf.title, job);
    }
    EXPECT_EQ(desktop.pageSetups, 1);
}

// ---- The layout and the pictures -----------------------------------------------------------

// The lowest row a picture paints, from its top.
int inkBottom(const QPicture& picture)
{
    const QRect r = picture.boundingRect();
    QImage image(r.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.drawPicture(0, 0, picture);
    }
    for (int y = image.height() - 1; y >= 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)))
                return y + 1;
        }
    }
    return 0;
}

// Every number of every block stands on a page of the block's pictures, and
// the depth a page break reckons with covers the pictures and the numbers.
TEST_F(Printing, EveryPrintedNumberStandsOnAPageOfItsPicture)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(printlayout::kTextSize);
    QList<const printlayout::BlockLayout*> blocks;
    for (int m = 0; m < imposition::kModelCount; ++m) {
        const printlayout::ModelLayout& layout = printlayout::layoutOf(imposition::Model(m));
        blocks << &layout.sheet;
        for (const printlayout::BlockLayout& half : layout.halfSheets)
            blocks << &half;
    }
    ASSERT_EQ(blocks.size(), 8);
    for (const printlayout::BlockLayout* block : blocks) {
        SCOPED_TRACE(block->pictures.first().name);
        QList<QRectF> cells;
        for (const printlayout::PicturePlace& p : block->pictures) {
            const Picture picture = pictures::load(QLatin1String(p.name));
            ASSERT_NE(picture, nullptr);
            EXPECT_LE(inkBottom(*picture), block->depth);
            for (const QRectF& cell : pictures::pageCells(QLatin1String(p.name)))
                cells << cell.translated(p.x, 0);
        }
        // A number's box at text size 12, from one to three digits, shifted.
        for (const printlayout::NumberPlace& n : block->numbers) {
            for (const QString& text : {QStringLiteral("8"), QStringLiteral("88"), QStringLiteral("888")}) {
                const QFontMetricsF metrics(font);
                const double x = n.x - tulostusmoduli::miinus(text);
                const QRectF box(x, n.dy - metrics.ascent(), metrics.horizontalAdvance(text), metrics.height());
                EXPECT_TRUE(std::any_of(cells.begin(), cells.end(), [&](const QRectF& c) { return c.contains(box); }))
                    << "field " << n.field << " " << text.toStdString();
                EXPECT_LE(n.dy + metrics.descent(), block->depth);
            }
        }
    }
}

} // namespace
