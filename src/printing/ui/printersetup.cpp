#include "printing/ui/printersetup.h"

#include "printing/pagesetup.h"
#include "shell/ui/app.h"
#include "shell/ui/desktop.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

namespace pagesetup {

namespace {

// Both Qt unit enumerations list the units in the order of ours.
Unit unitOf(QPageLayout::Unit unit)
{
    return Unit(int(unit));
}

QPageLayout::Unit layoutUnit(Unit unit)
{
    return QPageLayout::Unit(int(unit));
}

QPageSize::Unit sizeUnit(Unit unit)
{
    return QPageSize::Unit(int(unit));
}

Unit unitOf(QPageSize::Unit unit)
{
    return Unit(int(unit));
}

QPageSize pageSizeOf(const PageSetup& s)
{
    if (!s.paperKey.isEmpty()) {
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            const auto pageId = QPageSize::PageSizeId(id);
            if (pageId != QPageSize::Custom && QPageSize::key(pageId) == s.paperKey)
                return QPageSize(pageId);
        }
    }
    return QPageSize(QSizeF(s.paperWidth, s.paperHeight), sizeUnit(s.paperUnit));
}

} // namespace

QString textOf(const QPrinter& printer)
{
    const QPageLayout layout = printer.pageLayout();
    const QPageSize size = layout.pageSize();
    const QMarginsF margins = layout.margins();
    PageSetup s;
    s.printerName = printer.printerName();
    s.paperKey = size.id() == QPageSize::Custom ? QString() : size.key();
    s.paperWidth = size.definitionSize().width();
    s.paperHeight = size.definitionSize().height();
    s.paperUnit = unitOf(size.definitionUnits());
    s.landscape = layout.orientation() == QPageLayout::Landscape;
    s.marginLeft = margins.left();
    s.marginTop = margins.top();
    s.marginRight = margins.right();
    s.marginBottom = margins.bottom();
    s.marginUnit = unitOf(layout.units());
    return toText(s);
}

namespace {

// The paper, orientation and margins of a setup into `printer`.
void applyLayout(QPrinter& printer, const PageSetup& s)
{
    const QPageSize size = pageSizeOf(s);
    const auto orientation = s.landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    const QMarginsF margins(s.marginLeft, s.marginTop, s.marginRight, s.marginBottom);
    if (!printer.setPageLayout(QPageLayout(size, orientation, margins, layoutUnit(s.marginUnit)))) {
        // Margins this printer cannot print: the paper and orientation still hold.
        printer.setPageSize(size);
        printer.setPageOrientation(orientation);
    }
}

} // namespace

void restore(QPrinter& printer, const QString& text)
{
    const std::optional<PageSetup> s = fromText(text);
    if (!s)
        return;
    // The printer first: choosing a printer gives the page its defaults.
    if (!s->printerName.isEmpty() && s->printerName != printer.printerName()
        && QPrinterInfo::availablePrinterNames().contains(s->printerName))
        printer.setPrinterName(s->printerName);
    applyLayout(printer, *s);
}

void restoreLayout(QPrinter& printer, const QString& text)
{
    if (const std::optional<PageSetup> s = fromText(text))
        applyLayout(printer, *s);
}

bool choose(QPrinter& printer)
{
    const QString kept = App().tulostinasetukset;
    restore(printer, kept);
    bool paperChosen = false;
    if (!desktop().pageSetup(printer, paperChosen))
        return false;
    if (paperChosen || kept.isEmpty())
        App().tulostinasetukset = textOf(printer);
    else
        restoreLayout(printer, kept);
    return true;
}

} // namespace pagesetup
