// The main window's frame: its window events (opening, activation, moves,
// closing, the arrow keys), its menu commands, placing the stored settings
// into its controls, the side names and the per-model record list. The Qt
// events reach the Event_ methods through window1.cpp.

#include "mainwindow/ui/window1.h"

#include "dialogs/ui/window3.h"
#include "imposition/ui/modelpage.h"
#include "printing/ui/printersetup.h"
#include "printing/ui/tulostusmoduli.h"
#include "shell/numbers.h"
#include "shell/sidenames.h"
#include "shell/ui/app.h"
#include "shell/ui/desktop.h"
#include "shell/ui/menucommands.h"
#include "shell/ui/windowplace.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include <QAction>
#include <QPointer>
#include <QPrinter>
#include <algorithm>
#include <limits>
#include <optional>

namespace {

// A stored row of a pop-up with `count` rows: a row the pop-up lacks falls
// back to the first; a row below 0 selects none.
int storedRow(std::int64_t row, int count)
{
    if (row >= count)
        return 0;
    return row < 0 ? -1 : int(row);
}

const QChar kRecordSeparator(0x00A7); // §

} // namespace

// ---- Menus ----------------------------------------------------------------------

void Window1::AddMenuHandlers()
{
    using menucommands::AddMenuHandler;
    AddMenuHandler(this, QStringLiteral("FilePrint"), [this] { return _FilePrint_Action(); });
    AddMenuHandler(this, QStringLiteral("FilePageSetUp"), [this] { return _FilePageSetUp_Action(); });
    AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    AddMenuHandler(this, QStringLiteral("sivukoot"), [this] { return _sivukoot_Action(); });
    AddMenuHandler(this, QStringLiteral("EditNaytaArkkikoot"), [this] { return _EditNaytaArkkikoot_Action(); });
}

void Window1::Event_EnableMenuItems()
{
    if (QAction* about = AppleAbout())
        about->setEnabled(true);
    if (QAction* print = FilePrint())
        print->setEnabled(true);
}

// Prints the model of the page shown; the printer does the rest.
bool Window1::_FilePrint_Action()
{
    switch (PagePanel1()->value()) {
    case 0: tulostusmoduli::nelisivuinenTulostimelle(true, this); break;
    case 1: tulostusmoduli::kasisivuinenTulostimelle(true, this); break;
    case 2: tulostusmoduli::kasiLiuskaTulostimelle(true, this); break;
    case 3: tulostusmoduli::kakstoistasivuinenTulostimelle(true, this); break;
    case 4: tulostusmoduli::PkuustoistaTulostimelle(true, this); break;
    default: break;
    }
    return false;
}

// The page setup of the run: the dialog opens on the setup chosen last, and a
// confirmed setup replaces it for every later print of any main window.
bool Window1::_FilePageSetUp_Action()
{
    QPrinter printer;
    pagesetup::choose(printer);
    return false;
}

bool Window1::_FileClose_Action()
{
    close();
    return true;
}

// The custom sizes editor: a new one for this window, or the one already
// open brought to the front (two editors would undo each other's edits).
bool Window1::_sivukoot_Action()
{
    Window3::openFor(this);
    return false;
}

// A new size browser for this window.
bool Window1::_EditNaytaArkkikoot_Action()
{
    auto* browser = new arkkikokoikkuna;
    browser->IsantaIkkuna = this;
    browser->show();
    return false;
}

// ---- Window events ----------------------------------------------------------------

// A new main window opens 2 pixels right of and below the last main window
// open, each coordinate on its own: one that the last window has at 0 or
// less comes from the stored position when one is stored (stored top above
// 0), else stays where the toolkit puts the window. A stored place on which
// no screen lies now (a screen unplugged since) is not used.
void Window1::Event_Open()
{
    // Places are the content area's top-left corner (windowplace.h), so the
    // title bar of the window manager does not shift a window.
    QPoint last;
    for (Window1* w : App().mainWindows())
        last = windowplace::contentTopLeft(*w);
    // A coordinate: next to the last main window, else the stored one.
    auto decide = [](int last, std::int64_t stored, bool useStored) -> std::optional<int> {
        if (last > 0)
            return last + 2;
        if (useStored)
            return windowplace::coordinate(stored);
        return std::nullopt;
    };
    const QPoint own = windowplace::contentTopLeft(*this);
    const bool stored = App().ikkunantop > 0;
    std::optional<int> left = decide(last.x(), App().ikkunanleft, stored);
    std::optional<int> top = decide(last.y(), App().ikkunantop, stored);
    const bool fromStore = stored && (last.x() <= 0 || last.y() <= 0);
    if (fromStore && !windowplace::onSomeScreen(QPoint(left.value_or(own.x()), top.value_or(own.y())))) {
        left = decide(last.x(), 0, false);
        top = decide(last.y(), 0, false);
    }
    // Qt places both coordinates at once: one left to the toolkit keeps the
    // window's own.
    if (left || top)
        windowplace::moveContentTo(*this, QPoint(left.value_or(own.x()), top.value_or(own.y())));
}

// Every activation shows the settings stored last by any window; the first
// also brings the per-model values and opens the window fully.
void Window1::Event_Activate()
{
    sijoitapreferenssiarvot();
    if (!onkokonaanauki)
        sijoitaPagePanekohtaiset(pagepanelpreflista);
    onkokonaanauki = true;
    paivitakoot(PagePanel1()->value());
}

// The place is remembered only once the window is fully open, so the
// placement while it opens is not.
void Window1::Event_Moved()
{
    if (!onkokonaanauki)
        return;
    const QPoint place = windowplace::contentTopLeft(*this);
    App().ikkunantop = place.y();
    App().ikkunanleft = place.x();
}

// Closes the size browsers and custom sizes editors this very window hosts,
// from the last opened to the first.
void Window1::Event_Close()
{
    QList<QPointer<QWidget>> open;
    for (QWidget* w : App().windows())
        open.append(w);
    for (qsizetype i = open.size() - 1; i >= 0; --i) {
        QWidget* w = open[i];
        if (auto* browser = qobject_cast<arkkikokoikkuna*>(w)) {
            if (browser->IsantaIkkuna == this)
                browser->close();
        } else if (auto* editor = qobject_cast<Window3*>(w)) {
            if (editor->IsantaIkkuna == this)
                editor->close();
        }
    }
}

// Up and Down step the sheet pop-up of the model page shown, within its
// rows; the pop-up's own change handler renumbers the diagram. The key goes
// on to Qt's own handling.
bool Window1::Event_KeyDown(const QString& key)
{
    PopupMenu* sheet = modelpage::sheetPopup(*this, PagePanel1()->value());
    if (!sheet)
        return false;
    if (key == QString(QChar(30))) {
        if (sheet->listIndex() > 0)
            sheet->setListIndex(sheet->listIndex() - 1);
    } else if (key == QString(QChar(31))) {
        if (sheet->listIndex() < sheet->listCount() - 1)
            sheet->setListIndex(sheet->listIndex() + 1);
    }
    return false;
}

// ---- Stored settings ------------------------------------------------------------------

// Places the shared settings into the controls, each through the control so
// that its own handler does the rest: the unit, the custom size names, the
// series, then the size among the sizes of that series, the sheet margins
// and the side names. The margins come after the sheet, so that they are
// held to the sheet stored with them and not to the one the window showed
// before (a margin typed on a larger sheet in another window stays).
void Window1::sijoitapreferenssiarvot()
{
    pumittayksikot()->setListIndex(App().mitattuumina ? 1 : 0);
    lisaaomatmitatvalikkoon();
    puJarjestelma()->setListIndex(storedRow(App().arkinkokoindeksi[0], puJarjestelma()->listCount()));
    // The size list is the one the series just chose.
    puJarjKoko()->setListIndex(storedRow(App().arkinkokoindeksi[1], puJarjKoko()->listCount()));
    placeSharedSheetMargins();
    nimeaPuolet();
}

void Window1::nimeaPuolet()
{
    const SideNames names = sideNames(App().puoltennimet);
    for (int i = 0; i < 5; ++i) {
        PuoliA(i)->setText(names.a);
        PuoliB(i)->setText(names.b);
    }
}

// ---- Per-model record list ----------------------------------------------------------

// Five records, one per model page, joined by "§"; each the binding ("0"
// perfect bound, "1" saddle stitched), the page-count row, the page margin
// and the milling allowance, joined by "&".
QString Window1::luePagePanelkohtaiset()
{
    QStringList records;
    for (int t = 0; t < 5; ++t) {
        const bool perfectBound = modelpage::perfectBoundRadio(*this, t)->value();
        records << QStringList{perfectBound ? QStringLiteral("0") : QStringLiteral("1"),
                       numbers::integerText(modelpage::pageCountPopup(*this, t)->listIndex()),
                       numbers::withDecimalPoint(margi(t)->text()), numbers::withDecimalPoint(karhe(t)->text())}
                       .join(QLatin1Char('&'));
    }
    return records.join(kRecordSeparator);
}

// Applies a record list when the user asked for the values to be remembered.
// Each value goes in through its control, whose handler does the rest; the
// binding comes before the page count, so the renumbering that the page
// count runs already has the binding. A page-count row the pop-up lacks
// selects its last row (below 0: its first).
void Window1::sijoitaPagePanekohtaiset(const QString& lista)
{
    if (!App().muistaPagePanelArvot || lista.isEmpty())
        return;
    const QStringList records = lista.split(kRecordSeparator);
    for (qsizetype i = 0; i < std::min<qsizetype>(records.size(), 5); ++i) {
        const int t = int(i);
        const QStringList fields = records[i].split(QLatin1Char('&'));
        const bool perfectBound = fields.value(0) == QLatin1String("0");
        const std::int64_t row = numbers::toInteger(fields.value(1));
        margi(t)->setText(fields.value(2));
        karhe(t)->setText(fields.value(3));
        modelpage::perfectBoundRadio(*this, t)->setValue(perfectBound);
        modelpage::saddleStitchedRadio(*this, t)->setValue(!perfectBound);
        PopupMenu* pageCount = modelpage::pageCountPopup(*this, t);
        const int last = pageCount->listCount() - 1;
        pageCount->setListIndex(int(std::clamp<std::int64_t>(row, 0, std::max(last, 0))));
    }
}

// Writes the preference file with this window's model page and record list.
void Window1::kirjoitapreferenssit()
{
    App().kirjoitapreferenssit(this);
}
