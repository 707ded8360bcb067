/*
 * Builds the sheet-size browser window from a static layout table and runs its control and window
 * events. The constructor sizes a fixed content widget, then a BrowserBuilder walks layout() in
 * order. For each row it makes a control, places it inside its parent container and records it in
 * m_controls and m_byName. It then wires the row's events to member handlers. Every control then
 * gets its Open event in that same order before the menu handlers are added and the stored place
 * is restored. The series shown lives in puJarjestelma's list index, and m_tableSeries and
 * m_tableInches record what the size table was last filled with.
 */
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include "mainwindow/ui/controls.h"
#include "mainwindow/ui/window1.h"
#include "shell/arkkimitat.h"
#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/menucommands.h"
#include "shell/ui/windowplace.h"
#include "sizebrowser/sheetseries.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "sizebrowser/ui/clarkkiuniversal.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLayout>
#include <QPalette>
#include <variant>

// ---- Layout -------------------------------------------------------------------

// The table names only the values that differ from a kind's defaults; GCC
// would warn about every value left to its default.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace {

// Chooses the class create() makes for a row; a Label row with an index of 0 or more becomes a
// browsersets::otsi instead of a plain Label.
enum class Kind { PagePanel, SheetCanvas, Rectangle, Label, ListBox, AspectRectangle, PaintCanvas, PopupMenu,
    PageButton, SeriesButton, Separator };

// "System" at its default size is 13 pixels, "SmallSystem" 11.
enum class Font { System, SmallSystem };

using Plain = void (arkkikokoikkuna::*)();
using Member = void (arkkikokoikkuna::*)(int);

// The handler's alternative decides the call: Plain handlers take no argument, Member handlers
// receive the index of the control that fired.
struct Binding {
    ControlEvent event;
    std::variant<Plain, Member> handler;
};

// make() turns place into coordinates relative to the parent container. For example, otsi 0 at
// (183, 74) inside Rectangle1 at (173, 70) is placed at (10, 4).
struct ControlRow {
    const char* name;
    int index = -1;            // member index; -1 for a single control
    Kind kind = Kind::Label;
    const char* parent = nullptr; // nullptr: the window itself
    int page = -1;             // page of PagePanel1; -1: not on the panel
    QRect place;               // window coordinates
    bool visible = true;
    const char* text = "";
    Qt::Alignment align = Qt::AlignLeft;
    Font font = Font::System;
    // Used only with Font::System; Font::SmallSystem always gives 11 pixels whatever this holds.
    int fontSize = 13;
    std::vector<Binding> bindings = {};
};

// The member-pointer type of the handler selects the variant alternative: void() gives Plain and
// void(int) gives Member.
#define ON(event, handler) Binding{ControlEvent::event, &arkkikokoikkuna::handler}

// The window's 19 controls in the order they are made.
const std::vector<ControlRow>& layout()
{
    // Every parent must appear above its children, because make() looks parents up with
    // containers.at(), which throws for a name not yet made. Indexed containers are named with
    // their index appended, so Canvas4's parent "AspectTausta1" is the AspectTausta row with index
    // 1 above it. This order is also the order in which the Open events fire.
    static const std::vector<ControlRow> rows = {
        {.name = "PagePanel1", .kind = Kind::PagePanel, .place = {3, 43, 544, 414},
            .bindings = {ON(Change, PagePanel1_Change)}},
        {.name = "Canvas1", .kind = Kind::SheetCanvas, .parent = "PagePanel1", .page = 0, .place = {13, 52, 490, 340}},
        {.name = "Rectangle1", .kind = Kind::Rectangle, .parent = "PagePanel1", .page = 1, .place = {173, 70, 364, 28}},
        {.name = "otsi", .index = 0, .parent = "Rectangle1", .page = 1, .place = {183, 74, 140, 20},
            .align = Qt::AlignRight, .fontSize = 12},
        {.name = "otsi", .index = 1, .parent = "Rectangle1", .page = 1, .place = {368, 74, 50, 20},
            .align = Qt::AlignRight, .fontSize = 12},
        {.name = "otsi", .index = 2, .parent = "Rectangle1", .page = 1, .place = {469, 74, 50, 20},
            .align = Qt::AlignRight, .fontSize = 12},
        {.name = "otsi", .index = 3, .parent = "Rectangle1", .page = 1, .place = {431, 74, 20, 20}, .text = "x",
            .fontSize = 12},
        {.name = "Rectangle2", .kind = Kind::Rectangle, .parent = "PagePanel1", .page = 1, .place = {173, 97, 364, 296}},
        {.name = "ListBox1", .kind = Kind::ListBox, .parent = "Rectangle2", .page = 1, .place = {175, 99, 360, 292},
            .bindings = {ON(Open, ListBox1_Open)}},
        {.name = "AspectTausta", .index = 1, .kind = Kind::AspectRectangle, .parent = "PagePanel1", .page = 1,
            .place = {12, 97, 162, 296}},
        {.name = "Canvas4", .kind = Kind::PaintCanvas, .parent = "AspectTausta1", .page = 1,
            .place = {15, 101, 155, 287}},
        {.name = "AspectTausta", .index = 0, .kind = Kind::AspectRectangle, .parent = "PagePanel1", .page = 1,
            .place = {12, 70, 162, 28}},
        {.name = "otsi", .index = 4, .parent = "AspectTausta0", .page = 1, .place = {17, 74, 138, 20},
            .font = Font::SmallSystem},
        {.name = "StaticText1", .parent = "PagePanel1", .page = 0, .place = {13, 404, 490, 50},
            .bindings = {ON(Open, StaticText1_Open)}},
        {.name = "puJarjestelma", .kind = Kind::PopupMenu, .place = {-14, 11, 80, 20}, .visible = false,
            .fontSize = 10, .bindings = {ON(Open, puJarjestelma_Open), ON(Change, puJarjestelma_Change)}},
        {.name = "Siirtopainike", .index = 0, .kind = Kind::PageButton, .place = {13, 9, 173, 22},
            .bindings = {ON(Open, Siirtopainike_Open), ON(Action, Siirtopainike_Action)}},
        {.name = "Siirtopainike", .index = 1, .kind = Kind::PageButton, .place = {188, 9, 173, 22},
            .bindings = {ON(Open, Siirtopainike_Open), ON(Action, Siirtopainike_Action)}},
        {.name = "BevelButton1", .kind = Kind::SeriesButton, .place = {363, 9, 173, 22},
            .bindings = {ON(Open, BevelButton1_Open), ON(Action, BevelButton1_Action)}},
        {.name = "Separator1", .kind = Kind::Separator, .place = {13, 39, 524, 4}},
    };
    // Built once on first call; m_byName keeps string_view keys into these rows' name literals.
    return rows;
}

#undef ON

// The rows of the hidden series pop-up, one per series 0..9.
QStringList seriesRows()
{
    QStringList rows;
    for (int s = 0; s < arkkimitat::kSeriesCount; ++s)
        rows << arkkimitat::seriesName(s);
    // "Custom" follows the named series, so its row index is kSeriesCount.
    rows << QStringLiteral("Custom");
    return rows;
}

// What screen readers call the size table, which no caption names; looked up
// as "arkkikokoikkuna.kNimiTaulukko".
QString kNimiTaulukko(const QString& language = QString())
{
    return localized::lookup("arkkikokoikkuna", "kNimiTaulukko", "Sheet sizes", language);
}

QFont controlFont(const ControlRow& row)
{
    // Pixel size, not point size. For example, puJarjestelma's fontSize 10 gives 10 px, and otsi
    // 4, as SmallSystem, gives 11 px.
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(row.font == Font::SmallSystem ? 11 : row.fontSize);
    return f;
}

} // namespace

// Makes the window's controls from the layout table.
class BrowserBuilder {
public:
    // A friend of the window, so it writes m_content, m_controls and m_byName directly; containers
    // lives only as long as one build().
    explicit BrowserBuilder(arkkikokoikkuna& window)
        : w(window)
    {
    }

    void build()
    {
        for (const ControlRow& row : layout())
            make(row);
    }

private:
    struct Container {
        QWidget* widget;
        QPoint place; // window coordinates of its top left corner
    };

    void make(const ControlRow& row)
    {
        // Rows without a parent go onto the content widget, whose origin is the window origin, so
        // their places are used unchanged.
        Container parent{w.m_content, QPoint(0, 0)};
        if (row.parent) {
            parent = containers.at(row.parent);
            // A child of the page panel goes onto the page given by row.page, but its offset stays
            // the panel's. For example, Canvas1 at (13, 52) in the panel at (3, 43) lands at (10,
            // 9) on page 0.
            if (auto* panel = dynamic_cast<PagePanel*>(parent.widget))
                parent.widget = panel->page(row.page);
        }
        Control* control = create(row, parent.widget);
        QWidget* widget = control->asWidget();
        widget->setObjectName(QLatin1String(row.name));
        // Must come before bind(), which reads the index for handlers that take one.
        control->setIndex(row.index);

        // otsi 4 shows the localized aspect-ratio heading in place of its table text. StaticText1
        // aligns to the top for its multi-line info text, while other labels centre vertically.
        if (auto* label = dynamic_cast<Label*>(control)) {
            label->setText(row.name == std::string_view("otsi") && row.index == 4 ? arkkikokoikkuna::kAspectRatio()
                                                                                  : QLatin1String(row.text));
            label->setAlignment(row.align | (row.name == std::string_view("StaticText1") ? Qt::AlignTop
                                                                                         : Qt::AlignVCenter));
            label->setWordWrap(false);
            label->setTextInteractionFlags(Qt::NoTextInteraction);
        }
        // The page panel and the separator keep their inherited font.
        if (row.kind != Kind::PagePanel && row.kind != Kind::Separator)
            widget->setFont(controlFont(row));
        // Subtracts the parent's window position, turning window coordinates into parent-relative
        // ones.
        widget->setGeometry(row.place.translated(-parent.place));
        if (!row.visible)
            widget->setVisible(false);

        // Only these kinds can be parents. The key is the bare name for single controls and name
        // plus index otherwise, for example "AspectTausta0".
        if (row.kind == Kind::PagePanel || row.kind == Kind::Rectangle || row.kind == Kind::AspectRectangle) {
            const std::string key = row.index < 0 ? row.name : row.name + std::to_string(row.index);
            containers.emplace(key, Container{widget, row.place.topLeft()});
        }
        w.m_controls.push_back(control);
        // Single controls take slot 0, and indexed ones take their index. The vector grows with
        // nullptr as needed, so the five otsi rows fill slots 0 to 4.
        auto& members = w.m_byName[row.name];
        const std::size_t slot = row.index < 0 ? 0 : std::size_t(row.index);
        if (members.size() <= slot)
            members.resize(slot + 1, nullptr);
        members[slot] = control;

        // Bound after registration, so a handler that looks controls up by name finds this one.
        for (const Binding& b : row.bindings)
            bind(control, b);
    }

    Control* create(const ControlRow& row, QWidget* parent)
    {
        switch (row.kind) {
        case Kind::PagePanel: {
            // Two pages, each stretched over the whole panel: page 0 is the sheet view and page 1
            // the table view.
            auto* panel = new PagePanel(2, parent);
            for (int p = 0; p < panel->panelCount(); ++p)
                panel->page(p)->setGeometry(0, 0, row.place.width(), row.place.height());
            return panel;
        }
        case Kind::SheetCanvas: {
            auto* canvas = new clArkkiUniversal(parent);
            arkkikokoikkuna* window = &w;
            // The canvas reports pointer moves and exits through callbacks into the window rather
            // than through bindings.
            canvas->onMouseMove = [window](std::int64_t x, std::int64_t y) { window->Canvas1_MouseMove(x, y); };
            canvas->onMouseExit = [window] { window->Canvas1_MouseExit(); };
            return canvas;
        }
        case Kind::Rectangle: return new Rectangle(parent);
        case Kind::Label:
            if (row.index >= 0)
                return new browsersets::otsi(row.index, parent);
            return new Label(parent);
        case Kind::ListBox: {
            // Three columns: name, short side and long side, as taytaTaulukko fills them. Their
            // widths, 160 + 100 + 100 = 360, match the list box's 360-pixel width.
            auto* table = new SizeTable(3, parent);
            table->setColumnWidth(0, 160);
            table->setColumnWidth(1, 100);
            table->setColumnWidth(2, 100);
            // The sizes: a custom size's inch text may be longer than its
            // column.
            table->setNumberColumn(1);
            table->setNumberColumn(2);
            // Gives the table an accessible name from the localized kNimiTaulukko text.
            nameForScreenReaders(table, kNimiTaulukko());
            return table;
        }
        case Kind::AspectRectangle: return new browsersets::AspectTausta(row.index, parent);
        case Kind::PaintCanvas: {
            auto* canvas = new PaintCanvas(parent);
            arkkikokoikkuna* window = &w;
            canvas->onPaint = [window](QPainter& g) { window->Canvas4_Paint(g); };
            return canvas;
        }
        case Kind::PopupMenu: {
            auto* popup = new PopupMenu(parent);
            popup->addRows(seriesRows());
            return popup;
        }
        case Kind::PageButton: return new browsersets::Siirtopainike(row.index, parent);
        case Kind::SeriesButton: return new MenuBevelButton(parent);
        case Kind::Separator: return new Separator(parent);
        }
        // Reached only for a Kind value outside the enumerators handled above.
        return nullptr;
    }

    void bind(Control* control, const Binding& b)
    {
        arkkikokoikkuna* window = &w;
        // A Member handler gets the index captured at bind time. For example, Siirtopainike 1's
        // Action calls Siirtopainike_Action(1).
        if (const auto* plain = std::get_if<Plain>(&b.handler)) {
            const Plain handler = *plain;
            control->setHandler(b.event, [window, handler] { (window->*handler)(); });
        } else {
            const Member handler = std::get<Member>(b.handler);
            const int index = control->index();
            control->setHandler(b.event, [window, handler, index] { (window->*handler)(index); });
        }
    }

    arkkikokoikkuna& w;
    std::unordered_map<std::string, Container> containers;
};

void arkkikokoikkuna::Layout()
{
    setUpAppWindow(this, kieliversiot::kArkinkokoValikko());
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    // 550 × 461 holds every placed control; the page panel reaches 3 + 544 = 547 wide and 43 + 414
    // = 457 high.
    m_content->setFixedSize(550, 461);
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_content->setPalette(palette);
    setCentralWidget(m_content);
    // Not resizable: the window is always as large as its content and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void arkkikokoikkuna::CreateControls()
{
    // A temporary builder; its container map is dropped once every control exists.
    BrowserBuilder(*this).build();
}

// ---- The window ---------------------------------------------------------------

arkkikokoikkuna::arkkikokoikkuna()
{
    // Controls must exist before Open fires. puJarjestelma_Open sets series 0 before the page and
    // series buttons get their Open events, and Event_Open moves the window last.
    Layout();
    CreateControls();
    for (Control* control : m_controls)
        control->fire(ControlEvent::Open);
    AddMenuHandlers();
    Event_Open();
}

arkkikokoikkuna::~arkkikokoikkuna()
{
    App().unregisterWindow(this);
}

QString arkkikokoikkuna::kArkinNimi(const QString& language)
{
    return localized::lookup("arkkikokoikkuna", "kArkinNimi", "Sheet", language);
}

QString arkkikokoikkuna::kNaytaTaulukkona(const QString& language)
{
    return localized::lookup("arkkikokoikkuna", "kNaytaTaulukkona", "Table", language);
}

QString arkkikokoikkuna::kAspectRatio(const QString& language)
{
    return localized::lookup("arkkikokoikkuna", "kAspectRatio", "Aspect Ratio", language);
}

QString arkkikokoikkuna::kNon_metric(const QString& language)
{
    return localized::lookup("arkkikokoikkuna", "kNon_metric", "Non metric", language);
}

Control* arkkikokoikkuna::findControl(std::string_view name, int index) const
{
    // A negative index reads slot 0, which is where single controls sit. An unknown name, or an
    // index past the name's slots, gives nullptr.
    const auto it = m_byName.find(name);
    const std::size_t slot = index < 0 ? 0 : std::size_t(index);
    if (it == m_byName.end() || slot >= it->second.size())
        return nullptr;
    return it->second[slot];
}

// PLEXIVA_SINGLE looks up slot 0, and PLEXIVA_SET returns nullptr for a negative index so that -1
// does not read slot 0. dynamic_cast gives nullptr when the stored control has another class.
#define PLEXIVA_SINGLE(Kind, name) \
    Kind* arkkikokoikkuna::name() const { return dynamic_cast<Kind*>(findControl(#name)); }
#define PLEXIVA_SET(Kind, name) \
    Kind* arkkikokoikkuna::name(int index) const { return index < 0 ? nullptr : dynamic_cast<Kind*>(findControl(#name, index)); }

PLEXIVA_SINGLE(PagePanel, PagePanel1)
PLEXIVA_SINGLE(clArkkiUniversal, Canvas1)
PLEXIVA_SINGLE(Rectangle, Rectangle1)
PLEXIVA_SET(browsersets::otsi, otsi)
PLEXIVA_SINGLE(Rectangle, Rectangle2)
PLEXIVA_SINGLE(SizeTable, ListBox1)
PLEXIVA_SET(browsersets::AspectTausta, AspectTausta)
PLEXIVA_SINGLE(PaintCanvas, Canvas4)
PLEXIVA_SINGLE(Label, StaticText1)
PLEXIVA_SINGLE(PopupMenu, puJarjestelma)
PLEXIVA_SET(browsersets::Siirtopainike, Siirtopainike)
PLEXIVA_SINGLE(MenuBevelButton, BevelButton1)
PLEXIVA_SINGLE(Separator, Separator1)

#undef PLEXIVA_SINGLE
#undef PLEXIVA_SET

// ---- Qt's window events to the window's own -------------------------------------

void arkkikokoikkuna::closeEvent(QCloseEvent* event)
{
    // Stores the window place before Qt decides the close, and leaves the app's window list only
    // when the close is accepted.
    Event_Close();
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        App().unregisterWindow(this);
}

void arkkikokoikkuna::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Fires on becoming active, not on losing activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void arkkikokoikkuna::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    Event_Moved();
}

// ---- Place ----------------------------------------------------------------------

// Opens where the browser moved or closed last was, when a place is stored
// (a top above 0) and a screen shows it.
void arkkikokoikkuna::Event_Open()
{
    // A stored top of 0 or below counts as no stored place, and a place no screen shows is
    // ignored, so the window stays where Qt put it.
    const QPoint place(windowplace::coordinate(App().aikkunaleft), windowplace::coordinate(App().aikkunatop));
    if (App().aikkunatop > 0 && windowplace::onSomeScreen(place))
        windowplace::moveContentTo(*this, place);
}

void arkkikokoikkuna::Event_Moved()
{
    // Stores the content's top-left corner, the same point Event_Open moves the content back to.
    const QPoint place = windowplace::contentTopLeft(*this);
    App().aikkunatop = place.y();
    App().aikkunaleft = place.x();
}

void arkkikokoikkuna::Event_Close()
{
    Event_Moved();
}

// ---- Menu commands ------------------------------------------------------------

void arkkikokoikkuna::AddMenuHandlers()
{
    // Links the menu commands FileClose and kMenuMuokkauskMenuKopioi to this window's actions.
    menucommands::AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
    menucommands::AddMenuHandler(
        this, QStringLiteral("kMenuMuokkauskMenuKopioi"), [this] { return _kMenuMuokkauskMenuKopioi_Action(); });
}

bool arkkikokoikkuna::_FileClose_Action()
{
    close();
    return false;
}

bool arkkikokoikkuna::_kMenuMuokkauskMenuKopioi_Action()
{
    SizeTable* table = ListBox1();
    QList<sizebrowser::TableRow> rows;
    // Collects each selected row's three cells in selection order.
    for (int row : table->selectedRowNumbers())
        rows.append({table->cell(row, 0), table->cell(row, 1), table->cell(row, 2)});
    // Each line names the series whose rows the table holds, whatever the
    // series button shows now.
    if (!rows.isEmpty() && m_tableSeries)
        QGuiApplication::clipboard()->setText(
            sizebrowser::copiedText(seriesCaption(*m_tableSeries), rows, otsi(1)->text()));
    return true;
}

// ---- Series and pages ---------------------------------------------------------

std::int64_t arkkikokoikkuna::series() const
{
    // The hidden pop-up's list index is the single record of the series shown.
    return puJarjestelma()->listIndex();
}

void arkkikokoikkuna::BevelButton1_Open()
{
    MenuBevelButton* button = BevelButton1();
    // Names every series but the last from arkkimitat, then adds the non-metric row, so the button
    // has kSeriesCount rows and no "Custom" row.
    for (int s = 0; s < arkkimitat::kSeriesCount - 1; ++s)
        button->addRow(arkkimitat::seriesName(s));
    button->addRow(kNon_metric());
}

void arkkikokoikkuna::BevelButton1_Action()
{
    MenuBevelButton* button = BevelButton1();
    const int row = button->menuValue();
    // Ignores a menu value that is negative or past the last row.
    if (row < 0 || row >= button->rowCount())
        return;
    button->setCaption(button->rowText(row));
    puJarjestelma()->setListIndex(row);
    // On the sheet view, clears the info text because it described the previous series.
    if (PagePanel1()->value() == 0)
        setInfoText(QString());
}

void arkkikokoikkuna::puJarjestelma_Open()
{
    puJarjestelma()->setListIndex(0);
}

void arkkikokoikkuna::puJarjestelma_Change()
{
    const std::int64_t s = series();
    Canvas1()->askeinenPalaute = -1;
    // The table view refills and repaints the aspect panel, which draws from series(). The sheet
    // view draws only series 0 to 8 on Canvas1.
    if (PagePanel1()->value() == 1) {
        taytaTaulukko(s);
        Canvas4()->update();
    } else if (s >= 0 && s <= 8) {
        Canvas1()->jarjestelmanumero = s;
        Canvas1()->update();
    }
    // The custom sizes exist only as a table: the view turns to the table page, both page buttons
    // are disabled and both aspect panels are hidden.
    const bool custom = s == arkkimitat::kCustomSeries;
    if (custom)
        PagePanel1()->setValue(1);
    for (int i = 0; i < 2; ++i) {
        Siirtopainike(i)->setEnabled(!custom);
        AspectTausta(i)->setVisible(!custom);
    }
    // Brings the page buttons back in line with the page now shown.
    tarkistaSiirtopainikkeenValue();
}

void arkkikokoikkuna::PagePanel1_Change()
{
    // Refills on every turn to the table view, so the table follows any series picked while the
    // sheet view was shown.
    if (PagePanel1()->value() == 1)
        taytaTaulukko(series());
}

void arkkikokoikkuna::Siirtopainike_Open(int index)
{
    // Button 0 names the sheet view and button 1 the table view.
    Siirtopainike(index)->setText(index == 0 ? kArkinNimi() : kNaytaTaulukkona());
}

// Either button turns to the other view.
void arkkikokoikkuna::Siirtopainike_Action(int)
{
    // Any page other than the table view turns to the table. From the table, the sheet view
    // returns drawing the shown series, and the host's sheet is marked again when that series is
    // the host's and is a standard one.
    if (PagePanel1()->value() != 1) {
        PagePanel1()->setValue(1);
    } else {
        const std::int64_t s = series();
        Canvas1()->jarjestelmanumero = s;
        PagePanel1()->setValue(0);
        if (IsantaIkkuna && s == IsantaIkkuna->puJarjestelma()->listIndex() && s < arkkimitat::kCustomSeries)
            paivitaNykyinenArkki();
    }
    tarkistaSiirtopainikkeenValue();
}

void arkkikokoikkuna::tarkistaSiirtopainikkeenValue()
{
    // Exactly one of the two buttons is pressed: button 0 for the sheet view, button 1 for the
    // table.
    const bool table = PagePanel1()->value() == 1;
    Siirtopainike(0)->setValue(!table);
    Siirtopainike(1)->setValue(table);
}

// Bound to StaticText1's Open event; it does nothing.
void arkkikokoikkuna::StaticText1_Open() {}

// ---- The info text and the pointer -----------------------------------------------

QString arkkikokoikkuna::alkurivi() const
{
    return sizebrowser::alkurivi(series());
}

double arkkikokoikkuna::arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches)
{
    // Forwards to the global ::arkinKoko with the same arguments.
    return ::arkinKoko(series, index, longSide, inches);
}

// The label shows each carriage return of the text as a new line.
void arkkikokoikkuna::setInfoText(const QString& text)
{
    QString shown = text;
    // Character 13 is a carriage return and 10 a line feed.
    shown.replace(QChar(13), QChar(10));
    StaticText1()->setText(shown);
}

void arkkikokoikkuna::Canvas1_MouseMove(std::int64_t X, std::int64_t Y)
{
    clArkkiUniversal* canvas = Canvas1();
    // Stores the level under the pointer and the pointer position on the canvas for its next
    // paint. The text changes only when pointerText gives one; otherwise the last text stays.
    const std::int64_t level = canvas->mikaArkki(X, Y, true);
    canvas->arkkikokopaulaute = level;
    canvas->Xpaikka = double(X);
    canvas->Ypaikka = double(Y);
    if (const auto text = sizebrowser::pointerText(series(), level, App().mitattuumina))
        setInfoText(*text);
    canvas->update();
}

void arkkikokoikkuna::Canvas1_MouseExit()
{
    clArkkiUniversal* canvas = Canvas1();
    canvas->repaint();
    canvas->askeinenPalaute = -1;
    // Without a marked host sheet the text clears; otherwise it returns to the marked sheet's
    // text.
    if (!canvas->naytaArkki)
        setInfoText(QString());
    else if (const auto text = sizebrowser::markedText(series(), canvas->arkinnumero, App().mitattuumina))
        setInfoText(*text);
    canvas->kursoriOnSisalla = false;
}

// ---- The host's sheet -------------------------------------------------------------

QString arkkikokoikkuna::seriesCaption(std::int64_t s) const
{
    // The button has rows for the standard series only; the custom sizes
    // take their name from the hidden pop-up.
    const MenuBevelButton* button = BevelButton1();
    // The series button lacks a "Custom" row. For example, when s equals kSeriesCount, s is not
    // below the button's row count, so the name comes from the pop-up's last row, "Custom".
    return s >= 0 && s < button->rowCount() ? button->rowText(int(s)) : puJarjestelma()->rowText(int(s));
}

void arkkikokoikkuna::selectSeries(std::int64_t s)
{
    MenuBevelButton* button = BevelButton1();
    button->setSelectedRow(int(s));
    button->setCaption(seriesCaption(s));
    puJarjestelma()->setListIndex(int(s));
}

void arkkikokoikkuna::markHostSheet(std::int64_t s, std::int64_t n)
{
    // Marks sheet n on the canvas; the info text changes only when markedText gives one.
    Canvas1()->naytaArkki = true;
    Canvas1()->arkinnumero = n;
    if (const auto text = sizebrowser::markedText(s, n, App().mitattuumina))
        setInfoText(*text);
}

void arkkikokoikkuna::Event_Activate()
{
    // Without a host there is nothing to follow.
    if (!IsantaIkkuna)
        return;
    const std::int64_t s = IsantaIkkuna->puJarjestelma()->listIndex();
    // The custom series is shown only as a table, so the page turns before the series is selected.
    if (s == arkkimitat::kCustomSeries)
        PagePanel1()->setValue(1);
    // Turns the host's series and size row into the level to mark.
    const std::int64_t n = sizebrowser::markedLevel(s, IsantaIkkuna->puJarjKoko()->listIndex());
    selectSeries(s);
    // The mark belongs to the sheet view only; the table view leaves the canvas alone.
    if (PagePanel1()->value() == 0)
        markHostSheet(s, n);
    // Covers a unit change made while this browser was inactive.
    showTableInUnitInForce();
}

void arkkikokoikkuna::paivitaNykyinenArkki()
{
    if (!IsantaIkkuna)
        return;
    const std::int64_t s = IsantaIkkuna->puJarjestelma()->listIndex();
    const std::int64_t n = sizebrowser::markedLevel(s, IsantaIkkuna->puJarjKoko()->listIndex());
    selectSeries(s);
    const int page = PagePanel1()->value();
    // On the table view with the custom series, only the series selection changes and the canvas
    // is left as it is.
    if (page == 0 || s < arkkimitat::kCustomSeries) {
        markHostSheet(s, n);
        Canvas1()->repaint();
        // On the table view with a standard series, the rows are refilled as well.
        if (page == 1)
            taytaTaulukko(s);
    }
}

// ---- The size table -----------------------------------------------------------

void arkkikokoikkuna::ListBox1_Open()
{
    SizeTable* table = ListBox1();
    table->setGridStyle(Qt::DotLine);
    // Every row 22 pixels high.
    table->verticalHeader()->setDefaultSectionSize(22);
}

void arkkikokoikkuna::taytaTaulukko(std::int64_t s)
{
    QList<CustomSheetSize> custom;
    // Custom rows are copied from the host's five-column size list. Without a host, the custom
    // series yields no rows.
    if (s == arkkimitat::kCustomSeries && IsantaIkkuna) {
        const ListBox* store = IsantaIkkuna->arkkimittataulu();
        for (int row = 0; row < store->rowCount(); ++row)
            custom.append({store->cell(row, 0), store->cell(row, 1), store->cell(row, 2), store->cell(row, 3),
                store->cell(row, 4)});
    }
    const bool inches = App().mitattuumina;
    SizeTable* table = ListBox1();
    // Clears first, so a refill never keeps rows of the previous series.
    table->removeAllRows();
    for (const sizebrowser::TableRow& row : sizebrowser::tableRows(s, inches, custom)) {
        table->addRow(row.name);
        // The row addRow just appended; addRow fills column 0, and columns 1 and 2 are set here.
        const int added = table->rowCount() - 1;
        table->setCell(added, 1, row.shortSide);
        table->setCell(added, 2, row.longSide);
    }
    otsi(1)->setText(sizebrowser::unitWord(inches));
    otsi(2)->setText(sizebrowser::unitWord(inches));
    otsi(0)->setText(kArkinNimi());
    // Recorded for the copy command and for showTableInUnitInForce's unit check.
    m_tableSeries = s;
    m_tableInches = inches;
}

void arkkikokoikkuna::showTableInUnitInForce()
{
    // Does nothing when the table was never filled or its unit still matches the app's.
    if (!m_tableSeries || m_tableInches == App().mitattuumina)
        return;
    SizeTable* table = ListBox1();
    // Remembers the selection by row number across the refill. A row past the new row count is
    // dropped.
    const QList<int> selected = table->selectedRowNumbers();
    taytaTaulukko(*m_tableSeries);
    for (int row : selected) {
        if (row < table->rowCount())
            table->selectionModel()->select(
                table->model()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}
