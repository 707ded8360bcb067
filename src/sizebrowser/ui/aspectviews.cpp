// The aspect-ratio panel of the browser's table view: the sheets of the
// series shown as nested outlines from the canvas's top-left corner, the
// diagonal of the largest sheet of each ratio family, the sheet names and one
// line per ratio. Every size, place and ratio is a constant of its view.

#include "mainwindow/ui/controls.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "sizebrowser/ui/drawing.h"

#include <QStringList>
#include <vector>

namespace {

using namespace browserdrawing;

// One element of a view, in drawn pixels.
struct Element {
    enum Kind { Rect, Line, Name, Ratio } kind;
    QColor colour;
    double a, b, c, d; // Rect: x, y, width, height; Line: x0, y0, x1, y1; texts: x, y
    QString text = {};
};

// Draws a view: the canvas cleared, names at 9 + s, the ratio lines at 10.
void drawView(QPainter& g, const QSize& canvas, double s, const std::vector<Element>& elements)
{
    g.setRenderHint(QPainter::Antialiasing, false);
    setTextSize(g, 9 + s);
    fill(g, QRectF(0, 0, canvas.width(), canvas.height()), kWhite);
    bool ratios = false;
    for (const Element& e : elements) {
        setColour(g, e.colour);
        switch (e.kind) {
        case Element::Rect: outline(g, QRectF(e.a, e.b, e.c, e.d)); break;
        case Element::Line: g.drawLine(QPointF(e.a, e.b), QPointF(e.c, e.d)); break;
        case Element::Ratio:
            if (!ratios)
                setTextSize(g, 10);
            ratios = true;
            [[fallthrough]];
        case Element::Name: g.drawText(QPointF(e.a, e.b), e.text); break;
        }
    }
}

Element box(const QColor& colour, double x, double y, double w, double h)
{
    return {Element::Rect, colour, x, y, w, h};
}

Element line(const QColor& colour, double x0, double y0, double x1, double y1)
{
    return {Element::Line, colour, x0, y0, x1, y1};
}

Element name(const QString& text, double x, double y)
{
    return {Element::Name, kBlack, x, y, 0, 0, text};
}

Element ratio(const QColor& colour, const QString& ratioText, double x, double y)
{
    return {Element::Ratio, colour, x, y, 0, 0, arkkikokoikkuna::kAspectRatio() + ratioText};
}

} // namespace

void arkkikokoikkuna::Canvas4_Paint(QPainter& g)
{
    static const QStringList prefixes = QStringLiteral("A,B,C,RA,SRA,A,B").split(QLatin1Char(','));
    const std::int64_t s = series();
    if (s >= 0 && s <= 6)
        naytaISOaspectRatio(g, prefixes[s]);
    else if (s == 7)
        naytaCANaspectRatio(g);
    else if (s == 8)
        naytaNonMetricAspectRatio(g);
}

void arkkikokoikkuna::naytaISOaspectRatio(QPainter& g, const QString& prefix)
{
    const double s = 0.6;
    const bool approximate = prefix == QLatin1String("RA") || prefix == QLatin1String("SRA");
    const QString ratioText = QStringLiteral(":  ") + (approximate ? QStringLiteral("\u2248 ") : QString())
        + QStringLiteral("\u221A2");
    drawView(g, Canvas4()->size(), s,
        {box(kBlack, 0, 0, 200 * s, 283 * s), box(kBlack, 0, 0, 141 * s, 200 * s),
            box(kBlack, 0, 0, 100 * s, 141 * s), box(kBlack, 0, 0, 71 * s, 100 * s),
            box(kBlack, 0, 0, 50 * s, 71 * s), line(kBlack, 0, 0, 200 * s - 1, 283 * s - 1),
            name(prefix + "4", 5, 66 * s), name(prefix + "3", 5, 95 * s), name(prefix + "2", 5, 136 * s),
            name(prefix + "1", 5, 195 * s), name(prefix + "0", 5, 278 * s), ratio(kBlack, ratioText, 5, 308 * s)});
}

void arkkikokoikkuna::naytaCANaspectRatio(QPainter& g)
{
    drawView(g, Canvas4()->size(), 1,
        {box(kBlack, 0, 0, 112, 172), box(kGreen, 0, 0, 86, 112), box(kBlack, 0, 0, 56, 86),
            box(kGreen, 0, 0, 43, 56), box(kBlack, 0, 0, 28, 43), box(kGreen, 0, 0, 22, 28),
            line(kBlack, 0, 0, 111, 171), line(kGreen, 0, 0, 85, 112), name("P6", 5, 23), name("P5", 5, 38),
            name("P4", 5, 53), name("P3", 5, 81), name("P2", 5, 107), name("P1", 5, 167),
            ratio(kBlack, ":  1.536", 5, 192), ratio(kGreen, ":  1.302", 5, 207)});
}

void arkkikokoikkuna::naytaNonMetricAspectRatio(QPainter& g)
{
    const double s = 0.7;
    const double y0 = 224 * s + 6; // the row of Legal and Executive
    const double ratios = y0 + 71 * s;
    drawView(g, Canvas4()->size(), s,
        {box(kBlack, 0, 0, 173 * s, 224 * s), box(kGreen, 0, 0, 112 * s, 173 * s), box(kBlack, 0, 0, 86 * s, 112 * s),
            box(kGreen, 0, 0, 56 * s, 86 * s), box(kBlack, 0, 0, 43 * s, 56 * s),
            line(kBlack, 0, 0, 173 * s - 1, 224 * s - 1), line(kGreen, 0, 0, 112 * s - 1, 173 * s),
            name("A", 5, 51 * s), name("B", 5, 81 * s), name("C", 5, 107 * s), name("D", 5, 168 * s),
            name("E", 5, 219 * s), box(kBlue, 0, y0, 43 * s, 71 * s), box(kDarkRed, 50 * s, y0, 37 * s, 53 * s),
            name("Ex...", 50 * s + 5, y0 + 48 * s), name("Legal", 3, y0 + 66 * s),
            line(kBlue, 0, y0, 43 * s - 1, y0 + 71 * s - 1),
            line(kDarkRed, 50 * s, y0, 50 * s + 37 * s - 1, y0 + 53 * s - 1),
            ratio(kBlack, ":  1.294", 5, ratios + 20), ratio(kGreen, ":  1.546", 5, ratios + 35),
            ratio(kBlue, ":  1.647", 5, ratios + 50), ratio(kDarkRed, ":  1.448", 5, ratios + 65)});
}
