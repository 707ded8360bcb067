#include "shell/ui/pictures.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <functional>

// The diagrams show each side of a press sheet as the printer sees it: the
// sheet, its pages, the fold lines (red, dashed) and cut lines (dark,
// dash-dotted), and for every page which way its head points (a dark band
// along the head edge with an arrow head pointing out of it). The page-number
// labels of the main window lie on white number cells near each page's foot,
// so the numbers stay upright and readable whatever the page's orientation.

namespace {

enum class Head { Up, Down, Left, Right };

// A page-number label of the main window: 37 x 20, top left corner given.
constexpr double kLabelWidth = 37;
constexpr double kLabelHeight = 20;

struct Page {
    QRectF tile;   // the page's share of the sheet
    Head head;
    QPointF label; // top left corner of the page-number label over it
};

struct Sheet {
    QRectF rect;
    QList<Page> pages;
    QList<QLineF> folds;
    QList<QLineF> cuts;
};

struct Diagram {
    QSize size;
    QList<Sheet> sheets;
};

const QColor kSheetFill(255, 255, 255);
const QColor kSheetLine(77, 77, 77);
const QColor kPageFill(220, 230, 240);
const QColor kPageLine(140, 160, 180);
const QColor kHead(47, 93, 140);
const QColor kCellLine(138, 138, 138);
const QColor kFold(192, 57, 43);
const QColor kCut(51, 51, 51);

QRectF numberCell(const QPointF& label)
{
    return QRectF(label.x() - 2, label.y() - 2, kLabelWidth + 4, kLabelHeight + 4);
}

// The page inside its tile, with a gap to its neighbours.
QRectF pageRect(const Page& page)
{
    return page.tile.adjusted(1.5, 1.5, -1.5, -1.5);
}

void drawHead(QPainter& p, const QRectF& r, Head head)
{
    constexpr double band = 3;
    constexpr double tip = 5;    // arrow tip, from the head edge
    constexpr double base = 11;  // arrow base, from the head edge
    constexpr double half = 5;   // half the arrow's width
    QRectF bandRect;
    QPolygonF arrow;
    const QPointF c = r.center();
    switch (head) {
    case Head::Up:
        bandRect = QRectF(r.left(), r.top(), r.width(), band);
        arrow << QPointF(c.x(), r.top() + tip) << QPointF(c.x() - half, r.top() + base)
              << QPointF(c.x() + half, r.top() + base);
        break;
    case Head::Down:
        bandRect = QRectF(r.left(), r.bottom() - band, r.width(), band);
        arrow << QPointF(c.x(), r.bottom() - tip) << QPointF(c.x() - half, r.bottom() - base)
              << QPointF(c.x() + half, r.bottom() - base);
        break;
    case Head::Left:
        bandRect = QRectF(r.left(), r.top(), band, r.height());
        arrow << QPointF(r.left() + tip, c.y()) << QPointF(r.left() + base, c.y() - half)
              << QPointF(r.left() + base, c.y() + half);
        break;
    case Head::Right:
        bandRect = QRectF(r.right() - band, r.top(), band, r.height());
        arrow << QPointF(r.right() - tip, c.y()) << QPointF(r.right() - base, c.y() - half)
              << QPointF(r.right() - base, c.y() + half);
        break;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kHead);
    p.drawRect(bandRect);
    p.drawPolygon(arrow);
}

void drawSheet(QPainter& p, const Sheet& sheet)
{
    p.setPen(QPen(kSheetLine, 1));
    p.setBrush(kSheetFill);
    p.drawRect(sheet.rect);
    for (const Page& page : sheet.pages) {
        const QRectF r = pageRect(page);
        p.setPen(QPen(kPageLine, 1));
        p.setBrush(kPageFill);
        p.drawRect(r);
        drawHead(p, r, page.head);
        p.setPen(QPen(kCellLine, 1));
        p.setBrush(Qt::white);
        p.drawRoundedRect(numberCell(page.label), 3, 3);
    }
    QPen fold(kFold, 1, Qt::DashLine);
    fold.setDashPattern({4, 3});
    p.setPen(fold);
    for (const QLineF& line : sheet.folds)
        p.drawLine(line);
    QPen cut(kCut, 1, Qt::DashDotLine);
    p.setPen(cut);
    for (const QLineF& line : sheet.cuts)
        p.drawLine(line);
}

Page page(double x0, double y0, double x1, double y1, Head head, double labelX, double labelY)
{
    return {QRectF(QPointF(x0, y0), QPointF(x1, y1)), head, QPointF(labelX, labelY)};
}

QLineF hline(double y, double x0, double x1) { return QLineF(x0, y, x1, y); }
QLineF vline(double x, double y0, double y1) { return QLineF(x, y0, x, y1); }

// ---- The model diagrams -----------------------------------------------------
// The label places are the main window's, in the canvas's coordinates.

Diagram fourPages()
{
    Sheet a{QRectF(QPointF(15, 26), QPointF(155, 206)),
        {page(15, 26, 155, 116, Head::Right, 23, 61), page(15, 116, 155, 206, Head::Right, 23, 151)},
        {hline(116, 15, 155)}, {}};
    Sheet b{QRectF(QPointF(183, 26), QPointF(323, 206)),
        {page(183, 26, 323, 116, Head::Left, 260, 61), page(183, 116, 323, 206, Head::Left, 260, 151)},
        {hline(116, 183, 323)}, {}};
    return {QSize(330, 257), {a, b}};
}

Diagram eightPages(double rightLabelX)
{
    Sheet s{QRectF(QPointF(17, 10), QPointF(154, 198)),
        {page(17, 10, 85.5, 104, Head::Down, 33, 24), page(85.5, 10, 154, 104, Head::Down, rightLabelX, 24),
            page(17, 104, 85.5, 198, Head::Up, 33, 171), page(85.5, 104, 154, 198, Head::Up, rightLabelX, 171)},
        {vline(85.5, 10, 198), hline(104, 17, 154)}, {}};
    return {QSize(175, 250), {s}};
}

Sheet stripSide(double x0, double x1, Head head, double labelX)
{
    const double rows[] = {20, 87, 154, 220.5, 287};
    const double labelY[] = {43, 111, 177, 244};
    Sheet s{QRectF(QPointF(x0, rows[0]), QPointF(x1, rows[4])), {}, {}, {}};
    for (int r = 0; r < 4; ++r)
        s.pages << page(x0, rows[r], x1, rows[r + 1], head, labelX, labelY[r]);
    for (int r = 1; r < 4; ++r)
        s.folds << hline(rows[r], x0, x1);
    return s;
}

Diagram stripA() { return {QSize(132, 350), {stripSide(10, 122, Head::Right, 18)}}; }
Diagram stripB() { return {QSize(129, 350), {stripSide(7, 119, Head::Left, 70)}}; }

// Both strip sides as a printout lays them down, each upright strip turned a
// quarter left: side B as the upper row of four pages, heads down, side A as
// the lower row, heads up; the page-number cells at the feet, near the top
// of the upper row and near the bottom of the lower row.
Sheet stripRow(double y0, double y1, Head head, double labelY)
{
    const double cols[] = {23, 113, 203, 293, 383};
    Sheet s{QRectF(QPointF(cols[0], y0), QPointF(cols[4], y1)), {}, {}, {}};
    for (int c = 0; c < 4; ++c)
        s.pages << page(cols[c], y0, cols[c + 1], y1, head, cols[c] + 27, labelY);
    for (int c = 1; c < 4; ++c)
        s.folds << vline(cols[c], y0, y1);
    return s;
}

Diagram stripBoth()
{
    return {QSize(400, 300), {stripRow(20, 140, Head::Down, 37), stripRow(160, 280, Head::Up, 237)}};
}

Diagram twelvePages(double leftLabelX, double rightLabelX)
{
    const double x0 = 18, xm = 85.5, x1 = 153;
    const double rows[] = {10, 104, 196, 286};
    const double labelY[] = {81, 114, 258};
    const Head heads[] = {Head::Up, Head::Down, Head::Up};
    Sheet s{QRectF(QPointF(x0, rows[0]), QPointF(x1, rows[3])), {}, {}, {}};
    for (int r = 0; r < 3; ++r) {
        s.pages << page(x0, rows[r], xm, rows[r + 1], heads[r], leftLabelX, labelY[r]);
        s.pages << page(xm, rows[r], x1, rows[r + 1], heads[r], rightLabelX, labelY[r]);
    }
    // The four-page strip is cut off the feet of the eight-page part.
    s.folds << vline(xm, rows[0], rows[3]) << hline(rows[2], x0, x1);
    s.cuts << hline(rows[1], x0, x1);
    return {QSize(175, 350), {s}};
}

// The sixteen-page side: four rows of two pages lying on their sides, heads
// towards the middle. The same cells serve both folding modes, which only
// move the labels between the rows.
Diagram sixteenPages(double rightLabelX)
{
    const double x0 = 2, xm = 74, x1 = 146;
    const double rows[] = {14, 58, 102.5, 147, 191};
    const double labelY[] = {26, 70, 115, 159};
    Sheet s{QRectF(QPointF(x0, rows[0]), QPointF(x1, rows[4])), {}, {}, {}};
    for (int r = 0; r < 4; ++r) {
        s.pages << page(x0, rows[r], xm, rows[r + 1], Head::Right, 6, labelY[r]);
        s.pages << page(xm, rows[r], x1, rows[r + 1], Head::Left, rightLabelX, labelY[r]);
    }
    s.folds << vline(xm, rows[0], rows[4]);
    for (int r = 1; r < 4; ++r)
        s.folds << hline(rows[r], x0, x1);
    return {QSize(150, 240), {s}};
}

// The 8-page model's half sheet: both 4-page forms on one sheet, printed
// work and turn and cut apart.
Diagram halfSheetFour()
{
    Sheet s{QRectF(QPointF(3, 17), QPointF(212, 152)),
        {page(3, 17, 107.5, 84.5, Head::Right, 13, 41), page(3, 84.5, 107.5, 152, Head::Right, 13, 108),
            page(107.5, 17, 212, 84.5, Head::Left, 169, 40), page(107.5, 84.5, 212, 152, Head::Left, 169, 107)},
        {hline(84.5, 3, 107.5), hline(84.5, 107.5, 212)}, {vline(107.5, 17, 152)}};
    return {QSize(214, 171), {s}};
}

// The 16-page model's half sheet, work and turn: one row of four pages over
// another, heads to the middle; cut apart between the two halves.
Diagram halfSheetTurn()
{
    const double cols[] = {13, 57.5, 102, 146.5, 191};
    const double labelX[] = {17, 61, 106, 150};
    Sheet s{QRectF(QPointF(cols[0], 6), QPointF(cols[4], 146)), {}, {}, {}};
    for (int c = 0; c < 4; ++c) {
        s.pages << page(cols[c], 6, cols[c + 1], 76, Head::Down, labelX[c], 12);
        s.pages << page(cols[c], 76, cols[c + 1], 146, Head::Up, labelX[c], 115);
    }
    s.folds << hline(76, cols[0], cols[4]) << vline(cols[1], 6, 146) << vline(cols[3], 6, 146);
    s.cuts << vline(cols[2], 6, 146);
    return {QSize(205, 151), {s}};
}

// The 16-page model's half sheet, work and tumble: the two 4-page forms side
// by side with a gutter between them.
Diagram halfSheetTumble()
{
    const double cols[] = {6, 51.5, 97, 106, 151.5, 197};
    const double labelX[] = {11, 55, 110, 155};
    Sheet s{QRectF(QPointF(cols[0], 5), QPointF(cols[5], 134)), {}, {}, {}};
    const int left[] = {0, 1, 3, 4};
    for (int c = 0; c < 4; ++c) {
        const double x0 = cols[left[c]], x1 = cols[left[c] + 1];
        s.pages << page(x0, 5, x1, 68, Head::Down, labelX[c], 11);
        s.pages << page(x0, 68, x1, 134, Head::Up, labelX[c], 108);
    }
    s.folds << hline(68, cols[0], cols[2]) << hline(68, cols[3], cols[5]) << vline(cols[1], 5, 134)
            << vline(cols[4], 5, 134);
    s.cuts << vline((cols[2] + cols[3]) / 2, 5, 134);
    return {QSize(205, 151), {s}};
}

// ---- The margin diagram -----------------------------------------------------
// The four fields of a "Maximum Page Size" box lie over the picture's left
// edge, their right edges at x 25, centred at y 25 (page margin), 63 (milling
// allowance), 117 (largest page height) and 165 (largest page width). A
// leader runs from each field to what it measures on one page: its share of
// the sheet (dashed), the milling strip at the spine (hatched), the margins
// around the trimmed page, and the trimmed page's height and width.

void arrowHead(QPainter& p, const QPointF& tip, const QPointF& from)
{
    const QLineF dir(tip, from);
    QLineF a = dir;
    a.setLength(5);
    QLineF n = a.normalVector();
    n.setLength(2.5);
    const QPointF back = a.p2();
    QPolygonF poly;
    poly << tip << back + (n.p2() - n.p1()) << back - (n.p2() - n.p1());
    p.drawPolygon(poly);
}

void dimension(QPainter& p, const QPointF& a, const QPointF& b)
{
    p.setPen(QPen(kHead, 1));
    p.drawLine(a, b);
    p.setBrush(kHead);
    p.setPen(Qt::NoPen);
    arrowHead(p, a, b);
    arrowHead(p, b, a);
}

void leader(QPainter& p, const QPointF& from, const QPointF& to)
{
    p.setPen(QPen(QColor(217, 217, 217), 3));
    p.drawLine(from, to);
    p.setPen(QPen(kSheetLine, 1));
    p.drawLine(from, to);
    p.setPen(Qt::NoPen);
    p.setBrush(kSheetLine);
    p.drawEllipse(to, 1.8, 1.8);
}

void drawMargins(QPainter& p)
{
    const QRectF share(QPointF(40, 10), QPointF(146, 152));
    const QRectF strip(QPointF(40, 38), QPointF(52, 132));
    const QRectF page(QPointF(52, 38), QPointF(122, 132));

    // The page's share of the sheet.
    p.setBrush(kSheetFill);
    QPen dashed(kSheetLine, 1, Qt::DashLine);
    dashed.setDashPattern({3, 2});
    p.setPen(dashed);
    p.drawRect(share);

    // The milling strip at the spine.
    p.setPen(QPen(kPageLine, 1));
    p.setBrush(QBrush(kPageLine, Qt::BDiagPattern));
    p.drawRect(strip);

    // The trimmed page.
    p.setPen(QPen(kSheetLine, 1));
    p.setBrush(kPageFill);
    p.drawRect(page);
    drawHead(p, page, Head::Up);

    // Margins: above, below and at the fore-edge.
    dimension(p, QPointF(90, share.top() + 1), QPointF(90, page.top() - 1));
    dimension(p, QPointF(90, page.bottom() + 1), QPointF(90, share.bottom() - 1));
    dimension(p, QPointF(page.right() + 1, 85), QPointF(share.right() - 1, 85));

    // Height and width of the trimmed page.
    dimension(p, QPointF(64, page.top() + 1), QPointF(64, page.bottom() - 1));
    p.setPen(QPen(kSheetLine, 1));
    p.drawLine(QPointF(page.left(), page.bottom()), QPointF(page.left(), 168));
    p.drawLine(QPointF(page.right(), page.bottom() + 20), QPointF(page.right(), 168));
    dimension(p, QPointF(page.left() + 1, 165), QPointF(page.right() - 1, 165));

    leader(p, QPointF(27, 25), QPointF(90, 25));
    leader(p, QPointF(27, 63), QPointF(strip.left() + 6, 63));
    leader(p, QPointF(27, 117), QPointF(64, 117));
    leader(p, QPointF(27, 165), QPointF(page.left(), 165));
}

// ---- The registry -----------------------------------------------------------

struct Entry {
    const char* name;
    std::function<Diagram()> diagram; // none for the margin diagram
};

const QList<Entry>& entries()
{
    static const QList<Entry> list = {
        {"ArkkiMarginaalit", nullptr},
        {"KaksisivuinenyhdessaUusi", fourPages},
        {"puoli4sivuinenUusi", halfSheetFour},
        {"ark8A75Uusi", [] { return eightPages(101); }},
        {"ark8B75Uusi", [] { return eightPages(100); }},
        {"Kark8lA75Uusi", stripA},
        {"Kark8lB75Uusi", stripB},
        {"ark12A75Uusi", [] { return twelvePages(34, 100); }},
        {"ark12B75Uusi", [] { return twelvePages(33, 101); }},
        {"Kark16A50Uusi", [] { return sixteenPages(101); }},
        {"Kark16B50Uusi", [] { return sixteenPages(100); }},
        {"puoli8liuskaUusi", halfSheetTurn},
        {"kahdeksanLyhdessaUusi", stripBoth},
        {"puoli8sivuinen50Uusi", halfSheetTumble},
    };
    return list;
}

const Entry* find(const QString& name)
{
    for (const Entry& e : entries()) {
        if (name == QLatin1String(e.name))
            return &e;
    }
    return nullptr;
}

QHash<QString, int>& loads()
{
    static QHash<QString, int> counts;
    return counts;
}

// A rectangle of every page of a diagram, sheet by sheet; none for the
// margin diagram and unknown names.
template <class Of>
QList<QRectF> ofEveryPage(const QString& name, Of of)
{
    QList<QRectF> cells;
    const Entry* e = find(name);
    if (!e || !e->diagram)
        return cells;
    for (const Sheet& s : e->diagram().sheets) {
        for (const Page& p : s.pages)
            cells << of(p);
    }
    return cells;
}

Picture cached(Picture& cache, const char* name)
{
    if (!cache)
        cache = pictures::load(QLatin1String(name));
    return cache;
}

} // namespace

namespace pictures {

const QStringList& names()
{
    static const QStringList list = [] {
        QStringList n;
        for (const Entry& e : entries())
            n << QLatin1String(e.name);
        return n;
    }();
    return list;
}

QSize size(const QString& name)
{
    const Entry* e = find(name);
    if (!e)
        return {};
    return e->diagram ? e->diagram().size : QSize(153, 170);
}

QList<QRectF> pageCells(const QString& name)
{
    return ofEveryPage(name, &pageRect);
}

QList<QRectF> numberCells(const QString& name)
{
    return ofEveryPage(name, [](const Page& p) { return numberCell(p.label); });
}

Picture load(const QString& name)
{
    const Entry* e = find(name);
    if (!e)
        return nullptr;
    ++loads()[name];
    auto picture = std::make_shared<QPicture>();
    QSize extent(153, 170);
    {
        QPainter p(picture.get());
        p.setRenderHint(QPainter::Antialiasing);
        if (e->diagram) {
            const Diagram d = e->diagram();
            extent = d.size;
            for (const Sheet& s : d.sheets)
                drawSheet(p, s);
        } else {
            drawMargins(p);
        }
    }
    picture->setBoundingRect(QRect(QPoint(0, 0), extent));
    return picture;
}

int loadCount(const QString& name)
{
    return loads().value(name);
}

} // namespace pictures

#define PLEXIVA_PICTURE(name)              \
    Picture name()                         \
    {                                      \
        static Picture cache;              \
        return cached(cache, #name);       \
    }

PLEXIVA_PICTURE(ArkkiMarginaalit)
PLEXIVA_PICTURE(KaksisivuinenyhdessaUusi)
PLEXIVA_PICTURE(puoli4sivuinenUusi)
PLEXIVA_PICTURE(ark8A75Uusi)
PLEXIVA_PICTURE(ark8B75Uusi)
PLEXIVA_PICTURE(Kark8lA75Uusi)
PLEXIVA_PICTURE(Kark8lB75Uusi)
PLEXIVA_PICTURE(ark12A75Uusi)
PLEXIVA_PICTURE(ark12B75Uusi)
PLEXIVA_PICTURE(Kark16A50Uusi)
PLEXIVA_PICTURE(Kark16B50Uusi)
PLEXIVA_PICTURE(puoli8liuskaUusi)
PLEXIVA_PICTURE(kahdeksanLyhdessaUusi)
PLEXIVA_PICTURE(puoli8sivuinen50Uusi)

#undef PLEXIVA_PICTURE
