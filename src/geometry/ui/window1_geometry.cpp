// The main window's page and sheet geometry: the largest page size of a
// model (paivitakoot), the page margin, milling allowance, page size and
// sheet margin fields, the sheet series and size pop-ups, the "Show" button
// and the switch between millimetres and inches.
//
// The handlers only read the controls, ask the pure code in geometry/ what to
// show and write the controls. Writing a field runs its change handler at
// once, so one user action can run a short chain of handlers; each of them
// settles in one rewrite and the page-size computation is guarded against
// runaway re-entry.

#include "mainwindow/ui/window1.h"

#include "dialogs/ui/window3.h"
#include "geometry/fieldlimits.h"
#include "geometry/lengthtext.h"
#include "geometry/pagesize.h"
#include "geometry/recomputeguard.h"
#include "geometry/sheetchoice.h"
#include "geometry/units.h"
#include "shell/arkkimitat.h"
#include "shell/customsizes.h"
#include "shell/numbers.h"
#include "shell/ui/app.h"
#include "shell/ui/desktop.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include <QList>
#include <QPointer>
#include <array>

// The parts of the geometry that need the window's private state or are
// shared by several handlers.
class Window1Geometry {
public:
    using Guard = geometry::RecomputeGuard;

    static void write(TextField* field, const QString& text)
    {
        if (field)
            field->setText(text);
    }

    // Writes a text and runs the field's change handler also when the text
    // stands as it was.
    static void rewrite(TextField* field, const QString& text)
    {
        if (field->text() == text)
            field->fire(ControlEvent::TextChange);
        else
            field->setText(text);
    }

    static double value(const TextField* field) { return field ? numbers::toReal(field->text()) : 0; }

    static void recompute(Window1& w) { w.paivitakoot(w.PagePanel1()->value()); }

    static void clearFocusRecord(Window1& w)
    {
        w.focusnimi.clear();
        w.focusindeksi = -1;
    }

    // The custom sizes as this window's list holds them (the application's
    // store, mirrored into every open main window).
    static QList<CustomSheetSize> customSizes(const Window1& w)
    {
        QList<CustomSheetSize> sizes;
        const ListBox* list = w.arkkimittataulu();
        for (int row = 0; row < list->rowCount(); ++row)
            sizes.append({list->cell(row, 0), list->cell(row, 1), list->cell(row, 2), list->cell(row, 3),
                list->cell(row, 4)});
        return sizes;
    }

    // The chosen sheet in the unit in force, 0 by 0 when no size is chosen.
    static geometry::SheetSize chosenSheet(const Window1& w)
    {
        return geometry::sheetSize(w.puJarjestelma()->listIndex(), w.puJarjKoko()->listIndex(),
            App().mitattuumina, customSizes(w));
    }

    static void setSheet(Window1& w, geometry::SheetSize sheet)
    {
        w.painoarkinleveys = sheet.width;
        w.painoarkinkorkeus = sheet.height;
    }

    // One run of the page-size computation of model `tab`.
    static void run(Window1& w, std::int64_t tab)
    {
        Guard::Run run(w.m_guard);
        w.rekursiokierrosnumero = w.m_guard.counter();
        switch (run.action()) {
        case Guard::Action::Skip:
            return;
        case Guard::Action::Overflow:
            reportOverflow(w, tab);
            return;
        case Guard::Action::ResetMargin: {
            write(w.margi(int(tab)), QStringLiteral("0"));
            Guard::BackOff backOff(w.m_guard);
            w.paivitakoot(tab);
            return;
        }
        case Guard::Action::Compute:
            break;
        }
        try {
            compute(w, tab);
        } catch (...) {
            // A failure in the computation leaves the fields as they stand.
        }
    }

    static void compute(Window1& w, std::int64_t tab)
    {
        const int t = int(tab);
        if (w.puJarjKoko()->listIndex() < 0) {
            write(w.leve(t), QString());
            write(w.korke(t), QString());
            return;
        }
        const auto page = geometry::largestPage(tab, w.painoarkinleveys, w.painoarkinkorkeus,
            value(w.margi(t)), value(w.karhe(t)), App().sheetMargins());
        if (!page)
            return;
        write(w.leve(t), geometry::sizeText(page->width));
        write(w.korke(t), geometry::sizeText(page->height));
    }

    // Runs nested too deep: tell the user and empty the lengths that drove
    // them. Runs that the emptying starts do nothing.
    static void reportOverflow(Window1& w, std::int64_t tab)
    {
        const int t = int(tab);
        desktop().message(&w, geometry::overflowMessage(w.m_guard.counter()));
        write(w.margi(t), QString());
        write(w.korke(t), QString());
        write(w.leve(t), QString());
        write(w.arkinmargiBot(), QString());
        write(w.arkinmargiLe(), QString());
        write(w.arkinmargiRi(), QString());
        write(w.arkinmargiTop(), QString());
    }

    // A sheet margin field's text changed: hold it within a tenth of the
    // sheet side it is measured along, store it, and recompute the page on
    // show when the user is editing this field.
    static void sheetMarginChange(Window1& w, TextField* field, double side, double AppSettings::*setting)
    {
        if (!w.onkokonaanauki)
            return;
        if (const geometry::Rewrite rewrite = geometry::clampSheetMargin(field->text(), w.tuumiksijostarvitaan(side)))
            field->setText(*rewrite);
        App().*setting = value(field);
        if (w.focusnimi == field->name())
            recompute(w);
    }

    static void focusGained(Window1& w, const TextField* field, std::int64_t index)
    {
        w.focusnimi = field->name();
        w.focusindeksi = index;
    }

    // Takes the keyboard focus from the window's controls to the window
    // itself while the program rewrites them, so that no write counts as the
    // user's, and gives it back to the control that had it afterwards: the
    // user finds the focus where it was, in a window in front or behind.
    class FocusAside {
    public:
        explicit FocusAside(Window1& w)
            : m_window(&w)
        {
            QWidget* had = w.focusWidget();
            if (had && had != &w && w.isAncestorOf(had))
                m_control = had;
            w.setFocus();
            clearFocusRecord(w);
        }
        ~FocusAside()
        {
            // Unless something else has taken the focus since.
            if (!m_window || !m_control || m_window->focusWidget() != m_window.data() || !m_control->isVisible())
                return;
            m_control->setFocus(Qt::OtherFocusReason);
            // A window behind others hears of it only when it comes to the
            // front, and then as no focus change of its own: the control's
            // GotFocus runs now, as it does in the window in front.
            if (!m_control->hasFocus()) {
                if (const auto* control = dynamic_cast<const Control*>(m_control.data()))
                    control->fire(ControlEvent::GotFocus);
            }
        }
        FocusAside(const FocusAside&) = delete;
        FocusAside& operator=(const FocusAside&) = delete;

    private:
        QPointer<Window1> m_window;
        QPointer<QWidget> m_control;
    };

    // Rewrites every length of `w` in the unit now in force: the sheet read
    // again from the tables, the shared sheet margins converted from
    // `sharedBefore` (the ones stored before the switch, in the old unit; not
    // the window's own texts, which may be older), its page margins and
    // milling allowances converted from their texts, then the page on show
    // recomputed.
    static void convertToUnitInForce(Window1& w, const geometry::SheetMargins& sharedBefore)
    {
        const FocusAside focus(w);
        const bool inches = App().mitattuumina;
        const geometry::SheetSize sheet = chosenSheet(w);
        setSheet(w, sheet);

        geometry::LengthTexts before;
        before.sheetMargins = geometry::sheetMarginTexts(sharedBefore);
        for (int t = 0; t < 5; ++t) {
            before.pageMargins[t] = w.margi(t)->text();
            before.millingAllowances[t] = w.karhe(t)->text();
        }
        const geometry::LengthTexts after = geometry::convertLengths(before, inches, sheet);

        // Each sheet margin is stored again, also where its text stays: the
        // shared margins end as the window converted last shows them.
        TextField* const sheetMargins[4] = {w.arkinmargiBot(), w.arkinmargiLe(), w.arkinmargiRi(), w.arkinmargiTop()};
        for (int i = 0; i < 4; ++i)
            rewrite(sheetMargins[i], after.sheetMargins[i]);
        {
            // The page sizes still show the old unit: the converted margins
            // fitted before and are taken as they come.
            const bool wasSwitching = w.m_unitSwitching;
            w.m_unitSwitching = true;
            for (int t = 0; t < 5; ++t) {
                write(w.margi(t), after.pageMargins[t]);
                write(w.karhe(t), after.millingAllowances[t]);
            }
            w.m_unitSwitching = wasSwitching;
        }
        recompute(w);
    }
};

// ---- Page margin, milling allowance and page size fields ----------------------

void Window1::margi_Open(int index)
{
    margi(index)->setMask(QStringLiteral("9999.9999"));
}

void Window1::margi_LostFocus(int)
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::margi_GotFocus(int index)
{
    Window1Geometry::focusGained(*this, margi(index), index);
    vanhamargi = Window1Geometry::value(margi(index));
}

// The page margin stays between 0 and the margin at which the page's height
// or width would reach 0 (reckoned from the sizes shown, computed with the
// remembered margin).
void Window1::margi_TextChange(int index)
{
    if (!onkokonaanauki)
        return;
    TextField* field = margi(index);
    if (!m_unitSwitching) {
        const double limit = geometry::pageMarginLimit(Window1Geometry::value(korke(index)),
            Window1Geometry::value(leve(index)), vanhamargi);
        if (const geometry::Rewrite rewrite = geometry::clampPageMargin(field->text(), limit))
            field->setText(*rewrite);
    }
    if (focusnimi == QLatin1String("margi"))
        Window1Geometry::recompute(*this);
    vanhamargi = Window1Geometry::value(field);
}

bool Window1::margi_KeyDown(int, const QString&)
{
    return false;
}

void Window1::karhe_Open(int index)
{
    karhe(index)->setText(QStringLiteral("0"));
    karhe(index)->setMask(QStringLiteral("9999.9999"));
}

bool Window1::karhe_KeyDown(int, const QString&)
{
    return false;
}

void Window1::karhe_LostFocus(int)
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::karhe_GotFocus(int index)
{
    Window1Geometry::focusGained(*this, karhe(index), index);
}

// The milling allowance stays between 0 and 25.4 mm (1 inch), also before
// the window is fully open.
void Window1::karhe_TextChange(int index)
{
    TextField* field = karhe(index);
    if (const geometry::Rewrite rewrite = geometry::clampMillingAllowance(field->text(), App().mitattuumina))
        field->setText(*rewrite);
    if (focusnimi == QLatin1String("karhe"))
        Window1Geometry::recompute(*this);
}

// The largest page size is a result: the user reads it and does not type it.
void Window1::korke_Open(int index)
{
    korke(index)->setReadOnly(true);
}

void Window1::korke_LostFocus(int)
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::korke_GotFocus(int index)
{
    Window1Geometry::focusGained(*this, korke(index), index);
    arkkialkuluku = Window1Geometry::value(korke(index));
}

// Only the computation writes the page sizes, so a new text asks for nothing.
void Window1::korke_TextChange(int) {}

void Window1::leve_Open(int index)
{
    leve(index)->setReadOnly(true);
}

void Window1::leve_LostFocus(int)
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::leve_GotFocus(int index)
{
    Window1Geometry::focusGained(*this, leve(index), index);
    arkkialkuluku = Window1Geometry::value(leve(index));
}

void Window1::leve_TextChange(int) {}

// ---- The hidden size-name pop-up ----------------------------------------------------

void Window1::puArkkikoot_GotFocus() {}
void Window1::puArkkikoot_Open() {}
void Window1::puArkkikoot_Change() {}

void Window1::lisaaomatmitatvalikkoon()
{
    PopupMenu* menu = puArkkikoot();
    menu->removeAllRows();
    menu->addRows(geometry::hiddenSizeNames(Window1Geometry::customSizes(*this)));
}

// ---- Sheet margin fields ----------------------------------------------------------------

void Window1::arkinmargiTop_LostFocus()
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::arkinmargiTop_GotFocus()
{
    Window1Geometry::focusGained(*this, arkinmargiTop(), -1);
}

bool Window1::arkinmargiTop_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiTop_TextChange()
{
    Window1Geometry::sheetMarginChange(*this, arkinmargiTop(), painoarkinkorkeus, &AppSettings::arkintopmargi);
}

bool Window1::arkinmargiBot_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiBot_LostFocus()
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::arkinmargiBot_GotFocus()
{
    Window1Geometry::focusGained(*this, arkinmargiBot(), -1);
}

void Window1::arkinmargiBot_TextChange()
{
    Window1Geometry::sheetMarginChange(*this, arkinmargiBot(), painoarkinkorkeus, &AppSettings::arkinbottommargi);
}

bool Window1::arkinmargiLe_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiLe_LostFocus()
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::arkinmargiLe_GotFocus()
{
    Window1Geometry::focusGained(*this, arkinmargiLe(), -1);
}

void Window1::arkinmargiLe_TextChange()
{
    Window1Geometry::sheetMarginChange(*this, arkinmargiLe(), painoarkinleveys, &AppSettings::arkinvasenmargi);
}

bool Window1::arkinmargiRi_KeyDown(const QString&)
{
    return false;
}

void Window1::arkinmargiRi_LostFocus()
{
    Window1Geometry::clearFocusRecord(*this);
}

void Window1::arkinmargiRi_GotFocus()
{
    Window1Geometry::focusGained(*this, arkinmargiRi(), -1);
}

void Window1::arkinmargiRi_TextChange()
{
    Window1Geometry::sheetMarginChange(*this, arkinmargiRi(), painoarkinleveys, &AppSettings::arkinoikeamargi);
}

// The shared margins as the preference file writes them, so that a stored
// margin shows exactly as it was stored, in the order bottom, top, left,
// right. Each field's handler runs also where its text stands: a fully open
// window holds every margin to the sheet it shows now and stores it back.
void Window1::placeSharedSheetMargins()
{
    using M = geometry::LengthTexts;
    const std::array<QString, 4> texts = geometry::sheetMarginTexts(App().sheetMargins());
    Window1Geometry::rewrite(arkinmargiBot(), texts[M::Bottom]);
    Window1Geometry::rewrite(arkinmargiTop(), texts[M::Top]);
    Window1Geometry::rewrite(arkinmargiLe(), texts[M::Left]);
    Window1Geometry::rewrite(arkinmargiRi(), texts[M::Right]);
}

// ---- Sheet series and size ----------------------------------------------------------------

void Window1::pumittayksikot_GotFocus() {}

void Window1::pumittayksikot_Change()
{
    mittaYksikonVaihto(pumittayksikot()->listIndex() == 1);
}

void Window1::puJarjestelma_GotFocus() {}
void Window1::puJarjestelma_Open() {}

// A new series: its size names, none chosen yet, so no sheet and blank page
// sizes until the user picks a size.
void Window1::puJarjestelma_Change()
{
    const int series = puJarjestelma()->listIndex();
    const QStringList names = geometry::sizeNames(series, Window1Geometry::customSizes(*this));
    PopupMenu* sizes = puJarjKoko();
    sizes->removeAllRows();
    sizes->addRows(names);
    sizes->setEnabled(!names.isEmpty());
    Window1Geometry::setSheet(*this, {});
    Window1Geometry::recompute(*this);
    App().arkinkokoindeksi[0] = series;
}

void Window1::puJarjKoko_GotFocus() {}
void Window1::puJarjKoko_Open() {}

void Window1::puJarjKoko_Change()
{
    const int row = puJarjKoko()->listIndex();
    Window1Geometry::setSheet(*this, Window1Geometry::chosenSheet(*this));
    Window1Geometry::recompute(*this);
    App().arkinkokoindeksi[1] = row;
    for (QWidget* window : App().windows()) {
        if (auto* browser = qobject_cast<arkkikokoikkuna*>(window))
            browser->paivitaNykyinenArkki();
    }
}

// "Show": one more size browser for this window.
// "Show": a new size browser for this window, as Edit > Sheet size opens.
void Window1::BevelButton1_Action()
{
    _EditNaytaArkkikoot_Action();
}

// ---- Largest page size ------------------------------------------------------------------

void Window1::paivitakoot(std::int64_t tab)
{
    Window1Geometry::run(*this, tab);
    rekursiokierrosnumero = m_guard.counter();
}

// ---- Units ----------------------------------------------------------------------------------

double Window1::millittuumiksi(double value)
{
    return geometry::millittuumiksi(value);
}

double Window1::tuumatmilleiksi(double value)
{
    return geometry::tuumatmilleiksi(value);
}

double Window1::millituumalaatumuunnos(double value)
{
    return geometry::millituumalaatumuunnos(value, App().mitattuumina);
}

double Window1::tuumiksijostarvitaan(double value)
{
    return value;
}

// The unit is shared by every window, so every open main window is
// converted. The sheet margins are shared too: they are converted once, from
// the values stored last (typed in whichever window), and every window shows
// them; no window's own older texts are stored back. They are converted
// here, so that they are right also when no main window is fully open to
// store its converted fields; a fully open window's fields then hold them to
// its sheet and store them again. The main window activated last shows the
// sheet stored last, so it is converted last and its limits are the ones
// that stand; this window comes just before it.
void Window1::mittaYksikonVaihto(bool inches)
{
    const Window1Geometry::FocusAside focus(*this);
    const bool was = App().mitattuumina;
    App().mitattuumina = inches;
    if (was == inches)
        return;

    const geometry::SheetMargins before = App().sheetMargins();
    const geometry::SheetMargins margins = geometry::convertedSheetMargins(before, inches);
    App().arkintopmargi = margins.top;
    App().arkinbottommargi = margins.bottom;
    App().arkinvasenmargi = margins.left;
    App().arkinoikeamargi = margins.right;

    const QList<Window1*> open = App().mainWindows();
    Window1* const front = s_lastActivated && open.contains(s_lastActivated.data()) ? s_lastActivated.data() : this;
    QList<QPointer<Window1>> order;
    for (Window1* w : open) {
        if (w != this && w != front)
            order.append(w);
    }
    order.append(this);
    if (front != this)
        order.append(front);
    for (const QPointer<Window1>& w : order) {
        if (w)
            Window1Geometry::convertToUnitInForce(*w, before);
    }
    // An open custom sizes editor lists its sizes in the new unit too.
    for (QWidget* window : App().windows()) {
        if (auto* editor = qobject_cast<Window3*>(window))
            editor->yksikkoVaihtui();
    }
}

double Window1::arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches)
{
    return ::arkinKoko(series, index, longSide, inches);
}
