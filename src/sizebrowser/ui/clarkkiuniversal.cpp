#include "sizebrowser/ui/clarkkiuniversal.h"

#include "shell/arkkimitat.h"
#include "sizebrowser/sheetseries.h"
#include "sizebrowser/ui/drawing.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {

using namespace browserdrawing;

// Everything the drawing needs of the series, worked out afresh at each use.
struct SeriesPicture {
    explicit SeriesPicture(std::int64_t series)
        : series(series)
        , d(sizebrowser::drawingOf(series))
        , W(double(d.W))
        , H(double(d.H))
    {
    }
    std::int64_t series;
    sizebrowser::Drawing d;
    double W;
    double H;
    sizebrowser::LevelShape shape(std::int64_t level) const { return sizebrowser::levelShape(level, W, H); }
};

void line(QPainter& g, const SeriesPicture& p, std::int64_t level)
{
    if (p.d.W > 0 && p.d.H > 0)
        g.drawLine(p.shape(level).line);
}

void label(QPainter& g, const SeriesPicture& p, std::int64_t level)
{
    const sizebrowser::LevelShape s = p.shape(level);
    if (s.textSize == 0)
        return;
    setTextSize(g, s.textSize);
    g.drawText(s.label, clArkkiUniversal::nimitys(p.series, level));
}

// The division lines of levels 1 to L.
void divisionLines(QPainter& g, const SeriesPicture& p)
{
    for (std::int64_t k = 1; k <= p.d.L; ++k)
        line(g, p, k);
}

// The labels of levels 1 to L (9 and 10 have none).
void labels(QPainter& g, const SeriesPicture& p)
{
    for (std::int64_t k = 1; k <= p.d.L; ++k)
        label(g, p, k);
}

void bandOf(QPainter& g, const SeriesPicture& p)
{
    fill(g, QRectF(sizebrowser::kBand, p.H, p.W, sizebrowser::kBand), kShadow);
    fill(g, QRectF(p.W, sizebrowser::kBand, sizebrowser::kBand, p.H), kShadow);
}

// The first sheet's name under the sheet and right of it, in 10 pixels.
void sheetNameBeside(QPainter& g, const SeriesPicture& p)
{
    setColour(g, kBlack);
    setTextSize(g, 10);
    const QString name = clArkkiUniversal::nimitys(p.series, 0);
    const double w = QFontMetricsF(g.font()).horizontalAdvance(name);
    g.drawText(QPointF(p.W / 2 - w / 2, p.H + 11), name);
    g.drawText(QPointF(p.W + 1, p.H / 2 + 3), name);
}

// The first sheet's name in the middle of the sheet, in 18 pixels.
void sheetNameInMiddle(QPainter& g, const SeriesPicture& p)
{
    setColour(g, kBlack);
    setTextSize(g, 18);
    const QString name = clArkkiUniversal::nimitys(p.series, 0);
    const double w = QFontMetricsF(g.font()).horizontalAdvance(name);
    g.drawText(QPointF(p.W / 2 - w / 2, p.H / 2 + 6), name);
}

} // namespace

clArkkiUniversal::clArkkiUniversal(QWidget* parent)
    : QWidget(parent)
    , Control(this)
{
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
}

std::int64_t clArkkiUniversal::mikaArkki(std::int64_t x, std::int64_t y, bool) const
{
    return sizebrowser::mikaArkki(jarjestelmanumero, x, y);
}

QString clArkkiUniversal::nimitys(std::int64_t series, std::int64_t level)
{
    return sizebrowser::nimitys(series, level);
}

double clArkkiUniversal::arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches)
{
    return ::arkinKoko(series, index, longSide, inches);
}

void clArkkiUniversal::Event_Paint(QPainter& g)
{
    g.setRenderHint(QPainter::Antialiasing, false);
    piirraArkki(g);
    if (Xpaikka > 0 && Ypaikka > 0 && arkkikokopaulaute >= 0)
        NaytaArkkiKankaalla(g);
}

void clArkkiUniversal::piirraArkki(QPainter& g)
{
    g.fillRect(QRect(0, 0, width(), height()), kWhite);
    const SeriesPicture p(jarjestelmanumero);
    setColour(g, kBlack);
    setTextSize(g, 12);
    outline(g, QRectF(0, 0, p.W, p.H));
    for (std::int64_t k = 1; k <= p.d.L; ++k) {
        line(g, p, k);
        label(g, p, k);
    }
    bandOf(g, p);
    sheetNameBeside(g, p);
}

void clArkkiUniversal::NaytaArkkiKankaalla(QPainter& g)
{
    const SeriesPicture p(jarjestelmanumero);
    const std::int64_t k = arkkikokopaulaute;
    const std::int64_t h = arkinnumero;

    // The marked sheet's piece drawn plain again, once after the pointer
    // entered. Only the inside of the outline is redrawn: the outline, the
    // band and the name beside it stay as the plain picture drew them, so
    // no edge goes white and no name is drawn over itself. A mark that the
    // series shown has no level for is no mark.
    if (!kursoriOnSisalla && naytaArkki && h >= 0 && h <= p.d.L) {
        fill(g, p.shape(h).highlight & p.shape(0).highlight, kWhite);
        setColour(g, kBlack);
        if (h == 0)
            labels(g, p);
        else
            label(g, p, h);
    }
    kursoriOnSisalla = true;
    askeinenPalaute = arkkikokopaulaute;

    if (k == 0) {
        fill(g, p.shape(0).highlight, kHighlight);
        sheetNameInMiddle(g, p);
        // The band covers the names beside it; what stood beyond it goes.
        fill(g, QRectF(p.W + sizebrowser::kBand, 0, 30, p.H), kWhite);
        fill(g, QRectF(sizebrowser::kBand, p.H, p.W, 30), kWhite);
        bandOf(g, p);
        return;
    }
    if (k >= 1 && k <= 10) {
        fill(g, p.shape(k).highlight, kHighlight);
        setColour(g, kBlack);
        label(g, p, k);
    }
    setColour(g, kBlack);
    setTextSize(g, 12);
    outline(g, QRectF(0, 0, p.W, p.H));
    divisionLines(g, p);
}

void clArkkiUniversal::nautaTamaArkki(QPainter& g, std::int64_t level)
{
    const SeriesPicture p(jarjestelmanumero);
    fill(g, p.shape(0).highlight, kWhite);
    fill(g, p.shape(level).highlight, kHighlight);
    if (level == 0) {
        bandOf(g, p);
        sheetNameInMiddle(g, p);
        return;
    }
    setColour(g, kBlack);
    outline(g, QRectF(0, 0, p.W, p.H));
    divisionLines(g, p);
    labels(g, p);
    sheetNameBeside(g, p);
}

void clArkkiUniversal::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    Event_Paint(g);
}

void clArkkiUniversal::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (onMouseMove)
        onMouseMove(at.x(), at.y());
}

void clArkkiUniversal::leaveEvent(QEvent*)
{
    if (onMouseExit)
        onMouseExit();
}
