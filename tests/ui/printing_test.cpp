// Printing the imposition of every sheet: each printer prints to a PDF file
// through the recording desktop, and the file is read back with poppler's
// pdfinfo and pdftotext -bbox. Places are checked against the figures of the
// printout's design (points from the paper's top-left corner, text baselines).

#include "childrun.h"
#include "filesizelimit.h"
#include "impositionwindow.h"
#include "printedpdf.h"
#include "printing/printlayout.h"
#include "printing/ui/printfile.h"
#include "printing/ui/tulostusmoduli.h"
#include "qstringprinter.h"
#include "shell/ui/app.h"
#include "shell/ui/pictures.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <map>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace {

using namespace impositiontest;

using namespace printedpdf;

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

// A diagram picture of a block: its name and left edge, its top at the block's top.
struct PictureAt {
    const char* name;
    int x;
};

struct Design {
    int titleX;
    int sideAX;
    int sideBX;
    int captionDy;
    QList<int> rowDys;  // the number rows' baselines below a block's top
    QList<int> columns; // where a one-digit number of each column begins
    QList<PictureAt> pictures;
};

const Design kDesigns[] = {
    {170, 170, 310, 76, {76, 166}, {140, 375}, {{"KaksisivuinenyhdessaUusi", 100}}},
    {160, 160, 320, 27, {35, 185}, {148, 216, 318, 386}, {{"ark8A75Uusi", 100}, {"ark8B75Uusi", 270}}},
    {140, 50, 50, 50, {50, 250}, {165, 255, 345, 435}, {{"kahdeksanLyhdessaUusi", 100}}},
    {149, 149, 309, 65, {90, 128, 268}, {149, 216, 309, 376}, {{"ark12A75Uusi", 100}, {"ark12B75Uusi", 260}}},
    {120, 120, 304, 37, {37, 82, 127, 172}, {120, 212, 304, 396}, {{"Kark16A50Uusi", 100}, {"Kark16B50Uusi", 282}}},
};

// The half sheets: 8 pages; 16 pages work and turn; 16 pages work and tumble.
const Design kHalfSheet8 = {0, 0, 0, 35, {55, 121}, {192, 342}, {{"puoli4sivuinenUusi", 162}}};
const Design kHalfSheetTurn = {0, 0, 0, 29, {29, 130}, {193, 237, 281, 326}, {{"puoli8liuskaUusi", 162}}};
const Design kHalfSheetTumble = {0, 0, 0, 27, {27, 121}, {189, 232, 287, 331}, {{"puoli8sivuinen50Uusi", 162}}};

const Design& blockDesign(const PageSetting& s, bool halfSheet)
{
    if (!halfSheet)
        return kDesigns[s.tab];
    return s.tab == 1 ? kHalfSheet8 : s.tumble ? kHalfSheetTumble : kHalfSheetTurn;
}

// ---- The pictures on the printed page ------------------------------------------------

// Where a picture paints, in its own units (points when printed as designed).
QRect inkOf(const QString& name)
{
    static std::map<QString, QRect> found;
    if (const auto it = found.find(name); it != found.end())
        return it->second;
    const Picture picture = tulostusmoduli::pictureNamed(name);
    if (!picture)
        return {};
    QImage image(picture->boundingRect().size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.drawPicture(0, 0, *picture);
    }
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 5)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return found[name] = ink;
}

// The pages of a PDF file rendered at 72 dots per inch, one pixel a point,
// as 32-bit RGB.
QList<QImage> renderPages(const QString& path, int pages)
{
    QList<QImage> images;
    const QString prefix = path + QStringLiteral("-page");
    for (int p = 1; p <= pages; ++p) {
        const QString n = QString::number(p);
        QProcess::execute(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-f"), n,
            QStringLiteral("-l"), n, QStringLiteral("-singlefile"), QStringLiteral("-png"), path, prefix});
        images << QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
        QFile::remove(prefix + QStringLiteral(".png"));
    }
    return images;
}

// A picture expected on a printed page: where its ink should lie.
struct ExpectedPicture {
    QString name;
    QRectF ink;
};

// The pictures of a block whose top is `top`, as the design puts them,
// scaled by `scale` from the paper's corner and moved `dx` to the right.
QList<ExpectedPicture> picturesOf(const Design& design, double top, double scale = 1, double dx = 0)
{
    QList<ExpectedPicture> out;
    for (const PictureAt& p : design.pictures) {
        const QRectF ink = inkOf(QLatin1String(p.name));
        out.append({QLatin1String(p.name),
            QRectF((p.x + ink.left()) * scale + dx, (top + ink.top()) * scale, ink.width() * scale, ink.height() * scale)});
    }
    return out;
}

// The pictures of a page whose ink does not lie within a point of where it
// is expected ("ark8B75Uusi at 272,92 322x250, expected ..."). Each is
// measured near its place, leaving out the other pictures' places and the
// texts that stand outside it.
QStringList misplacedPictures(const QImage& image, const QList<Word>& words, const QList<ExpectedPicture>& expected)
{
    QStringList out;
    for (const ExpectedPicture& e : expected) {
        const QRect area = e.ink.adjusted(-4, -4, 4, 4).toAlignedRect() & image.rect();
        QList<QRectF> masked;
        for (const ExpectedPicture& other : expected) {
            if (&other != &e && other.ink.intersects(area))
                masked << other.ink;
        }
        for (const Word& w : words) {
            if (!e.ink.adjusted(-1, -1, 1, 1).contains(w.box) && w.box.intersects(area))
                masked << w.box.adjusted(-1, -1, 1, 1);
        }
        QRect ink;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = line[x];
                if (qRed(c) > 245 && qGreen(c) > 245 && qBlue(c) > 245)
                    continue;
                const QPointF centre(x + 0.5, y + 0.5);
                if (std::none_of(masked.begin(), masked.end(), [&](const QRectF& m) { return m.contains(centre); }))
                    ink |= QRect(x, y, 1, 1);
            }
        }
        const QRectF found(ink);
        if (std::abs(found.left() - e.ink.left()) > 1 || std::abs(found.top() - e.ink.top()) > 1
            || std::abs(found.right() - e.ink.right()) > 1 || std::abs(found.bottom() - e.ink.bottom()) > 1) {
            out << QStringLiteral("%1 at %2,%3 %4x%5, expected %6,%7 %8x%9")
                       .arg(e.name)
                       .arg(found.left())
                       .arg(found.top())
                       .arg(found.width())
                       .arg(found.height())
                       .arg(e.ink.left())
                       .arg(e.ink.top())
                       .arg(e.ink.width())
                       .arg(e.ink.height());
        }
    }
    return out;
}

// Numbers of two digits begin 3 points left of their column, of three and
// four 6 points left, of five (smaller) 10 points left.
int leftShift(const QString& number)
{
    const qlonglong value = number.toLongLong();
    return value > 9999 ? 10 : value > 99 ? 6 : value > 9 ? 3 : 0;
}

// The size a word is printed at: 16 for the title, 10 for a page number of
// five digits, else 12.
int textSize(const Word& word)
{
    return word.baseline < 40 ? 16 : word.text.toLongLong() > 9999 ? 10 : 12;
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
            printer.setPageSize(paper);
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
    QPageSize paper = QPageSize(QPageSize::A4);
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
    QPageSize paper = QPageSize(QPageSize::A4);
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
    // Paper taller than Letter: nothing but the page-break limit breaks the
    // pages, and the half sheet after a last sheet that passed the limit
    // begins a page of its own.
    {"12 pages, five sheets on A3", {3, false, 4}, 3,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 390}, {"Sheet # 3", 1, 40}, {"Sheet # 4", 1, 340}, {"Sheet # 5", 2, 40}},
        QPageSize::A3},
    {"12 pages, four sheets on Legal", {3, true, 3}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 390}, {"Sheet # 3", 1, 40}, {"Sheet # 4", 1, 340}}, QPageSize::Legal},
    {"16 pages, three sheets and the half sheet on A3", {4, false, 2, "1", 2}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560},
            {"Extra Half Sheet", 1, 40, "51 54 55 50 / 52 53 56 49"}},
        QPageSize::A3},
    {"16 pages, four sheets and the half sheet tumbled on Legal", {4, true, 3, "1", 1, false, true}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 325}, {"Sheet # 3", 0, 560}, {"Sheet # 4", 1, 40},
            {"Extra Half Sheet", 1, 275}},
        QPageSize::Legal},
    {"8 pages, three sheets and the half sheet on Legal", {1, false, 2, "1", 2}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}, {"Extra Half Sheet", 1, 40}},
        QPageSize::Legal},
    {"4 pages, 24 pages on A3", {0, true, 5}, 2,
        {{"Sheet # 1", 0, 90}, {"Sheet # 2", 0, 310}, {"Sheet # 3", 0, 530}, {"Sheet # 4", 1, 40},
            {"Sheet # 5", 1, 260}, {"Sheet # 6", 1, 480}},
        QPageSize::A3},
    {"8 pages strip, 40 pages on A3", {2, true, 4}, 3,
        {{"Sheet # 1", 0, 60}, {"Sheet # 2", 0, 360}, {"Sheet # 3", 1, 40}, {"Sheet # 4", 1, 340}, {"Sheet # 5", 2, 40}},
        QPageSize::A3},
};

TEST_F(Printing, EveryModelPrintsItsSheetsWhereTheDesignPutsThemWithTheNumbersTheScreenShows)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const PageSetting& s = c.setup;
        const Design& design = kDesigns[s.tab];
        paper = QPageSize(c.paper);
        orientation = c.orientation;
        Window1 w;
        setUpPage(w, s);
        const PrintedPdf pdf = print(w, s.tab);
        ASSERT_EQ(pdf.pageCount, c.pages);
        ASSERT_EQ(pdf.pages.size(), c.pages);
        const QList<QImage> images = renderPages(pdfPath(), c.pages);
        QList<QList<ExpectedPicture>> pictures(c.pages);

        // The title and, but for the strip, the side names: on the first page only.
        EXPECT_TRUE(standsOnceAt(pdf.pages[0], QStringLiteral("Imposition model"), QPointF(design.titleX, 30)));
        EXPECT_EQ(countOf(pdf, QStringLiteral("Imposition model")), 1);
        // The title at 16 points, a page number of five digits at 10, every
        // other text at 12.
        for (const Word& word : pdf.pages[0]) {
            const double size = word.box.height() / kBoxPerPoint;
            EXPECT_NEAR(size, textSize(word), 0.2) << word.text.toStdString();
        }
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
            const Design& block = blockDesign(s, half);
            pictures[b.page] << picturesOf(block, b.top);
            const QList<QPointF> caption = findAll(page, QLatin1String(b.caption));
            ASSERT_EQ(caption.size(), 1) << "on page " << b.page;
            EXPECT_NEAR(caption[0].x(), 30, 1);
            EXPECT_NEAR(caption[0].y(), b.top + block.captionDy, 1);
            if (b.rows) {
                EXPECT_EQ(rows(page, b.top, block.rowDys), QLatin1String(b.rows));
            }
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
        // Every picture where the design puts it, at its natural size.
        for (int p = 0; p < c.pages; ++p) {
            ASSERT_FALSE(images[p].isNull());
            EXPECT_EQ(misplacedPictures(images[p], pdf.pages[p], pictures[p]).join(QStringLiteral("; ")).toStdString(), "")
                << "on page " << p;
        }
        // Nothing below the paper's printable foot.
        for (const QList<Word>& page : pdf.pages) {
            for (const Word& word : page)
                EXPECT_LE(word.bottom, pdf.pageSize.height()) << word.text.toStdString();
        }
    }
}

// Every text of a printout in reading order: page after page, line after
// line from the top, each line from the left.
QStringList readingOrder(const PrintedPdf& pdf)
{
    QStringList out;
    for (QList<Word> page : pdf.pages) {
        std::sort(page.begin(), page.end(), [](const Word& a, const Word& b) { return a.baseline < b.baseline; });
        for (int i = 0; i < page.size();) {
            int end = i + 1;
            while (end < page.size() && page[end].baseline - page[i].baseline < 0.5)
                ++end;
            QList<Word> line = page.mid(i, end - i);
            std::sort(line.begin(), line.end(), [](const Word& a, const Word& b) { return a.x < b.x; });
            for (const Word& w : line)
                out << w.text;
            i = end;
        }
    }
    return out;
}

// On paper narrower than the printout, the printout is scaled down as a
// whole: every text and every picture stands on the paper, the pictures
// where the design puts them by one factor, and the sheets carry the
// numbers they carry on A4, in the same order.
TEST_F(Printing, OnNarrowPaperThePrintoutIsScaledDownAsAWhole)
{
    const PageSetting jobs[] = {{0, false, 3}, {1, false, 2, "1", 2}, {2, false, 2}, {3, true, 2, "9999"},
        {4, false, 3, "1", 2}, {4, true, 1, "101", 1, true, true}};
    const QPageSize narrow[] = {QPageSize(QPageSize::A5),
        QPageSize(QSizeF(100, 150), QPageSize::Millimeter, QStringLiteral("100 x 150 mm"))};
    for (const PageSetting& s : jobs) {
        SCOPED_TRACE(testing::Message() << "model " << s.tab << ", " << s.pageCountRow + 1 << " sheets");
        Window1 w;
        setUpPage(w, s);
        paper = QPageSize(QPageSize::A4);
        const QStringList onA4 = readingOrder(print(w, s.tab));
        for (const QPageSize& size : narrow) {
            SCOPED_TRACE(size.name().toStdString());
            paper = size;
            const PrintedPdf pdf = print(w, s.tab);
            ASSERT_GT(pdf.pageCount, 0);
            EXPECT_EQ(readingOrder(pdf), onA4);

            // The factor and shift, from where the title and the first caption begin.
            const Design& design = kDesigns[s.tab];
            const QList<QPointF> title = findAll(pdf.pages[0], QStringLiteral("Imposition model"));
            const QList<QPointF> first = findAll(pdf.pages[0], QStringLiteral("Sheet # 1"));
            ASSERT_EQ(title.size(), 1);
            ASSERT_EQ(first.size(), 1);
            const double scale = (title[0].x() - first[0].x()) / (design.titleX - 30);
            const double dx = first[0].x() - 30 * scale;
            EXPECT_LT(scale, 1);

            const QRectF paperArea(QPointF(0, 0), pdf.pageSize);
            const QList<QImage> images = renderPages(pdfPath(), pdf.pageCount);
            for (int p = 0; p < pdf.pageCount; ++p) {
                SCOPED_TRACE(testing::Message() << "page " << p);
                for (const Word& word : pdf.pages[p])
                    EXPECT_TRUE(paperArea.contains(word.box)) << word.text.toStdString();
                // Each block found by its caption.
                QList<ExpectedPicture> expected;
                for (const bool half : {false, true}) {
                    const Design& block = blockDesign(s, half);
                    for (const QPointF& caption : findAll(pdf.pages[p], half ? QStringLiteral("Extra Half Sheet") : QStringLiteral("Sheet #")))
                        expected << picturesOf(block, caption.y() / scale - block.captionDy, scale, dx);
                }
                ASSERT_FALSE(expected.isEmpty());
                for (const ExpectedPicture& e : expected)
                    EXPECT_TRUE(paperArea.contains(e.ink)) << e.name.toStdString();
                EXPECT_EQ(misplacedPictures(images[p], pdf.pages[p], expected).join(QStringLiteral("; ")).toStdString(), "");
            }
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

using testsupport::underFileSizeLimit;

// Every file of a folder with its content.
std::map<QString, QByteArray> contentOf(const QString& folder)
{
    std::map<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        QFile file(QDir(folder).filePath(name));
        files[name] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
    }
    return files;
}

// A print to a file that fails part-way leaves the folder as it was: no
// file where there was none, the old file where there was one, and no
// temporary file. A whole print replaces the old file.
TEST_F(Printing, APrintToAFileIsPutInPlaceOnlyWhenWhole)
{
    Window1 w;
    setUpPage(w, {4, false, 39, "1", 2}); // 40 sheets: far more than the limit below
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over an existing file" : "with no file of that name");
        QFile::remove(pdfPath());
        if (existing) {
            QFile old(pdfPath());
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("%PDF-1.4 the booklet printed last week");
        }
        const std::map<QString, QByteArray> before = contentOf(dir.path());
        desktop.messages.clear();
        underFileSizeLimit(16 * 1024, [&] { kPrinters[4](true, &w); });
        EXPECT_EQ(contentOf(dir.path()), before);
        ASSERT_EQ(desktop.messages.size(), 1);
        EXPECT_TRUE(desktop.messages[0].contains(pdfPath())) << desktop.messages[0].toStdString();
    }
    // The old file, with permissions of its own, replaced by a whole print.
    const QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(pdfPath(), permissions));
    desktop.messages.clear();
    kPrinters[4](true, &w);
    EXPECT_EQ(readPdf(pdfPath()).pageCount, 14);
    EXPECT_TRUE(desktop.messages.isEmpty());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
        QStringList{QStringLiteral("print.pdf")});
    EXPECT_EQ(QFile::permissions(pdfPath()) & QFile::Permissions(0x7077), permissions); // owner, group, others
}

// ---- Prints in a child process -----------------------------------------------------------
//
// Where a print must meet a file-size limit with the signal's default
// disposition, or needs an ordinary user's permissions, the test program is
// started again, running only the same test, which then prints the first
// model's job (one sheet) to the file its environment names and tells the
// messages shown on its standard output.

constexpr const char* kPrintTo = "PLEXIVA_TEST_PRINT_TO";

void printHere(uitest::RecordingDesktop& desktop)
{
    desktop.onPrintDialog = [](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(qEnvironmentVariable(kPrintTo));
        return true;
    };
    Window1 w;
    kPrinters[0](true, &w);
    for (const QString& message : desktop.messages)
        std::printf("message: %s\n", qPrintable(message));
    std::fflush(stdout);
}

// A print to a file that fails at its very end, under a file-size limit,
// leaves the old file byte for byte (or no file where there was none) and
// nothing beside it, and says so naming the file and the cause; also where
// the folder takes no new file and the old file is written in place. With
// room enough, the file is replaced by the whole printout.
TEST_F(Printing, APrintThatFailsAtItsLastWriteLeavesTheOldFileAndSaysWhy)
{
    if (childrun::isTheChild(kPrintTo))
        return printHere(desktop);
    // A printout of last week, larger than the limit, as a one-sheet job's is.
    QByteArray old = "%PDF-1.4 the booklet printed last week\n";
    old += QByteArray(6000 - old.size(), 'x');
    struct Case {
        const char* label;
        bool existing;
        bool folderTakesNewFiles;
        rlim_t limit;
    };
    const Case cases[] = {
        {"over an existing file", true, true, 3000},
        {"with no file of that name", false, true, 3000},
        {"in place, in a folder that takes no new file", true, false, 3000},
        {"with room enough", true, true, RLIM_INFINITY},
        {"in place, with room enough", true, false, RLIM_INFINITY},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const childrun::Folder out(QStringLiteral("booklet.pdf"));
        if (c.existing) {
            QFile f(out.file());
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(old), old.size());
            f.close();
            chmod(QFile::encodeName(out.file()).constData(), 0666);
        }
        chmod(QFile::encodeName(out.folder()).constData(), c.folderTakesNewFiles ? 0777 : 0555);
        const childrun::Outcome outcome = childrun::runThisTest(kPrintTo, out.file(), {true, c.limit});
        chmod(QFile::encodeName(out.folder()).constData(), 0755);
        EXPECT_EQ(outcome.ended, "exit 0") << outcome.output.constData();
        const QStringList expected = c.existing ? QStringList{"booklet.pdf"} : QStringList{};
        EXPECT_EQ(QDir(out.folder()).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot),
            expected);
        if (c.limit == RLIM_INFINITY) {
            EXPECT_EQ(readPdf(out.file()).pageCount, 1);
            EXPECT_FALSE(outcome.output.contains("message: ")) << outcome.output.constData();
            continue;
        }
        if (c.existing) {
            EXPECT_EQ(contentOf(out.folder())["booklet.pdf"], old);
        }
        const QByteArray told = "message: Could not print to \"" + QFile::encodeName(out.file()) + "\": ";
        ASSERT_TRUE(outcome.output.contains(told)) << outcome.output.constData();
        EXPECT_TRUE(outcome.output.mid(outcome.output.indexOf(told)).split('\n').value(0).endsWith("File too large."))
            << outcome.output.constData();
    }
}

// A print to a link goes into the file the link names, and the link stays;
// a name that stands for anything but a regular file (a named pipe, a
// device) is left as it is, and the print says why.
TEST_F(Printing, APrintToALinkReplacesItsTargetAndNothingButARegularFileIsReplaced)
{
    Window1 w;
    QString path;
    desktop.onPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    const QString real = dir.filePath("real");
    ASSERT_TRUE(QDir().mkpath(real));
    struct Case {
        const char* label;
        std::function<bool(const QString& at)> make; // false: cannot be made here
        const char* cause;                           // none: printed
    };
    // Makes a link to `target`, written as it stands.
    const auto linkTo = [](const QString& target) {
        return [target](const QString& at) {
            return symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()) == 0;
        };
    };
    const Case cases[] = {
        {"a link to a file", [&](const QString& at) {
             QFile f(real + "/out.pdf");
             return f.open(QIODevice::WriteOnly) && f.write("old") == 3 && QFile::link(real + "/out.pdf", at);
         }, nullptr},
        {"a link to a file still to be made", [&](const QString& at) { return QFile::link(real + "/out.pdf", at); },
            nullptr},
        {"a named pipe", [](const QString& at) { return mkfifo(QFile::encodeName(at).constData(), 0666) == 0; },
            "a named pipe"},
        {"a device", [](const QString& at) {
             return mknod(QFile::encodeName(at).constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
         }, "a device"},
        // The root folder is a folder however the link writes it, and
        // nothing is made in it.
        {"a link to the root folder", [](const QString& at) { return symlink("/", QFile::encodeName(at).constData()) == 0; },
            "it is a folder"},
        {"a link to the root folder as \"//\"",
            [](const QString& at) { return symlink("//", QFile::encodeName(at).constData()) == 0; }, "it is a folder"},
        {"a link to the root folder as \"/..\"",
            [](const QString& at) { return symlink("/..", QFile::encodeName(at).constData()) == 0; }, "it is a folder"},
        // As the system resolves them: a name with a slash after it is a
        // folder's, and no folder is made that the way then leaves.
        {"a link to a folder's name with nothing there", linkTo(real + "/notes/"), "it is a folder"},
        {"a link through a folder that is not there and out of it", linkTo(real + "/missing/../out.pdf"),
            "No such file or directory"},
    };
    const QStringList root = QDir("/").entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QFile::remove(real + "/out.pdf");
        path = dir.filePath(QStringLiteral("print.pdf"));
        QFile::remove(path);
        if (!c.make(path)) {
            std::printf("  (%s cannot be made here)\n", c.label);
            continue;
        }
        struct stat before{};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &before), 0);
        desktop.messages.clear();
        kPrinters[0](true, &w);
        struct stat after{};
        ASSERT_EQ(lstat(QFile::encodeName(path).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
        EXPECT_EQ(after.st_ino, before.st_ino);
        if (!c.cause) {
            EXPECT_EQ(readPdf(real + "/out.pdf").pageCount, 1);
            EXPECT_EQ(desktop.messages, QStringList());
            EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                QStringList{"out.pdf"});
        } else {
            ASSERT_EQ(desktop.messages.size(), 1);
            EXPECT_TRUE(desktop.messages[0].startsWith("Could not print to \"" + path + "\": "));
            EXPECT_TRUE(desktop.messages[0].contains(c.cause)) << desktop.messages[0].toStdString();
            EXPECT_EQ(QDir(real).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
        EXPECT_EQ(QDir("/").entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot), root);
        QFile::remove(path);
    }
}

// ---- A print to a file that cannot start --------------------------------------------------

// The message a print shows when it cannot be made, naming the file.
QString couldNotPrint(const QString& path, const QString& why)
{
    return QStringLiteral("Could not print to \"%1\": %2.").arg(path, why);
}

// Runs `body` with the open-file limit just above the lowest free descriptor:
// one file more may be opened, but no pipe made.
template <class Body>
void withOneDescriptorFree(Body body)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    const int lowest = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    ASSERT_GE(lowest, 0);
    ::close(lowest);
    rlimit one = saved;
    one.rlim_cur = rlim_t(lowest) + 1;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &one), 0);
    body();
    setrlimit(RLIMIT_NOFILE, &saved);
}

// At the open-file limit the print's pipe cannot be made: the printer is not
// let write the named file itself, the old file stays byte for byte, and the
// message names the cause.
TEST_F(Printing, APrintAtTheOpenFileLimitLeavesTheOldFileAndSaysWhy)
{
    Window1 w;
    ASSERT_EQ(print(w, 0).pageCount, 1); // the fonts and pictures loaded before the limit
    QFile old(pdfPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 the booklet printed last week");
    old.close();
    const std::map<QString, QByteArray> before = contentOf(dir.path());
    desktop.messages.clear();
    withOneDescriptorFree([&] { kPrinters[0](true, &w); });
    EXPECT_EQ(contentOf(dir.path()), before);
    EXPECT_EQ(desktop.messages, QStringList{couldNotPrint(pdfPath(), "Too many open files")});
}

// Where the system names no open files by number (no /proc, as in some
// sandboxes), the printer cannot be given the pipe: the print says so and
// writes nothing.
TEST_F(Printing, APrintToAFileWhereTheSystemNamesNoOpenFilesSaysWhy)
{
    Window1 w;
    QFile old(pdfPath());
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("%PDF-1.4 the booklet printed last week");
    old.close();
    const std::map<QString, QByteArray> before = contentOf(dir.path());
    const QString missing = dir.filePath(QStringLiteral("no proc"));
    const QString usual = PrintFileCapture::setOpenFilesFolder(missing);
    kPrinters[0](true, &w);
    PrintFileCapture::setOpenFilesFolder(usual);
    EXPECT_EQ(contentOf(dir.path()), before);
    ASSERT_EQ(desktop.messages.size(), 1);
    const QString told = desktop.messages[0];
    EXPECT_TRUE(told.startsWith("Could not print to \"" + pdfPath() + "\": the printer cannot be given the file through "
        + missing + "/")) << told.toStdString();
    EXPECT_TRUE(told.endsWith(" (No such file or directory).")) << told.toStdString();
    // The usual way works again.
    desktop.messages.clear();
    EXPECT_EQ(print(w, 0).pageCount, 1);
    EXPECT_EQ(desktop.messages, QStringList());
}

// Whether a thread can be started now.
bool threadStarts()
{
    try {
        std::thread([] {}).join();
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// At the user's thread limit the print cannot start the thread that takes
// the printout in: it is refused with the cause, nothing is written, and the
// program goes on. In a child process, as an ordinary user, whom the limit
// binds (it does not bind the superuser).
TEST_F(Printing, APrintAtTheThreadLimitSaysWhyAndWritesNothing)
{
    if (childrun::isTheChild(kPrintTo)) {
        rlimit saved{};
        getrlimit(RLIMIT_NPROC, &saved);
        struct Restore {
            rlimit& saved;
            ~Restore() { setrlimit(RLIMIT_NPROC, &saved); }
        } restore{saved};
        rlimit none = saved;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_NPROC, &none);
        if (threadStarts()) {
            std::printf("the thread limit does not bind here\n");
            return;
        }
        printHere(desktop);
        std::printf("went on\n");
        return;
    }
    const QByteArray old = "%PDF-1.4 the booklet printed last week";
    const childrun::Folder out(QStringLiteral("booklet.pdf"));
    QFile f(out.file());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    ASSERT_EQ(f.write(old), old.size());
    f.close();
    chmod(QFile::encodeName(out.file()).constData(), 0666);
    chmod(QFile::encodeName(out.folder()).constData(), 0777);
    const childrun::Outcome outcome = childrun::runThisTest(kPrintTo, out.file(), {true});
    chmod(QFile::encodeName(out.folder()).constData(), 0755);
    if (outcome.output.contains("the thread limit does not bind here"))
        GTEST_SKIP() << "the thread limit does not bind here";
    EXPECT_EQ(outcome.ended, "exit 0") << outcome.output.constData();
    const QString told = couldNotPrint(out.file(),
        "no thread could be started to take the printout in (Resource temporarily unavailable)");
    EXPECT_TRUE(outcome.output.contains("message: " + told.toUtf8() + "\n")) << outcome.output.constData();
    EXPECT_TRUE(outcome.output.contains("\nwent on\n")) << outcome.output.constData();
    EXPECT_EQ(contentOf(out.folder()), (std::map<QString, QByteArray>{{"booklet.pdf", old}}));
}

// ---- A print to a printer -------------------------------------------------------------------

// The jobs of the print server the tests name, pending and done, as lpstat
// lists them.
int jobCount()
{
    const QString listed = run(QStringLiteral("lpstat"), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")});
    return int(listed.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size());
}

// A print to a printer goes to its queue as it is, neither made in memory
// nor put in a file: printed to the default queue of the tests' own print
// server (tests/printer/with-printer.sh), the queue has one job more, its
// document is the printout, and nothing is said. Without that server the
// test prints nowhere.
TEST_F(Printing, APrintToAPrinterGoesToItsQueue)
{
    const QString server = qEnvironmentVariable("PLEXIVA_TEST_PRINT_SERVER");
    const QString spool = qEnvironmentVariable("PLEXIVA_TEST_PRINT_SPOOL");
    if (server.isEmpty() || spool.isEmpty() || qEnvironmentVariable("CUPS_SERVER") != server)
        GTEST_SKIP() << "no print server of the tests' own (tests/printer/with-printer.sh)";
    const QString queue = QPrinterInfo::defaultPrinterName();
    ASSERT_FALSE(queue.isEmpty());
    const QDir jobs(spool, QStringLiteral("d*"), QDir::Name, QDir::Files);
    const QStringList documentsBefore = jobs.entryList();
    const int jobsBefore = jobCount();

    QString printedTo;
    desktop.onPrintDialog = [&](QPrinter& printer) {
        printedTo = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : printer.outputFileName();
        return true;
    };
    Window1 w;
    setUpPage(w, {0, false, 1});
    kPrinters[0](true, &w);
    EXPECT_EQ(printedTo, queue);
    EXPECT_EQ(desktop.messages, QStringList());
    EXPECT_EQ(jobCount(), jobsBefore + 1);
    QStringList documents = QDir(spool, QStringLiteral("d*"), QDir::Name, QDir::Files).entryList();
    for (const QString& d : documentsBefore)
        documents.removeAll(d);
    ASSERT_EQ(documents.size(), 1);
    const PrintedPdf pdf = readPdf(QDir(spool).filePath(documents[0]));
    ASSERT_EQ(pdf.pageCount, 1);
    EXPECT_EQ(countOf(pdf, QStringLiteral("Imposition model")), 1);
    EXPECT_EQ(countOf(pdf, QStringLiteral("Sheet # 2")), 1);
}

// ---- The paper ---------------------------------------------------------------------------

// The print dialog of these tests sends the print to a PDF file and, as Qt's
// dialog does when it changes the destination, leaves that destination's own
// paper (Letter) in the printer, though the user chose no paper there.
bool toFileOnLetter(QPrinter& printer, const QString& path)
{
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF()));
    return true;
}

bool sameSize(QSizeF printed, QSizeF points)
{
    return std::abs(printed.width() - points.width()) < 1 && std::abs(printed.height() - points.height()) < 1;
}

// The paper chosen in the page setup is the paper printed on, whatever
// destination the print dialog chooses; a paper chosen in the print dialog
// itself is printed on.
TEST_F(Printing, ThePaperOfThePageSetupIsThePaperPrintedOn)
{
    Window1 w;
    desktop.userChoosesPaper = false;
    desktop.onPrintDialog = [this](QPrinter& printer) { return toFileOnLetter(printer, pdfPath()); };
    struct Paper {
        QPageSize::PageSizeId id;
        QPageLayout::Orientation orientation;
        QSizeF points;
    };
    const Paper papers[] = {{QPageSize::Letter, QPageLayout::Portrait, {612, 792}},
        {QPageSize::Legal, QPageLayout::Portrait, {612, 1008}}, {QPageSize::Tabloid, QPageLayout::Portrait, {792, 1224}},
        {QPageSize::Executive, QPageLayout::Portrait, {540, 720}}, {QPageSize::A4, QPageLayout::Portrait, {595, 842}},
        {QPageSize::A3, QPageLayout::Portrait, {842, 1191}}, {QPageSize::Legal, QPageLayout::Landscape, {1008, 612}}};
    for (const Paper& paper : papers) {
        SCOPED_TRACE(QPageSize::name(paper.id).toStdString());
        // Chosen at the run's first print, and in File > Page Setup.
        for (const bool fromMenu : {false, true}) {
            App().tulostinasetukset.clear();
            desktop.onPageSetup = [&](QPrinter& printer) {
                printer.setPageSize(QPageSize(paper.id));
                printer.setPageOrientation(paper.orientation);
                return true;
            };
            if (fromMenu)
                w._FilePageSetUp_Action();
            const PrintedPdf pdf = print(w, 0);
            EXPECT_TRUE(sameSize(pdf.pageSize, paper.points)) << pdf.pageSize.width() << " x " << pdf.pageSize.height();
        }
    }

    // A paper chosen in the print dialog's own printer properties.
    desktop.userChoosesPaper = true;
    desktop.onPrintDialog = [this](QPrinter& printer) {
        toFileOnLetter(printer, pdfPath());
        printer.setPageSize(QPageSize(QPageSize::A5));
        return true;
    };
    EXPECT_TRUE(sameSize(print(w, 0).pageSize, QSizeF(420, 595)));
    EXPECT_EQ(desktop.messages, QStringList());
}

// File > Page Setup... opens on the paper, orientation and margins kept for
// the run, and OK without a change keeps them, even when the dialog shows a
// printer's default paper instead (as Qt's does for some printers).
TEST_F(Printing, ThePageSetupOpensOnTheKeptSetupAndOkWithoutAChangeKeepsIt)
{
    Window1 w;
    const QPageLayout legal(QPageSize(QPageSize::Legal), QPageLayout::Landscape, QMarginsF(5, 6, 7, 8), QPageLayout::Millimeter);
    desktop.onPageSetup = [&](QPrinter& printer) { return printer.setPageLayout(legal); };
    w._FilePageSetUp_Action();

    std::optional<QPageLayout> shown;
    desktop.userChoosesPaper = false;
    desktop.onPageSetup = [&](QPrinter& printer) {
        shown = printer.pageLayout();
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    w._FilePageSetUp_Action();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->pageSize().id(), QPageSize::Legal);
    EXPECT_EQ(shown->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(shown->margins(QPageLayout::Millimeter), QMarginsF(5, 6, 7, 8));

    // Opened again, it shows them still; the print is on that paper.
    w._FilePageSetUp_Action();
    EXPECT_TRUE(shown->isEquivalentTo(legal));
    desktop.onPrintDialog = [this](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdfPath());
        return true;
    };
    EXPECT_TRUE(sameSize(print(w, 0).pageSize, QSizeF(1008, 612)));

    // A change made in the dialog is kept.
    desktop.userChoosesPaper = true;
    w._FilePageSetUp_Action();
    EXPECT_TRUE(sameSize(print(w, 0).pageSize, QSizeF(595, 842)));
}

// Qt's own print dialog tells a choice of paper in the printer's properties
// from none.
TEST(PrintDialog, TellsWhetherTheUserChoseThePaper)
{
    QTemporaryDir dir;
    enum class User { PrintsAtOnce, OpensPropertiesAndConfirms, ChoosesAnotherPaper, ChoosesAnotherPaperAndCancels };
    for (const User user : {User::PrintsAtOnce, User::OpensPropertiesAndConfirms, User::ChoosesAnotherPaper,
             User::ChoosesAnotherPaperAndCancels}) {
        SCOPED_TRACE(int(user));
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("out.pdf")));
        printer.setPageSize(QPageSize(QPageSize::Legal));
        // The paper taken: the dialog may show the default printer's paper
        // list, and on it that printer's own paper, whatever the printer had.
        QPageSize taken;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            if (user != User::PrintsAtOnce) {
                auto* properties = dialog->findChild<QPushButton*>(QStringLiteral("properties"));
                ASSERT_NE(properties, nullptr);
                QTimer::singleShot(0, [&] {
                    auto* sheet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    ASSERT_NE(sheet, nullptr);
                    ASSERT_NE(sheet, dialog);
                    if (user == User::ChoosesAnotherPaper || user == User::ChoosesAnotherPaperAndCancels) {
                        auto* sizes = sheet->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
                        ASSERT_NE(sizes, nullptr);
                        QTest::keyClick(sizes, Qt::Key_Down);
                        taken = sizes->currentData().value<QPageSize>();
                    }
                    if (user == User::ChoosesAnotherPaperAndCancels)
                        sheet->reject();
                    else
                        sheet->accept();
                });
                properties->click();
            }
            dialog->accept();
        });
        bool paperChosen = true;
        Desktop real;
        EXPECT_TRUE(real.printDialog(printer, paperChosen));
        EXPECT_EQ(paperChosen, user == User::ChoosesAnotherPaper);
        if (user == User::ChoosesAnotherPaper) {
            EXPECT_EQ(printer.pageLayout().pageSize().id(), taken.id());
        }
    }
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
            ASSERT_NE(tulostusmoduli::pictureNamed(QLatin1String(p.name)), nullptr);
            EXPECT_LE(inkOf(QLatin1String(p.name)).bottom() + 1, block->depth);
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

// The white boxes of the page numbers of pictures that stand at their places.
QList<QRectF> boxesOf(const QList<printlayout::PictureItem>& pictures)
{
    QList<QRectF> boxes;
    for (const printlayout::PictureItem& p : pictures) {
        for (const QRectF& box : pictures::numberCells(p.name))
            boxes << box.translated(p.x, p.y);
    }
    return boxes;
}

bool isPageNumber(const QString& text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text).hasMatch();
}

// Every page number of every model stays inside its white box, as laid out
// and measured in the printout's font, from one digit up to the five of the
// largest numbers the fields allow (starting page 9999, the longest job).
TEST(PrintedPageNumbers, StayInsideTheirBoxesUpToTheLargest)
{
    int fiveDigits = 0;
    for (int m = 0; m < imposition::kModelCount; ++m) {
        const auto model = imposition::Model(m);
        const bool halfSheet = !printlayout::layoutOf(model).halfSheets.isEmpty();
        const int shapes = std::max<int>(printlayout::layoutOf(model).halfSheets.size(), 1);
        for (const double start : {1.0, 9999.0}) {
            for (int shape = 0; shape < shapes; ++shape) {
                SCOPED_TRACE(testing::Message() << "model " << m << " from page " << start << ", half sheet shape " << shape);
                printlayout::PrintJob p;
                p.job.model = model;
                p.job.pageCountRow = imposition::pageCountRowCount(model) - 1;
                p.job.startPage = start;
                p.job.halfSheet = halfSheet;
                p.sheets = p.job.pageCountRow + 1;
                p.halfSheet = p.job.halfSheet;
                p.halfSheetShape = imposition::HalfSheetShape(shape);
                p.halfSheetLabels = imposition::halfSheetLabelTexts(p.job);
                p.title = QStringLiteral("Imposition model");
                p.sheetCaption = QStringLiteral("Sheet # ");
                for (const printlayout::Page& page : printlayout::layOut(p, 1e6)) {
                    const QList<QRectF> boxes = boxesOf(page.pictures);
                    for (const printlayout::TextItem& t : page.texts) {
                        if (!isPageNumber(t.text))
                            continue;
                        fiveDigits += t.text.size() == 5;
                        QFont font(QStringLiteral("Helvetica"));
                        font.setPixelSize(t.size); // a pixel a point, as printed
                        const QFontMetricsF metrics(font);
                        // Across, the number's whole advance; up and down, its digits' ink.
                        const QRectF digits = metrics.tightBoundingRect(t.text);
                        const QRectF ink(t.x, t.y + digits.top(), metrics.horizontalAdvance(t.text), digits.height());
                        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) { return b.contains(ink); }))
                            << t.text.toStdString() << " at " << t.x << ", " << t.y;
                    }
                }
            }
        }
    }
    EXPECT_GT(fiveDigits, 0);
}

// The same on the printed page: numbers of five digits, read back from the
// PDF file, stand inside their boxes on every model and half sheet.
TEST_F(Printing, FiveDigitPageNumbersStayInsideTheirBoxesWhenPrinted)
{
    const PageSetting jobs[] = {{0, false, 2, "9999"}, {1, false, 1, "9999", 2}, {2, false, 2, "9999"},
        {3, false, 0, "9999"}, {4, false, 1, "9999", 2}, {4, true, 0, "9999", 1, false, true}};
    for (const PageSetting& s : jobs) {
        SCOPED_TRACE(testing::Message() << "model " << s.tab << ", half sheet " << s.halfSheet);
        Window1 w;
        setUpPage(w, s);
        const PrintedPdf pdf = print(w, s.tab);
        ASSERT_GT(pdf.pageCount, 0);
        int fiveDigits = 0;
        for (const QList<Word>& page : pdf.pages) {
            // Each block found by its caption.
            QList<printlayout::PictureItem> placed;
            for (const bool half : {false, true}) {
                const Design& block = blockDesign(s, half);
                for (const QPointF& caption : findAll(page, half ? QStringLiteral("Extra Half Sheet") : QStringLiteral("Sheet #"))) {
                    for (const PictureAt& p : block.pictures)
                        placed << printlayout::PictureItem{QLatin1String(p.name), p.x, int(std::lround(caption.y())) - block.captionDy};
                }
            }
            const QList<QRectF> boxes = boxesOf(placed);
            for (const Word& word : page) {
                if (word.x < 95 || !isPageNumber(word.text))
                    continue;
                fiveDigits += word.text.size() == 5;
                // Across, the word's box; its baseline within the box's height.
                EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const QRectF& b) {
                    return b.left() <= word.box.left() && word.box.right() <= b.right() && b.top() < word.baseline
                        && word.baseline < b.bottom();
                })) << word.text.toStdString() << " at " << word.x << ", " << word.baseline;
            }
        }
        EXPECT_GT(fiveDigits, 0);
    }
}

} // namespace
