#include "printing/ui/printersetup.h"

#include "printing/pagesetup.h"
#include "shell/ui/app.h"
#include "shell/ui/desktop.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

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

// The paper of a setup: the standard paper of its name when that paper has
// the setup's size, else the paper of the size. A printer's own name for a
// paper need not be the standard one (its "AnsiA" is Letter), and may be the
// standard name of another size (a printer may call ISO B5 "B5", the
// standard name of JIS B5).
QPageSize pageSizeOf(const PageSetup& s)
{
    const QSizeF size(s.paperWidth, s.paperHeight);
    if (!s.paperKey.isEmpty()) {
        const QSizeF kept = QPageSize(size, sizeUnit(s.paperUnit), QString(), QPageSize::ExactMatch)
                                .size(QPageSize::Point);
        for (int id = 0; id <= int(QPageSize::LastPageSize); ++id) {
            const auto pageId = QPageSize::PageSizeId(id);
            if (pageId == QPageSize::Custom || QPageSize::key(pageId) != s.paperKey)
                continue;
            // Within the rounding of a size to whole points or to a unit's decimals.
            const QSizeF named = QPageSize::size(pageId, QPageSize::Point);
            if (std::abs(named.width() - kept.width()) <= 2 && std::abs(named.height() - kept.height()) <= 2)
                return QPageSize(pageId);
        }
    }
    return QPageSize(size, sizeUnit(s.paperUnit));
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
