/*
 * Builds and runs one main window. The constructor builds the controls, fills the sheet size list
 * from the application's custom sizes, wires the menu handlers, runs every control's Open hook and
 * then the window's own Open event, and registers the window with the application. Qt's close,
 * activation, move and key events are passed on to the window's Event_ handlers. Two static
 * pointers track the window activated last and the implicit instance, which code without a window
 * at hand works on. Controls are looked up by name, plus an index for set members, and the
 * accessors below cast each one to its control class.
 */
#include "mainwindow/ui/window1.h"

#include "shell/customsizes.h"
#include "shell/ui/app.h"
#include "shell/ui/menucommands.h"

#include <QCloseEvent>
#include <QKeyEvent>

// QPointer turns null when its window is deleted, which WA_DeleteOnClose does after an accepted
// close, so neither static pointer is left dangling.
QPointer<Window1> Window1::s_implicit;
QPointer<Window1> Window1::s_lastActivated;
// It is empty until setHandlerObserver is called; while it is empty, noteHandler does nothing.
Window1::HandlerObserver Window1::s_handlerObserver;

// Replaces any earlier observer; an empty function turns observing off again.
void Window1::setHandlerObserver(HandlerObserver observer)
{
    s_handlerObserver = std::move(observer);
}

// Tells the observer which handler of which window is running, when an observer is set.
void Window1::noteHandler(Window1* window, const char* handler)
{
    if (s_handlerObserver)
        s_handlerObserver(window, handler);
}

// The order matters: addCustomSizeRow finds the list by name, so CreateControls must come first.
// The Open hooks run only after the rows, the menu handlers and the saved tab records are in
// place, so they can read all of these. The window's own Event_Open runs after every control's
// Open hook.
Window1::Window1()
{
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
    // A new main window starts with the sizes the application holds.
    for (const CustomSheetSize& s : App().customSizes().rows())
        addCustomSizeRow(s);
    AddMenuHandlers();
    menucommands::setEnableMenuItemsHandler(this, [this] { Event_EnableMenuItems(); });
    // This is assigned before the Open hooks fire, so they can read it.
    pagepanelpreflista = App().takeSavedTabRecords();
    for (Control* control : m_controls)
        control->fire(ControlEvent::Open);
    // The keyboard focus starts on the window itself, not on the first
    // control in the tab order: Up and Down step the sheets from the start.
    // An activation gives the focus back to where it was last.
    setFocus(Qt::OtherFocusReason);
    Event_Open();
    App().registerWindow(this);
}

// This also unregisters a window that is destroyed without an accepted close event.
Window1::~Window1()
{
    App().unregisterWindow(this);
}

// The window is chosen in this order: the implicit window, while it still exists; the window
// activated last, if it is still among the open main windows; the last open main window; a new
// window. Example: A and B are open, B was activated last and the implicit window has closed, so B
// is chosen.
Window1* Window1::implicitInstance()
{
    if (!s_implicit) {
        const QList<Window1*> open = App().mainWindows();
        if (s_lastActivated && open.contains(s_lastActivated.data()))
            s_implicit = s_lastActivated;
        else if (!open.isEmpty())
            s_implicit = open.last();
    }
    if (!s_implicit) {
        // A new window is made only when no main window is open. It is shown at once.
        s_implicit = new Window1;
        s_implicit->show();
    }
    return s_implicit.data();
}

// The name goes in column 0, the width and height in millimetres in columns 1 and 2, and the width
// and height in inches in columns 3 and 4. addRow appends, so the new row is rowCount() - 1.
void Window1::addCustomSizeRow(const CustomSheetSize& size)
{
    ListBox* list = arkkimittataulu();
    list->addRow(size.name);
    const int row = list->rowCount() - 1;
    list->setCell(row, 1, size.widthMm);
    list->setCell(row, 2, size.heightMm);
    list->setCell(row, 3, size.widthIn);
    list->setCell(row, 4, size.heightIn);
}

// A negative index searches the single controls; any other index searches the sets. A missing name
// gives null, and so does an index past the set's end: a set of 3 members and index 3 give null.
Control* Window1::findControl(std::string_view name, int index) const
{
    if (index < 0) {
        const auto it = m_singles.find(name);
        return it == m_singles.end() ? nullptr : it->second;
    }
    const auto it = m_sets.find(name);
    if (it == m_sets.end() || index >= int(it->second.size()))
        return nullptr;
    return it->second[index];
}

template <class Kind>
Kind* Window1::single(std::string_view name) const
{
    return dynamic_cast<Kind*>(findControl(name));
}

// A negative index is turned away here, because findControl would take it as a lookup among the
// single controls.
template <class Kind>
Kind* Window1::member(std::string_view name, int index) const
{
    return index < 0 ? nullptr : dynamic_cast<Kind*>(findControl(name, index));
}

// ---- Qt's window events to the window's own events -----------------------------

void Window1::closeEvent(QCloseEvent* event)
{
    // Event_Close runs first. The teardown below runs only if the event is still accepted after
    // the base class has handled it.
    Event_Close();
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        // Closing the last main window ends the program: the values it
        // leaves are the ones the preference file keeps.
        App().mainWindowClosing(this);
        App().unregisterWindow(this);
        // This clears the implicit window, so the next implicitInstance call picks another window
        // or makes one.
        if (s_implicit == this)
            s_implicit = nullptr;
    }
}

void Window1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Only becoming active is handled. Losing activation changes neither s_lastActivated nor runs
    // Event_Activate.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) {
        s_lastActivated = this;
        Event_Activate();
    }
}

void Window1::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

void Window1::keyPressEvent(QKeyEvent* event)
{
    // A consumed key is accepted and kept from QMainWindow. Any other key goes to the base class.
    if (Event_KeyDown(keyText(event))) {
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// ---- Control accessors ------------------------------------------------------------

#define PLEXIVA_SINGLE(Kind, name) \
    Kind* Window1::name() const { return single<Kind>(#name); }
// Each accessor looks up its control by the accessor's own name, turned into a string by #name.
// That name must therefore be the key the control is stored under. A set accessor gives null for a
// negative index or an index past the set's end.
#define PLEXIVA_SET(Kind, name) \
    Kind* Window1::name(int index) const { return member<Kind>(#name, index); }

// Each accessor gives null when no control of that name exists, or when the control there is of
// another class, since dynamic_cast fails.
PLEXIVA_SINGLE(Separator, Separator4)
PLEXIVA_SINGLE(Separator, Separator3)
PLEXIVA_SINGLE(Separator, Separator2)
PLEXIVA_SINGLE(PagePanel, PagePanel1)
PLEXIVA_SINGLE(Canvas, Canvas2)
PLEXIVA_SET(Label, PuoliA)
PLEXIVA_SET(Label, PuoliB)
PLEXIVA_SINGLE(Label, Sivu1_4)
PLEXIVA_SINGLE(Label, Sivu4_4)
PLEXIVA_SINGLE(Label, Sivu2_4)
PLEXIVA_SINGLE(Label, Sivu3_4)
PLEXIVA_SINGLE(PopupMenu, sivumaara4)
PLEXIVA_SINGLE(PopupMenu, arkki4)
PLEXIVA_SINGLE(GroupBox, GroupBox1)
PLEXIVA_SINGLE(RadioButton, SidontaPerakkain_4)
PLEXIVA_SINGLE(RadioButton, SidontaSisakkain_4)
PLEXIVA_SINGLE(Label, StaticText3)
PLEXIVA_SINGLE(Label, StaticText4)
PLEXIVA_SINGLE(Canvas, Canvas5)
PLEXIVA_SINGLE(Label, Sivu1_8)
PLEXIVA_SINGLE(Label, Sivu4_8)
PLEXIVA_SINGLE(Label, Sivu5_8)
PLEXIVA_SINGLE(Label, Sivu8_8)
PLEXIVA_SINGLE(Canvas, Canvas6)
PLEXIVA_SINGLE(Label, Sivu2_8)
PLEXIVA_SINGLE(Label, Sivu3_8)
PLEXIVA_SINGLE(Label, Sivu7_8)
PLEXIVA_SINGLE(Label, Sivu6_8)
PLEXIVA_SINGLE(PopupMenu, sivumaara8)
PLEXIVA_SINGLE(PopupMenu, arkki8)
PLEXIVA_SINGLE(Label, StaticText7)
PLEXIVA_SINGLE(Label, StaticText8)
PLEXIVA_SINGLE(GroupBox, GroupBox2)
PLEXIVA_SINGLE(RadioButton, Sidontaperakkain_8)
PLEXIVA_SINGLE(RadioButton, Sidontasisakkain_8)
PLEXIVA_SINGLE(Canvas, Canvas8)
PLEXIVA_SINGLE(Label, Sivu1_8l)
PLEXIVA_SINGLE(Label, Sivu4_8l)
PLEXIVA_SINGLE(Label, Sivu5_8l)
PLEXIVA_SINGLE(Label, Sivu8_8l)
PLEXIVA_SINGLE(Canvas, Canvas9)
PLEXIVA_SINGLE(Label, Sivu2_8l)
PLEXIVA_SINGLE(Label, Sivu3_8l)
PLEXIVA_SINGLE(Label, Sivu7_8l)
PLEXIVA_SINGLE(Label, Sivu6_8l)
PLEXIVA_SINGLE(GroupBox, GroupBox3)
PLEXIVA_SINGLE(RadioButton, Sidontaperakkain_8l)
PLEXIVA_SINGLE(RadioButton, Sidontasisakkain_8l)
PLEXIVA_SINGLE(PopupMenu, sivumaara8l)
PLEXIVA_SINGLE(PopupMenu, arkki8l)
PLEXIVA_SINGLE(Label, StaticText11)
PLEXIVA_SINGLE(Label, StaticText12)
PLEXIVA_SINGLE(Canvas, Canvas12)
PLEXIVA_SINGLE(Label, Sivu1_16)
PLEXIVA_SINGLE(Label, Sivu16_16)
PLEXIVA_SINGLE(Label, Sivu13_16)
PLEXIVA_SINGLE(Label, Sivu4_16)
PLEXIVA_SINGLE(Label, Sivu8_16)
PLEXIVA_SINGLE(Label, Sivu9_16)
PLEXIVA_SINGLE(Label, Sivu12_16)
PLEXIVA_SINGLE(Label, Sivu5_16)
PLEXIVA_SINGLE(Canvas, Canvas13)
PLEXIVA_SINGLE(Label, Sivu2_16)
PLEXIVA_SINGLE(Label, Sivu7_16)
PLEXIVA_SINGLE(Label, Sivu15_16)
PLEXIVA_SINGLE(Label, Sivu14_16)
PLEXIVA_SINGLE(Label, Sivu11_16)
PLEXIVA_SINGLE(Label, Sivu10_16)
PLEXIVA_SINGLE(Label, Sivu3_16)
PLEXIVA_SINGLE(Label, Sivu6_16)
PLEXIVA_SINGLE(Canvas, Canvas15)
PLEXIVA_SINGLE(Label, Sivu12_12)
PLEXIVA_SINGLE(Label, Sivu1_12)
PLEXIVA_SINGLE(Label, Sivu4_12)
PLEXIVA_SINGLE(Label, Sivu5_12)
PLEXIVA_SINGLE(Label, Sivu9_12)
PLEXIVA_SINGLE(Label, Sivu8_12)
PLEXIVA_SINGLE(Canvas, Canvas16)
PLEXIVA_SINGLE(Label, Sivu2_12)
PLEXIVA_SINGLE(Label, Sivu3_12)
PLEXIVA_SINGLE(Label, Sivu6_12)
PLEXIVA_SINGLE(Label, Sivu7_12)
PLEXIVA_SINGLE(Label, Sivu10_12)
PLEXIVA_SINGLE(Label, Sivu11_12)
PLEXIVA_SINGLE(GroupBox, GroupBox4)
PLEXIVA_SINGLE(RadioButton, Sidontaperakkain_16)
PLEXIVA_SINGLE(RadioButton, Sidontasisakkain_16)
PLEXIVA_SINGLE(PopupMenu, sivumaara16)
PLEXIVA_SINGLE(PopupMenu, arkki16)
PLEXIVA_SINGLE(Label, StaticText15)
PLEXIVA_SINGLE(Label, StaticText16)
PLEXIVA_SINGLE(GroupBox, GroupBox5)
PLEXIVA_SINGLE(RadioButton, Sidontaperakkain_12)
PLEXIVA_SINGLE(RadioButton, Sidontasisakkain_12)
PLEXIVA_SINGLE(PopupMenu, Sivumaara12)
PLEXIVA_SINGLE(PopupMenu, Arkki12)
PLEXIVA_SINGLE(Label, StaticText31)
PLEXIVA_SINGLE(Label, StaticText32)
PLEXIVA_SINGLE(Label, StaticText18)
PLEXIVA_SINGLE(Label, StaticText19)
PLEXIVA_SINGLE(Label, StaticText20)
PLEXIVA_SINGLE(Label, StaticText21)
PLEXIVA_SINGLE(Label, StaticText22)
PLEXIVA_SINGLE(GroupBox, GroupBox11)
PLEXIVA_SET(RadioButton, RBjarjestys)
PLEXIVA_SINGLE(Canvas, Canvas3)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_1)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_2)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_3)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_4)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_5)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_6)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_7)
PLEXIVA_SINGLE(Label, LisaArkkiSivu16_8)
PLEXIVA_SINGLE(CheckBox, CBextraPuoliarkki_8)
PLEXIVA_SINGLE(Canvas, Canvas14)
PLEXIVA_SINGLE(Label, LisaArkkiSivu8_1)
PLEXIVA_SINGLE(Label, LisaArkkiSivu8_2)
PLEXIVA_SINGLE(Label, LisaArkkiSivu8_3)
PLEXIVA_SINGLE(Label, LisaArkkiSivu8_4)
PLEXIVA_SINGLE(GroupBox, GroupBox12)
PLEXIVA_SET(RadioButton, RBpuoliarkinpaikka_8)
PLEXIVA_SINGLE(GroupBox, GroupBox13)
PLEXIVA_SET(RadioButton, RBextraMuoto)
PLEXIVA_SINGLE(GroupBox, GroupBox14)
PLEXIVA_SET(RadioButton, RBpuoliarkinpaikka_16)
PLEXIVA_SET(Label, aloitussivuotsikko)
PLEXIVA_SET(TextField, Aloitussivukentta)
PLEXIVA_SINGLE(GroupBox, GroupBox6)
PLEXIVA_SINGLE(Canvas, Canvas11)
PLEXIVA_SET(TextField, margi)
PLEXIVA_SET(TextField, karhe)
PLEXIVA_SET(TextField, korke)
PLEXIVA_SET(TextField, leve)
PLEXIVA_SINGLE(GroupBox, GroupBox10)
PLEXIVA_SINGLE(Canvas, Canvas1)
PLEXIVA_SINGLE(GroupBox, GroupBox9)
PLEXIVA_SINGLE(Canvas, Canvas4)
PLEXIVA_SINGLE(GroupBox, GroupBox8)
PLEXIVA_SINGLE(Canvas, Canvas7)
PLEXIVA_SINGLE(GroupBox, GroupBox7)
PLEXIVA_SINGLE(Canvas, Canvas10)
PLEXIVA_SINGLE(CheckBox, CBextraPuoliarkki_16)
PLEXIVA_SINGLE(Label, StaticText17)
PLEXIVA_SINGLE(PopupMenu, sivurakennepopup)
PLEXIVA_SINGLE(PopupMenu, puArkkikoot)
PLEXIVA_SINGLE(Label, StaticText23)
PLEXIVA_SINGLE(Label, StaticText24)
PLEXIVA_SINGLE(TextField, arkinmargiTop)
PLEXIVA_SINGLE(TextField, arkinmargiBot)
PLEXIVA_SINGLE(TextField, arkinmargiLe)
PLEXIVA_SINGLE(TextField, arkinmargiRi)
PLEXIVA_SINGLE(Label, StaticText25)
PLEXIVA_SINGLE(Label, StaticText26)
PLEXIVA_SINGLE(Label, StaticText27)
PLEXIVA_SINGLE(Label, StaticText28)
PLEXIVA_SINGLE(PopupMenu, pumittayksikot)
PLEXIVA_SINGLE(Label, StaticText33)
PLEXIVA_SINGLE(Separator, Separator1)
PLEXIVA_SINGLE(ListBox, arkkimittataulu)
PLEXIVA_SINGLE(PopupMenu, puJarjestelma)
PLEXIVA_SINGLE(PopupMenu, puJarjKoko)
PLEXIVA_SINGLE(BevelButton, BevelButton1)

#undef PLEXIVA_SINGLE
#undef PLEXIVA_SET
