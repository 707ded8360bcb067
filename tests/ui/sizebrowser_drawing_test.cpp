// The size browser's pictures rendered into images: the halved sheet of a
// series with the highlight of the piece under the pointer, and the three
// aspect-ratio views.

#include "shell/ui/app.h"
#include "sizebrowser/sheetseries.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "sizebrowser/ui/clarkkiuniversal.h"
#include "uitestsupport.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

const QRgb kWhite = qRgb(0xFF, 0xFF, 0xFF);
const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kBand = qRgb(0xCC, 0xCC, 0xCC);
const QRgb kHighlight = qRgb(0xAA, 0xAA, 0xAA);
const QRgb kGreen = qRgb(0x00, 0x66, 0x00);
const QRgb kBlue = qRgb(0x00, 0x00, 0x99);
const QRgb kDarkRed = qRgb(0x99, 0x00, 0x00);

std::string hex(QRgb c)
{
    return QStringLiteral("#%1").arg(c & 0xFFFFFF, 6, 16, QLatin1Char('0')).toStdString();
}

// Whether the pixel at (x, y), or one next to it, has the colour: where a
// line at a fractional place falls is the painter's choice.
bool near(const QImage& image, int x, int y, QRgb colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) == colour)
                return true;
    return false;
}

// The same picture, or where the two first differ.
testing::AssertionResult samePicture(const QImage& a, const QImage& b)
{
    if (a == b)
        return testing::AssertionSuccess();
    if (a.size() != b.size())
        return testing::AssertionFailure() << "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return testing::AssertionFailure()
                    << hex(a.pixel(x, y)) << " and " << hex(b.pixel(x, y)) << " at (" << x << ", " << y << ")";
    return testing::AssertionSuccess();
}

#define EXPECT_PIXEL(image, x, y, colour) \
    EXPECT_EQ(hex((image).pixel(x, y)), hex(colour)) << "at (" << (x) << ", " << (y) << ")"
#define EXPECT_NEAR_PIXEL(image, x, y, colour) \
    EXPECT_TRUE(near(image, x, y, colour)) << hex(colour) << " near (" << (x) << ", " << (y) << ")"

class SheetCanvasDrawing : public uitest::FreshRunTest {
protected:
    void SetUp() override
    {
        FreshRunTest::SetUp();
        canvas.resize(490, 340);
    }

    QImage render()
    {
        QImage image(490, 340, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        QPainter g(&image);
        canvas.Event_Paint(g);
        return image;
    }

    void point(double x, double y)
    {
        canvas.Xpaikka = x;
        canvas.Ypaikka = y;
        canvas.arkkikokopaulaute = canvas.mikaArkki(std::int64_t(x), std::int64_t(y), true);
    }

    clArkkiUniversal canvas;
};

// ISO A: the sheet is 356 x 252 pixels.
TEST_F(SheetCanvasDrawing, ThePlainPictureOfASeries)
{
    const QImage image = render();
    EXPECT_PIXEL(image, 450, 330, kWhite); // the canvas beyond the picture
    EXPECT_PIXEL(image, 300, 100, kWhite); // inside level 1
    // The outline lies inside the sheet.
    EXPECT_PIXEL(image, 0, 100, kBlack);
    EXPECT_PIXEL(image, 300, 0, kBlack);
    EXPECT_PIXEL(image, 355, 100, kBlack);
    EXPECT_PIXEL(image, 300, 251, kBlack);
    EXPECT_PIXEL(image, 356, 100, kBand);
    // Division lines of levels 1 and 2.
    EXPECT_NEAR_PIXEL(image, 178, 200, kBlack);
    EXPECT_PIXEL(image, 181, 200, kWhite);
    EXPECT_NEAR_PIXEL(image, 100, 126, kBlack);
    EXPECT_PIXEL(image, 100, 129, kWhite);
    // The band under the sheet starts at x 15, the one beside it at y 15.
    EXPECT_PIXEL(image, 200, 260, kBand);
    EXPECT_PIXEL(image, 10, 260, kWhite);
    EXPECT_PIXEL(image, 365, 200, kBand);
    EXPECT_PIXEL(image, 365, 10, kWhite);
    EXPECT_PIXEL(image, 372, 200, kWhite);
    // No highlight before the pointer has been over the canvas.
    point(100, 200);
    canvas.Xpaikka = 0;
    EXPECT_EQ(render(), image);
}

TEST_F(SheetCanvasDrawing, ThePieceUnderThePointerIsGrey)
{
    const QImage plain = render();
    point(100, 200);
    ASSERT_EQ(canvas.arkkikokopaulaute, 2);
    QImage image = render();
    EXPECT_PIXEL(image, 100, 180, kHighlight);
    EXPECT_PIXEL(image, 170, 140, kHighlight);
    EXPECT_PIXEL(image, 250, 180, kWhite);   // level 1 stays white
    EXPECT_PIXEL(image, 100, 100, kWhite);   // level 4 too
    EXPECT_NEAR_PIXEL(image, 178, 200, kBlack); // the lines are drawn again on top
    EXPECT_PIXEL(image, 200, 260, kBand);
    EXPECT_TRUE(canvas.kursoriOnSisalla);
    EXPECT_EQ(canvas.askeinenPalaute, 2);

    // Level 9, a small piece without a label.
    point(16, 8);
    ASSERT_EQ(canvas.arkkikokopaulaute, 9);
    image = render();
    EXPECT_PIXEL(image, 16, 8, kHighlight);
    EXPECT_PIXEL(image, 30, 8, kWhite);

    // The band selects the whole sheet: grey without lines, the band whole.
    point(360, 100);
    ASSERT_EQ(canvas.arkkikokopaulaute, 0);
    image = render();
    EXPECT_PIXEL(image, 300, 50, kHighlight);
    EXPECT_PIXEL(image, 178, 200, kHighlight);
    EXPECT_PIXEL(image, 100, 126, kHighlight);
    EXPECT_PIXEL(image, 0, 100, kBlack);
    EXPECT_PIXEL(image, 200, 260, kBand);
    EXPECT_PIXEL(image, 365, 200, kBand);

    // Pointer over no piece: the plain picture.
    point(450, 330);
    EXPECT_EQ(canvas.arkkikokopaulaute, -1);
    EXPECT_EQ(render(), plain);
}

TEST_F(SheetCanvasDrawing, TheUnitLeavesThePictureAndASeriesWithoutTableIsBlank)
{
    canvas.jarjestelmanumero = 7;
    point(40, 20);
    ASSERT_EQ(canvas.arkkikokopaulaute, 5);
    App().mitattuumina = false;
    const QImage mm = render();
    App().mitattuumina = true;
    EXPECT_EQ(render(), mm);
    EXPECT_PIXEL(mm, 40, 20, kHighlight);
    EXPECT_PIXEL(mm, 257, 100, kBlack); // CAN P: 258 x 168
    EXPECT_PIXEL(mm, 262, 100, kBand);

    canvas.jarjestelmanumero = 9;
    QImage blank(490, 340, QImage::Format_RGB32);
    blank.fill(kWhite);
    EXPECT_EQ(render(), blank);
}

TEST_F(SheetCanvasDrawing, AMarkTheSeriesHasNoLevelForIsNoMark)
{
    // P7 does not exist: the marked sheet's piece is not redrawn with a label.
    canvas.jarjestelmanumero = 7;
    point(200, 100);
    const QImage unmarked = render();
    canvas.kursoriOnSisalla = false;
    canvas.naytaArkki = true;
    canvas.arkinnumero = 6;
    EXPECT_EQ(render(), unmarked);
    // A mark of the series redraws its piece as the plain picture has it.
    canvas.kursoriOnSisalla = false;
    canvas.arkinnumero = 2;
    EXPECT_EQ(render(), unmarked);
}

// The host's sheet is redrawn plain on the first paint after the pointer
// entered; that paint must come out as every later one does. Each series,
// each host sheet, with the pointer on the band (the whole sheet) and on a
// piece: the outline stays whole and no name is drawn over itself.
TEST_F(SheetCanvasDrawing, RedrawingTheHostsSheetLeavesThePictureAsItWas)
{
    for (std::int64_t s = 0; s <= 8; ++s) {
        canvas.jarjestelmanumero = s;
        const sizebrowser::Drawing d = sizebrowser::drawingOf(s);
        const QPoint band(int(d.W) + 7, int(d.H) / 2);
        const QPoint half(int(d.W) * 3 / 4, int(d.H) / 2);
        for (std::int64_t h = 0; h <= d.L; ++h) {
            for (const QPoint at : {band, half}) {
                SCOPED_TRACE(testing::Message() << "series " << s << ", host's sheet at level " << h
                                                << ", pointer at (" << at.x() << ", " << at.y() << ")");
                point(at.x(), at.y());
                canvas.naytaArkki = true;
                canvas.arkinnumero = h;
                canvas.kursoriOnSisalla = false;
                const QImage first = render();
                ASSERT_TRUE(canvas.kursoriOnSisalla);
                const QImage later = render();
                EXPECT_TRUE(samePicture(first, later));
                EXPECT_PIXEL(first, int(d.W) - 1, int(d.H) / 2 + 3, kBlack);
                EXPECT_PIXEL(first, int(d.W) / 2 + 3, int(d.H) - 1, kBlack);
            }
        }
    }
}

// ---- The aspect-ratio views -------------------------------------------------

class AspectViews : public uitest::FreshRunTest {
protected:
    QImage render(int series)
    {
        if (!browser)
            browser = new arkkikokoikkuna;
        browser->puJarjestelma()->setListIndex(series);
        QImage image(155, 287, QImage::Format_RGB32);
        image.fill(qRgb(255, 0, 0));
        QPainter g(&image);
        browser->Canvas4_Paint(g);
        return image;
    }
    arkkikokoikkuna* browser = nullptr;
};

TEST_F(AspectViews, TheRootTwoView)
{
    const QImage iso = render(0);
    EXPECT_PIXEL(iso, 150, 280, kWhite); // cleared
    EXPECT_NEAR_PIXEL(iso, 119, 160, kBlack); // size 0: 120 x 169.8
    EXPECT_PIXEL(iso, 100, 160, kWhite);
    EXPECT_NEAR_PIXEL(iso, 0, 160, kBlack);
    EXPECT_NEAR_PIXEL(iso, 84, 100, kBlack); // size 1: 84.6 x 120
    EXPECT_NEAR_PIXEL(iso, 59, 84, kBlack);  // the diagonal of size 0
    EXPECT_EQ(render(5), iso);  // JIS A as ISO A
    EXPECT_EQ(render(6), render(1));  // JIS B as ISO B
    EXPECT_NE(render(3), iso);  // RA: other names and "≈"
}

TEST_F(AspectViews, TheCanadianView)
{
    const QImage can = render(7);
    EXPECT_NEAR_PIXEL(can, 111, 150, kBlack); // P1 112 x 172
    EXPECT_NEAR_PIXEL(can, 85, 100, kGreen);  // P2 86 x 112
    EXPECT_NEAR_PIXEL(can, 42, 56, kGreen);   // P2's diagonal
    EXPECT_NEAR_PIXEL(can, 100, 154, kBlack); // P1's diagonal
    EXPECT_PIXEL(can, 150, 150, kWhite);
}

TEST_F(AspectViews, TheNonMetricView)
{
    const QImage view = render(8);
    const double y0 = 224 * 0.7 + 6;
    EXPECT_NEAR_PIXEL(view, 120, 150, kBlack);                // E 121.1 x 156.8
    EXPECT_NEAR_PIXEL(view, 78, 100, kGreen);                 // D 78.4 x 121.1
    EXPECT_NEAR_PIXEL(view, 0, int(y0) + 30, kBlue);          // Legal
    EXPECT_NEAR_PIXEL(view, 60, int(y0) + 20, kDarkRed);      // Executive's right edge
    EXPECT_NEAR_PIXEL(view, 35, int(y0) + 30, kDarkRed);      // and its left edge
}

// The rows of a view that hold the ratio line with its baseline at y.
QImage ratioLine(const QImage& view, double baseline)
{
    return view.copy(0, int(baseline) - 10, view.width(), 13);
}

// RA and SRA are only near √2: their line says "≈ √2", the other five "√2".
TEST_F(AspectViews, TheRootTwoLineSaysApproximatelyForRAAndSRA)
{
    const double baseline = 308 * 0.6;
    const QImage exact = ratioLine(render(0), baseline);
    for (int series : {1, 2, 5, 6}) {
        SCOPED_TRACE(series);
        EXPECT_EQ(ratioLine(render(series), baseline), exact);
    }
    const QImage approximate = ratioLine(render(3), baseline);
    EXPECT_NE(approximate, exact);
    EXPECT_EQ(ratioLine(render(4), baseline), approximate);
}

// Each ratio line is drawn in the colour of its family: every pixel of its
// text is of that hue (the text's smoothed edges blend it with white).
TEST_F(AspectViews, EachRatioLineHasTheColourOfItsFamily)
{
    // The family a pixel's colour belongs to; white for one too faint to
    // tell, a colour of no family for any other.
    const auto hueOf = [](QRgb c) {
        const int r = qRed(c), g = qGreen(c), b = qBlue(c);
        if (std::min({r, g, b}) > 0xE0)
            return kWhite;
        if (r == g && g == b)
            return kBlack;
        if (g > r && g > b && r == b)
            return kGreen;
        if (b > r && b > g && r == g)
            return kBlue;
        if (r > g && r > b && g == b)
            return kDarkRed;
        return qRgb(0x12, 0x34, 0x56);
    };
    const double nonMetric = 224 * 0.7 + 6 + 71 * 0.7;
    struct Case {
        int series;
        double baseline;
        QRgb colour;
    };
    const Case cases[] = {{7, 192, kBlack}, {7, 207, kGreen}, {8, nonMetric + 20, kBlack},
        {8, nonMetric + 35, kGreen}, {8, nonMetric + 50, kBlue}, {8, nonMetric + 65, kDarkRed}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "series " << c.series << ", line at " << c.baseline);
        const QImage line = ratioLine(render(c.series), c.baseline);
        int inked = 0;
        for (int y = 0; y < line.height(); ++y) {
            for (int x = 0; x < line.width(); ++x) {
                const QRgb pixel = line.pixel(x, y);
                if (hueOf(pixel) == kWhite)
                    continue;
                ++inked;
                ASSERT_EQ(hex(hueOf(pixel)), hex(c.colour)) << "at (" << x << ", " << y << ") " << hex(pixel);
            }
        }
        EXPECT_GT(inked, 50);
    }
}

TEST_F(AspectViews, TheCustomSizesDrawNothing)
{
    QImage untouched(155, 287, QImage::Format_RGB32);
    untouched.fill(qRgb(255, 0, 0));
    EXPECT_EQ(render(9), untouched);
    EXPECT_EQ(render(-1), untouched);
}

} // namespace
