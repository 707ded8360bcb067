#include "printing/ui/tulostusmoduli.h"

#include "imposition/ui/modelpage.h"
#include "mainwindow/ui/window1.h"
#include "printing/printlayout.h"
#include "printing/ui/printersetup.h"
#include "printing/ui/printfile.h"
#include "shell/kieliversiot.h"
#include "shell/sidenames.h"
#include "shell/ui/app.h"
#include "shell/ui/desktop.h"
#include "shell/ui/pictures.h"
#include "shell/wholefile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPageLayout>
#include <QPrinter>
#include <limits>
#include <utility>

namespace tulostusmoduli {

namespace {

PrintObserver& observer()
{
    static PrintObserver o;
    return o;
}

using Text = QString (*)(const QString&);

// The model pages' captions, by model index, naming the print jobs.
constexpr Text kModelNames[] = {&kieliversiot::kTab4, &kieliversiot::kTab8, &kieliversiot::kTab8L,
    &kieliversiot::kTab12, &kieliversiot::kTab16};

// What model page `tab` of `window` prints, read from its controls as they are.
printlayout::PrintJob printJobOf(const Window1& window, int tab)
{
    printlayout::PrintJob p;
    p.job = modelpage::job(window, tab);
    p.sheets = modelpage::pageCountPopup(window, tab)->listIndex() + 1;
    p.halfSheet = imposition::hasHalfSheet(p.job);
    if (tab == int(imposition::Model::Pages16) && !window.RBextraMuoto(0)->value())
        p.halfSheetShape = imposition::HalfSheetShape::WorkAndTumble;
    for (const Label* label : modelpage::halfSheetLabels(window, tab))
        p.halfSheetLabels << label->text();
    p.title = kPrintArkkiasemointimalli();
    p.sheetCaption = kPrintArkinnumero();
    p.halfSheetCaption = kieliversiot::kExtraPuoliarkki();
    const SideNames names = sideNames(App().puoltennimet);
    p.sideA = names.a;
    p.sideB = names.b;
    return p;
}

// The part of the paper the printer can print on, in points from the
// paper's top-left corner: the paper less the printer's own unprintable margins.
QRectF printableArea(const QPrinter& printer)
{
    QPageLayout layout = printer.pageLayout();
    layout.setMode(QPageLayout::StandardMode);
    layout.setMargins(layout.minimumMargins());
    return layout.paintRect(QPageLayout::Point);
}

QFont textFont(int size)
{
    QFont font(QStringLiteral("Helvetica"));
    font.setPointSize(size);
    return font;
}

// How far across the paper the printout reaches as designed: from its
// leftmost text or picture to the right end of its rightmost one, texts
// measured in their font on `device`.
std::pair<double, double> extentAcross(const QList<printlayout::Page>& pages, const QPaintDevice* device)
{
    double left = std::numeric_limits<double>::max();
    double right = std::numeric_limits<double>::lowest();
    for (const printlayout::Page& page : pages) {
        for (const printlayout::PictureItem& p : page.pictures) {
            left = std::min<double>(left, p.x);
            right = std::max<double>(right, p.x + pictures::size(p.name).width());
        }
        for (const printlayout::TextItem& t : page.texts) {
            left = std::min<double>(left, t.x);
            right = std::max(right, t.x + QFontMetricsF(textFont(t.size), device).horizontalAdvance(t.text));
        }
    }
    return {left, right};
}

void draw(QPainter& painter, const printlayout::Page& page)
{
    for (const printlayout::PictureItem& p : page.pictures) {
        const Picture picture = pictureNamed(p.name);
        if (!picture)
            continue;
        // A picture plays back scaled from the resolution it was recorded at
        // to the printer's; undone, so one picture unit is one point.
        painter.save();
        painter.translate(p.x, p.y);
        painter.scale(double(picture->logicalDpiX()) / painter.device()->logicalDpiX(),
            double(picture->logicalDpiY()) / painter.device()->logicalDpiY());
        painter.drawPicture(QPoint(0, 0), *picture);
        painter.restore();
    }
    painter.setPen(Qt::black);
    int size = 0;
    for (const printlayout::TextItem& t : page.texts) {
        if (size != t.size) {
            size = t.size;
            painter.setFont(textFont(size));
        }
        painter.drawText(QPoint(t.x, t.y), t.text);
    }
}

// The printer or file a print goes to, as the user knows it.
QString destination(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName() : printer.outputFileName();
}

// A starting page typed into the model page's field and not yet applied
// (the field still has the focus) is applied as leaving the field would.
void applyPendingStartPage(Window1& window, int tab)
{
    QWidget* field = modelpage::startPageField(window, tab);
    if (field && window.focusWidget() == field)
        window.Aloitussivukentta_LostFocus(tab);
}

// The print of model page `tab`: page setup, print dialog, the pages.
void print(const char* printerName, bool flag, Window1* window, int tab)
{
    if (observer())
        observer()(printerName, flag, window);
    if (!window)
        return;
    applyPendingStartPage(*window, tab);

    QPrinter printer;
    if (!App().tulostinasetukset.isEmpty())
        pagesetup::restore(printer, App().tulostinasetukset);
    else
        pagesetup::choose(printer);
    printer.setDocName(jobName(tab));
    bool paperChosen = false;
    if (!desktop().printDialog(printer, paperChosen))
        return;
    // The paper kept for the run is the paper printed on, whatever
    // destination the print dialog chose, unless another paper was chosen
    // there.
    if (!paperChosen)
        pagesetup::restoreLayout(printer, App().tulostinasetukset);
    QString why;
    if (!printModel(printer, *window, tab, &why))
        desktop().message(window,
            why.isEmpty() ? kPrintEpaonnistui().arg(destination(printer))
                          : kPrintEpaonnistuiKoska().arg(destination(printer), why));
}

} // namespace

Picture pictureNamed(const QString& name)
{
    static const QHash<QString, Picture (*)()> accessors = {
        {QStringLiteral("KaksisivuinenyhdessaUusi"), &KaksisivuinenyhdessaUusi},
        {QStringLiteral("ark8A75Uusi"), &ark8A75Uusi},
        {QStringLiteral("ark8B75Uusi"), &ark8B75Uusi},
        {QStringLiteral("puoli4sivuinenUusi"), &puoli4sivuinenUusi},
        {QStringLiteral("kahdeksanLyhdessaUusi"), &kahdeksanLyhdessaUusi},
        {QStringLiteral("ark12A75Uusi"), &ark12A75Uusi},
        {QStringLiteral("ark12B75Uusi"), &ark12B75Uusi},
        {QStringLiteral("Kark16A50Uusi"), &Kark16A50Uusi},
        {QStringLiteral("Kark16B50Uusi"), &Kark16B50Uusi},
        {QStringLiteral("puoli8liuskaUusi"), &puoli8liuskaUusi},
        {QStringLiteral("puoli8sivuinen50Uusi"), &puoli8sivuinen50Uusi},
    };
    const auto accessor = accessors.value(name);
    return accessor ? accessor() : nullptr;
}

bool printModel(QPrinter& printer, Window1& window, int tab, QString* why)
{
    // Points from the paper's corner: nothing is scaled or moved by margins.
    printer.setFullPage(true);
    printer.setResolution(72);
    // A printout wider than the paper's printable width is scaled down to it
    // as a whole; one that fits is printed as designed.
    const printlayout::PrintJob job = printJobOf(window, tab);
    const QRectF printable = printableArea(printer);
    const auto [left, right] = extentAcross(printlayout::layOut(job, printable.bottom()), &printer);
    const printlayout::Fit fit = printlayout::fitToWidth(left, right, printable.left(), printable.right());
    const QList<printlayout::Page> pages = printlayout::layOut(job, printable.bottom(), fit.scale);

    // A file is made in memory and replaces the named file only when whole.
    PrintFileCapture file(printer);
    QString cause;
    if (!file.ready(cause)) {
        if (why)
            *why = cause;
        return false;
    }
    {
        QPainter painter;
        if (!painter.begin(&printer))
            return false;
        painter.translate(fit.dx, 0);
        painter.scale(fit.scale, fit.scale);
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0 && !printer.newPage()) {
                painter.end();
                return false;
            }
            draw(painter, pages[i]);
        }
        if (!painter.end())
            return false;
    }
    if (file.target().isEmpty())
        return true;
    const std::optional<QByteArray> document = file.take(cause);
    const bool written = document && wholefile::replace(file.target(), *document, cause);
    if (!written && why)
        *why = cause;
    return written;
}

QString jobName(int tab)
{
    const int model = int(imposition::modelOfTab(tab));
    return kieliversiot::kIkkunaPlexiva() + QStringLiteral(" - ") + kModelNames[model](QString());
}

void setPrintObserver(PrintObserver o)
{
    observer() = std::move(o);
}

void nelisivuinenTulostimelle(bool flag, Window1* window)
{
    print("nelisivuinenTulostimelle", flag, window, 0);
}

void kasisivuinenTulostimelle(bool flag, Window1* window)
{
    print("kasisivuinenTulostimelle", flag, window, 1);
}

void kasiLiuskaTulostimelle(bool flag, Window1* window)
{
    print("kasiLiuskaTulostimelle", flag, window, 2);
}

void kakstoistasivuinenTulostimelle(bool flag, Window1* window)
{
    print("kakstoistasivuinenTulostimelle", flag, window, 3);
}

void PkuustoistaTulostimelle(bool flag, Window1* window)
{
    print("PkuustoistaTulostimelle", flag, window, 4);
}

} // namespace tulostusmoduli
