// The main window's layout: one table of its 199 controls and the builder
// that makes them. Places are window coordinates (relative to the content
// area below the menu bar) for every control, nested or not; the builder
// turns them into coordinates within the control's parent.

#include "mainwindow/ui/window1.h"

#include "shell/arkkimitat.h"
#include "shell/kieliversiot.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/pictures.h"

#include <QFont>
#include <QLayout>
#include <QPalette>
#include <algorithm>
#include <functional>
#include <variant>

// The table names only the values that differ from a kind's defaults; GCC
// would warn about every value left to its default.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace {

// Each kind picks the class that create() makes and the branch of make() that applies the row's
// texts, rows or picture; both switches list every kind.
enum class Kind { Separator, PagePanel, Canvas, Label, PopupMenu, GroupBox, RadioButton, CheckBox, TextField, ListBox, BevelButton };

// "System" is the font of every control, "SmallSystem" that of the sheet
// series and size pop-ups, "List" that of the custom-size list.
enum class Font { System, SmallSystem, List };

// alignment() turns AlignCenter into horizontal centring and AlignRight into right alignment; any
// other value, AlignDefault included, gives left alignment.
enum Align { AlignDefault = 0, AlignCenter = 2, AlignRight = 3 };

using Plain = void (Window1::*)();
using Member = void (Window1::*)(int);
using Key = bool (Window1::*)(const QString&);
using MemberKey = bool (Window1::*)(int, const QString&);
using Handler = std::variant<Plain, Member, Key, MemberKey>;

// The first six values must stay in the same order as the events array in bind(), which is indexed
// by int(event). KeyDown comes last and is handled before that lookup, so it needs no slot there.
enum class Ev { Open, Change, Action, GotFocus, LostFocus, TextChange, KeyDown };

// One event of a control and the Window1 member that answers it. KeyDown bindings must hold a Key
// or MemberKey handler and all other events a Plain or Member one, because bind() reads the
// handler with std::get, which throws std::bad_variant_access on any other alternative.
struct Binding {
    Ev event;
    Handler handler;
    // The name is captured by bind() and passed to Window1::noteHandler before every call of the
    // handler.
    const char* name; // the handler's name, for the handler observer
};

// The member pointer's own type chooses the variant alternative, and #handler makes the name;
// ON(Change, arkki4_Change) gives Binding{Ev::Change, &Window1::arkki4_Change, "arkki4_Change"}.
#define ON(event, handler) Binding{Ev::event, &Window1::handler, #handler}

using TextConstant = QString (*)(const QString&);

// One control of the window, filled by designated initializers so each row names only what differs
// from the defaults below.
struct ControlRow {
    // makeLayout sorts rows by this number, so creation follows it and not push order: Canvas2 is
    // pushed after the size boxes but, as number 5, is made fifth. The numbers run 1 to 199 with
    // none repeated.
    int no = 0;                   // place in the creation order, 1 to 199
    const char* name = nullptr;
    // With an index of 0 or more, the control goes into w.m_sets[name] at that position, so
    // several rows share a name (PuoliA uses indexes 0 to 4 over the five pages); with -1 it goes
    // into m_singles, where emplace keeps the first control if a name repeats.
    int index = -1;               // member index; -1 for a single control
    Kind kind = Kind::Label;
    // Must name a PagePanel, GroupBox or Canvas row with a lower number, because containerOf looks
    // it up with containers.at, which throws std::out_of_range for a container not yet made.
    const char* parent = nullptr; // nullptr: the window itself
    // For a child of the panel, page - 1 picks the panel page it goes on; for every row it is also
    // the first sort key of the focus order.
    int page = 0;                 // page of PagePanel1, 1 to 5; 0 not on the panel
    // make() subtracts the container's window coordinates: label Sivu1_4 at (322, 401) inside
    // Canvas2 at (299, 250) ends up at (23, 151) within the canvas.
    QRect place;                  // window coordinates
    bool visible = true;
    TextConstant caption = nullptr;
    const char* text = nullptr;   // stored text of a label or text field
    bool bold = false;
    bool multiline = false;
    int align = AlignDefault;
    bool value = false;           // radio button, check box
    // Called once, while the control is built; a pop-up without it (puJarjKoko) starts with no
    // rows.
    std::function<QStringList()> rows; // initial rows of a pop-up menu
    // Passed to setListIndex as it is; -1 on the series and size pop-ups.
    int selected = -1;            // selected row of a pop-up menu
    // Called once by make() for a canvas, and its result becomes the canvas backdrop; without a
    // function the backdrop is nullptr.
    Picture (*picture)() = nullptr;
    const char* mask = nullptr;
    Font font = Font::System;
    // Orders keyboard focus only among controls with the same container and page; see
    // appendChildren.
    int tabIndex = 0;
    std::vector<Binding> bindings;
    // Looked up with this row's own index, so a caption in a set labels the field with the same
    // index.
    const char* labels = nullptr; // a caption: the control it stands beside (same member index)
    TextConstant spoken = nullptr; // what screen readers call a control no caption stands beside
};

// ---- Names for screen readers ----------------------------------------------

// The fields of a "Maximum Page Size" box and the series pop-up have no
// caption of their own; screen readers call them by these texts, looked up
// as "Window1.kNimiMargi" and so on.
#define PLEXIVA_SPOKEN(name, text) \
    QString name(const QString& language) { return localized::lookup("Window1", #name, text, language); }
// Each line defines a function of the given name that asks localized::lookup for the text under
// context "Window1" and key #name, with the English text and the requested language; nameControls
// asks with an empty language string.
PLEXIVA_SPOKEN(kNimiMargi, "Page margin")
PLEXIVA_SPOKEN(kNimiKarhe, "Milling allowance")
PLEXIVA_SPOKEN(kNimiKorke, "Page height")
PLEXIVA_SPOKEN(kNimiLeve, "Page width")
PLEXIVA_SPOKEN(kNimiJarjestelma, "Sheet series")
#undef PLEXIVA_SPOKEN

// ---- Row lists --------------------------------------------------------------

std::function<QStringList()> counting(int step, int rows)
{
    // The lambda keeps copies of step and rows and builds its list only when make() calls it.
    // counting(4, 50) yields "4", "8", ... "200"; rows of 0 or less give an empty list.
    return [step, rows] {
        QStringList list;
        for (int k = 1; k <= rows; ++k)
            list << QString::number(k * step);
        return list;
    };
}

// Each sheet pop-up starts with a single row "1", which row 0 selects.
QStringList oneSheet() { return {QStringLiteral("1")}; }

// Five compositions in this order; sivurakennepopup selects row 0, the first of them, at creation.
QStringList compositions()
{
    return {kieliversiot::kTab4(), kieliversiot::kTab8(), kieliversiot::kTab8L(), kieliversiot::kTab12(),
        kieliversiot::kTab16()};
}

// The ten rows of the hidden puArkkikoot pop-up, row 0 selected at creation.
QStringList standardSheetNames()
{
    return {QStringLiteral("A4"), QStringLiteral("A3"), QStringLiteral("A2"), QStringLiteral("A1"),
        QStringLiteral("A0"), QStringLiteral("B4"), QStringLiteral("B3"), QStringLiteral("B2"),
        QStringLiteral("B1"), QStringLiteral("B0")};
}

// Rows of the hidden unit pop-up; row 0, "mm", is selected at creation.
QStringList units() { return {QStringLiteral("mm"), QStringLiteral("inch")}; }

// The nine standard series and, as row 9, the user's custom sizes.
QStringList series()
{
    // Row s holds seriesName(s), so a row index maps straight back to a series number, and the
    // custom-size row always sits right after the last series, at index kSeriesCount.
    QStringList list;
    for (int s = 0; s < arkkimitat::kSeriesCount; ++s)
        list << arkkimitat::seriesName(s);
    list << kieliversiot::kIkkunaOmatArkkikoot();
    return list;
}

// ---- Repeating groups -------------------------------------------------------

using W = Window1;

// A bold, centred 37 by 20 page-number label; left and top are window coordinates, and make()
// turns them into coordinates within the canvas.
ControlRow pageLabel(int no, const char* name, const char* text, const char* canvas, int page, int left, int top,
    int tab)
{
    return {.no = no, .name = name, .kind = Kind::Label, .parent = canvas, .page = page,
        .place = QRect(left, top, 37, 20), .text = text, .bold = true, .align = AlignCenter, .tabIndex = tab};
}

// The sixth character of the set name picks the caption: "PuoliA"[5] is 'A', giving kTekstiPriima,
// while "PuoliB" gets kTekstiSekunda. The cast gives both arms of the conditional the same type.
// Names shorter than six characters must not be passed.
ControlRow sideLabel(int no, const char* set, int index, const char* canvas, int page, QRect place, int tab)
{
    return {.no = no, .name = set, .index = index, .kind = Kind::Label, .parent = canvas, .page = page,
        .place = place,
        .caption = set[5] == 'A' ? TextConstant(&kieliversiot::kTekstiPriima) : &kieliversiot::kTekstiSekunda,
        .bold = true, .multiline = true, .align = AlignCenter, .tabIndex = tab};
}

// Every canvas built here is a direct child of PagePanel1; the extra half-sheet canvases pass
// visible = false, which also hides their page labels.
ControlRow canvas(int no, const char* name, int page, QRect place, Picture (*picture)(), int tab, bool visible = true)
{
    return {.no = no, .name = name, .kind = Kind::Canvas, .parent = "PagePanel1", .page = page, .place = place,
        .visible = visible, .picture = picture, .tabIndex = tab};
}

// A radio button with one Action binding; on gives its starting value, and tab its place in focus
// order within its group box.
ControlRow radio(int no, const char* name, int index, const char* box, int page, QRect place, TextConstant caption,
    bool on, int tab, Binding action)
{
    return {.no = no, .name = name, .index = index, .kind = Kind::RadioButton, .parent = box, .page = page,
        .place = place, .caption = caption, .value = on, .tabIndex = tab, .bindings = {action}};
}

// A group box on PagePanel1. Its title is bold only when it has a caption; the captionless boxes
// 12, 13 and 14 are also made hidden.
ControlRow box(int no, const char* name, int page, QRect place, TextConstant caption, int tab, bool visible = true)
{
    return {.no = no, .name = name, .kind = Kind::GroupBox, .parent = "PagePanel1", .page = page, .place = place,
        .visible = visible, .caption = caption, .bold = caption != nullptr, .tabIndex = tab};
}

// The ten controls that every model page carries in its upper part.
struct ModelPage {
    // Model page 1 to 5; also the panel page all ten controls go on.
    int page;
    int instructionNo;
    const char* instruction;
    int instructionTab;
    // The two radio buttons take boxNo + 1 and boxNo + 2, so those numbers must stay free for
    // them.
    int boxNo;
    const char* box;
    int boxTab;
    const char* perfect;
    Binding perfectAction;
    const char* saddle;
    Binding saddleAction;
    // Width of both binding radio buttons; their left edge is fixed at 36.
    int radioWidth;
    int countCaptionNo;
    const char* countCaption;
    int countCaptionTab;
    int countNo;
    const char* count;
    Binding countChange;
    int countTab;
    // The count pop-up's rows are counting(step, rows): page 2 passes 8 and 40, giving 8, 16, ...
    // 320.
    int step;
    int rows;
    int sheetCaptionNo;
    const char* sheetCaption;
    int sheetCaptionTab;
    int sheetNo;
    const char* sheet;
    Binding sheetChange;
    int sheetTab;
    // Tab indexes of the starting-page caption and field, whose numbers come from the page rather
    // than from this struct.
    int startCaptionTab;
    int startFieldTab;
};

// All places are the same on each model page, because each page is its own widget. i = page - 1 is
// the member index of the starting-page caption and field and sets their numbers: page 1 gives 139
// and 144, page 5 gives 143 and 148.
void addModelPage(std::vector<ControlRow>& table, const ModelPage& m)
{
    const int i = m.page - 1;
    table.push_back({.no = m.instructionNo, .name = m.instruction, .kind = Kind::Label, .parent = "PagePanel1",
        .page = m.page, .place = QRect(24, 93, 595, 30), .caption = &kieliversiot::kTekstiValitseValikostaSivumaara,
        .multiline = true, .tabIndex = m.instructionTab});
    table.push_back(box(m.boxNo, m.box, m.page, QRect(26, 129, 592, 70), &kieliversiot::kGBSidontatapa, m.boxTab));
    // The first radio button starts on with tab 0 and the second off with tab 1. In box
    // coordinates both sit at x 10, because the box starts at (26, 129).
    table.push_back(radio(m.boxNo + 1, m.perfect, -1, m.box, m.page, QRect(36, 150, m.radioWidth, 20),
        &kieliversiot::kRBArkitPerakkain, true, 0, m.perfectAction));
    table.push_back(radio(m.boxNo + 2, m.saddle, -1, m.box, m.page, QRect(36, 172, m.radioWidth, 20),
        &kieliversiot::kRBArkitSisakkain, false, 1, m.saddleAction));
    // Captions are 160 wide and right-aligned from x 26, so their text ends at x 186, just left of
    // the pop-ups at x 200.
    auto caption = [&](int no, const char* name, int index, int top, TextConstant text, int tab,
                       const char* labels) {
        table.push_back({.no = no, .name = name, .index = index, .kind = Kind::Label, .parent = "PagePanel1",
            .page = m.page, .place = QRect(26, top, 160, 20), .caption = text, .bold = true, .align = AlignRight,
            .tabIndex = tab, .labels = labels});
    };
    // selected = 0 selects the first row at creation, for example "4" on page 1.
    auto popup = [&](int no, const char* name, int top, std::function<QStringList()> rows, int tab, Binding change) {
        table.push_back({.no = no, .name = name, .kind = Kind::PopupMenu, .parent = "PagePanel1", .page = m.page,
            .place = QRect(200, top, 60, 20), .bold = true, .rows = std::move(rows), .selected = 0,
            .tabIndex = tab, .bindings = {change}});
    };
    // The count and sheet captions label pop-ups that have no member index, so find() resolves
    // them in m_singles.
    caption(m.countCaptionNo, m.countCaption, -1, 226, &kieliversiot::kTekstiSivumaara, m.countCaptionTab, m.count);
    popup(m.countNo, m.count, 227, counting(m.step, m.rows), m.countTab, m.countChange);
    caption(m.sheetCaptionNo, m.sheetCaption, -1, 257, &kieliversiot::kTekstiArkinnumero, m.sheetCaptionTab,
        m.sheet);
    popup(m.sheetNo, m.sheet, 257, oneSheet, m.sheetTab, m.sheetChange);
    // The caption and the field share index i, so nameControls pairs each caption with the field
    // on its own page from m_sets.
    caption(139 + i, "aloitussivuotsikko", i, 288, &kieliversiot::kAloitussivunumero, m.startCaptionTab,
        "Aloitussivukentta");
    // The field starts empty. bind() wraps its KeyDown handler as Key or MemberKey, depending on
    // the handler's signature.
    table.push_back({.no = 144 + i, .name = "Aloitussivukentta", .index = i, .kind = Kind::TextField,
        .parent = "PagePanel1", .page = m.page, .place = QRect(200, 289, 56, 20), .text = "",
        .tabIndex = m.startFieldTab,
        .bindings = {ON(LostFocus, Aloitussivukentta_LostFocus), ON(Open, Aloitussivukentta_Open),
            ON(KeyDown, Aloitussivukentta_KeyDown)}});
}

// The "Maximum Page Size" box of a model page: group box, margin diagram and
// the four fields of sets margi, karhe, korke and leve.
void addSizeBox(std::vector<ControlRow>& table, int no, int page, const char* groupBox, const char* diagram, int tab)
{
    // i is the member index of the four fields on this page. The numbers are the box at no, the
    // diagram at no + 1, and the fields at no + 2 to no + 5; page 5 passes 149, so leve becomes
    // 154.
    const int i = page - 1;
    table.push_back(box(no, groupBox, page, QRect(27, 445, 200, 200), &kieliversiot::kSuurinSivukoko, tab));
    // The diagram is a child of the group box, so (60, 461) becomes (33, 16) within the box at
    // (27, 445); its tab index is 0, ahead of the fields.
    table.push_back({.no = no + 1, .name = diagram, .kind = Kind::Canvas, .parent = groupBox, .page = page,
        .place = QRect(60, 461, 153, 170), .picture = &ArkkiMarginaalit, .tabIndex = 0});
    // tabIndex = offset - 1 gives the four fields tab indexes 1 to 4, in the order margi, karhe,
    // korke, leve.
    auto field = [&](int offset, const char* set, int top, const char* text, TextConstant spoken,
                     std::vector<Binding> bindings) {
        table.push_back({.no = no + offset, .name = set, .index = i, .kind = Kind::TextField, .parent = groupBox,
            .page = page, .place = QRect(37, top, 48, 22), .text = text, .align = AlignRight, .tabIndex = offset - 1,
            .bindings = std::move(bindings), .spoken = spoken});
    };
    // Only margi starts with "0", and only margi and karhe get KeyDown bindings; korke and leve
    // have none.
    field(2, "margi", 475, "0", &kNimiMargi,
        {ON(Open, margi_Open), ON(LostFocus, margi_LostFocus), ON(GotFocus, margi_GotFocus),
            ON(TextChange, margi_TextChange), ON(KeyDown, margi_KeyDown)});
    field(3, "karhe", 513, "", &kNimiKarhe,
        {ON(Open, karhe_Open), ON(KeyDown, karhe_KeyDown), ON(LostFocus, karhe_LostFocus),
            ON(GotFocus, karhe_GotFocus), ON(TextChange, karhe_TextChange)});
    field(4, "korke", 567, "", &kNimiKorke,
        {ON(Open, korke_Open), ON(LostFocus, korke_LostFocus), ON(GotFocus, korke_GotFocus),
            ON(TextChange, korke_TextChange)});
    field(5, "leve", 615, "", &kNimiLeve,
        {ON(Open, leve_Open), ON(LostFocus, leve_LostFocus), ON(GotFocus, leve_GotFocus),
            ON(TextChange, leve_TextChange)});
}

// One page-number label: row number, name, shown digits and window position.
struct LabelPlace {
    int no;
    const char* name;
    const char* text;
    int left;
    int top;
};

// Tab indexes rise by one from firstTab in list order, so the order of the list, not the
// positions, sets focus order within the canvas.
void addPageLabels(std::vector<ControlRow>& table, const char* canvas, int page, std::initializer_list<LabelPlace> labels,
    int firstTab)
{
    int tab = firstTab;
    for (const LabelPlace& l : labels)
        table.push_back(pageLabel(l.no, l.name, l.text, canvas, page, l.left, l.top, tab++));
}

// ---- The table --------------------------------------------------------------

std::vector<ControlRow> makeLayout()
{
    std::vector<ControlRow> s;
    // 199 is exactly the number of rows pushed below, so the vector never grows.
    s.reserve(199);

    // Top strip and page panel.
    auto separator = [&](int no, const char* name, QRect place, bool visible, int tab) {
        s.push_back({.no = no, .name = name, .kind = Kind::Separator, .place = place, .visible = visible,
            .tabIndex = tab});
    };
    // Separators are direct children of the content widget; Separator3 is made hidden.
    separator(1, "Separator4", QRect(478, 11, 7, 67), true, 0);
    separator(2, "Separator3", QRect(-19, 11, 7, 67), false, 1);
    separator(3, "Separator2", QRect(302, 11, 7, 67), true, 2);
    // Every panel child subtracts (21, 90). make() sizes all five panel pages to 613 by 572, so a
    // page's coordinates equal the panel's.
    s.push_back({.no = 4, .name = "PagePanel1", .kind = Kind::PagePanel, .place = QRect(21, 90, 613, 572),
        .tabIndex = 3, .bindings = {ON(Open, PagePanel1_Open), ON(Change, PagePanel1_Change)}});
    auto stripLabel = [&](int no, const char* name, QRect place, TextConstant caption, bool bold, int align,
                          bool visible, int tab, const char* labels) {
        s.push_back({.no = no, .name = name, .kind = Kind::Label, .place = place, .visible = visible,
            .caption = caption, .bold = bold, .align = align, .tabIndex = tab, .labels = labels});
    };
    // This caption is the buddy of the composition pop-up, number 181.
    stripLabel(180, "StaticText17", QRect(488, 11, 136, 16), &kieliversiot::kTekstiValitseTabeistaSivurakenne, true,
        AlignCenter, true, 4, "sivurakennepopup");
    s.push_back({.no = 181, .name = "sivurakennepopup", .kind = Kind::PopupMenu, .place = QRect(497, 35, 113, 20),
        .rows = compositions, .selected = 0, .tabIndex = 5,
        .bindings = {ON(GotFocus, sivurakennepopup_GotFocus), ON(Change, sivurakennepopup_Change)}});
    // Hidden from the start; its rows are the ten standard sheet names.
    s.push_back({.no = 182, .name = "puArkkikoot", .kind = Kind::PopupMenu, .place = QRect(379, -93, 70, 20),
        .visible = false, .rows = standardSheetNames, .selected = 0, .tabIndex = 6,
        .bindings = {ON(GotFocus, puArkkikoot_GotFocus), ON(Open, puArkkikoot_Open),
            ON(Change, puArkkikoot_Change)}});
    // "Sheet size" heads the series and the size pop-ups; it names the size.
    stripLabel(183, "StaticText23", QRect(313, 11, 154, 16), &kieliversiot::kArkinkokoValikko, true, AlignCenter,
        true, 7, "puJarjKoko");
    stripLabel(184, "StaticText24", QRect(22, 11, 281, 16), &kieliversiot::kArkinMarginaalit, true, AlignCenter,
        true, 8, nullptr);
    // Each margin field starts at "0", with the input mask "9999.9999" passed to setMask.
    auto marginField = [&](int no, const char* name, QRect place, int tab, std::vector<Binding> bindings) {
        s.push_back({.no = no, .name = name, .kind = Kind::TextField, .place = place, .text = "0",
            .mask = "9999.9999", .tabIndex = tab, .bindings = std::move(bindings)});
    };
    marginField(185, "arkinmargiTop", QRect(249, 39, 40, 18), 9,
        {ON(LostFocus, arkinmargiTop_LostFocus), ON(GotFocus, arkinmargiTop_GotFocus),
            ON(KeyDown, arkinmargiTop_KeyDown), ON(TextChange, arkinmargiTop_TextChange)});
    marginField(186, "arkinmargiBot", QRect(249, 59, 40, 18), 10,
        {ON(KeyDown, arkinmargiBot_KeyDown), ON(LostFocus, arkinmargiBot_LostFocus),
            ON(GotFocus, arkinmargiBot_GotFocus), ON(TextChange, arkinmargiBot_TextChange)});
    marginField(187, "arkinmargiLe", QRect(130, 37, 40, 18), 11,
        {ON(KeyDown, arkinmargiLe_KeyDown), ON(LostFocus, arkinmargiLe_LostFocus),
            ON(GotFocus, arkinmargiLe_GotFocus), ON(TextChange, arkinmargiLe_TextChange)});
    marginField(188, "arkinmargiRi", QRect(130, 57, 40, 18), 12,
        {ON(KeyDown, arkinmargiRi_KeyDown), ON(LostFocus, arkinmargiRi_LostFocus),
            ON(GotFocus, arkinmargiRi_GotFocus), ON(TextChange, arkinmargiRi_TextChange)});
    // These four right-aligned captions label the margin fields, so screen readers name each field
    // by its caption.
    stripLabel(189, "StaticText25", QRect(172, 40, 65, 15), &kieliversiot::kArkinYlareuna, false, AlignRight, true, 13,
        "arkinmargiTop");
    stripLabel(190, "StaticText26", QRect(173, 61, 65, 15), &kieliversiot::kArkinAlareuna, false, AlignRight, true, 14,
        "arkinmargiBot");
    stripLabel(191, "StaticText27", QRect(0, 39, 125, 15), &kieliversiot::kArkinPitkaVasen, false, AlignRight, true,
        15, "arkinmargiLe");
    stripLabel(192, "StaticText28", QRect(0, 59, 125, 15), &kieliversiot::kArkinPitkaOikea, false, AlignRight, true,
        16, "arkinmargiRi");
    // Hidden from the start, like its caption StaticText33 at number 194.
    s.push_back({.no = 193, .name = "pumittayksikot", .kind = Kind::PopupMenu, .place = QRect(379, -60, 60, 20),
        .visible = false, .rows = units, .selected = 0, .tabIndex = 17,
        .bindings = {ON(GotFocus, pumittayksikot_GotFocus), ON(Change, pumittayksikot_Change)}});
    stripLabel(194, "StaticText33", QRect(329, -71, 40, 16), &kieliversiot::kmitat, true, AlignDefault, false, 18,
        "pumittayksikot");
    separator(195, "Separator1", QRect(21, 81, 600, 4), true, 19);
    // Hidden list; Font::List makes its text 12 pixels rather than 10, and create() passes 5 to
    // the ListBox constructor.
    s.push_back({.no = 196, .name = "arkkimittataulu", .kind = Kind::ListBox, .place = QRect(-11, 66, 30, 20),
        .visible = false, .font = Font::List, .tabIndex = 20});
    // Starts with no row selected. It needs a spoken name because StaticText23 labels puJarjKoko
    // instead.
    s.push_back({.no = 197, .name = "puJarjestelma", .kind = Kind::PopupMenu, .place = QRect(397, 35, 70, 20),
        .rows = series, .selected = -1, .font = Font::SmallSystem, .tabIndex = 21,
        .bindings = {ON(GotFocus, puJarjestelma_GotFocus), ON(Open, puJarjestelma_Open),
            ON(Change, puJarjestelma_Change)},
        .spoken = &kNimiJarjestelma});
    // No rows function, so this pop-up is empty after creation and has no selection.
    s.push_back({.no = 198, .name = "puJarjKoko", .kind = Kind::PopupMenu, .place = QRect(397, 58, 70, 20),
        .selected = -1, .font = Font::SmallSystem, .tabIndex = 22,
        .bindings = {ON(GotFocus, puJarjKoko_GotFocus), ON(Open, puJarjKoko_Open),
            ON(Change, puJarjKoko_Change)}});
    // The only bevel button; its caption is the one text this row sets.
    s.push_back({.no = 199, .name = "BevelButton1", .kind = Kind::BevelButton, .place = QRect(321, 35, 66, 18),
        .caption = &kieliversiot::kPainikeNayta, .tabIndex = 23,
        .bindings = {ON(Action, BevelButton1_Action)}});

    // Model page controls: instruction, binding, page count, sheet, starting page.
    addModelPage(s, {1, 107, "StaticText18", 6, 14, "GroupBox1", 3, "SidontaPerakkain_4", ON(Action, SidontaPerakkain_4_Action),
                        "SidontaSisakkain_4", ON(Action, SidontaSisakkain_4_Action), 572, 17, "StaticText3", 4, 12, "sivumaara4",
                        ON(Change, sivumaara4_Change), 1, 4, 50, 18, "StaticText4", 5, 13, "arkki4", ON(Change, arkki4_Change), 2, 13,
                        14});
    addModelPage(s, {2, 108, "StaticText19", 7, 35, "GroupBox2", 6, "Sidontaperakkain_8", ON(Action, Sidontaperakkain_8_Action),
                        "Sidontasisakkain_8", ON(Action, Sidontasisakkain_8_Action), 574, 33, "StaticText7", 4, 31, "sivumaara8",
                        ON(Change, sivumaara8_Change), 2, 8, 40, 34, "StaticText8", 5, 32, "arkki8", ON(Change, arkki8_Change), 3, 17,
                        18});
    addModelPage(s, {3, 109, "StaticText20", 7, 50, "GroupBox3", 2, "Sidontaperakkain_8l",
                        ON(Action, Sidontaperakkain_8l_Action), "Sidontasisakkain_8l", ON(Action, Sidontasisakkain_8l_Action), 573, 55,
                        "StaticText11", 5, 53, "sivumaara8l", ON(Change, sivumaara8l_Change), 3, 8, 40, 56, "StaticText12", 6,
                        54, "arkki8l", ON(Change, arkki8l_Change), 4, 14, 15});
    addModelPage(s, {4, 110, "StaticText21", 7, 100, "GroupBox5", 2, "Sidontaperakkain_12",
                        ON(Action, Sidontaperakkain_12_Action), "Sidontasisakkain_12", ON(Action, Sidontasisakkain_12_Action), 575, 105,
                        "StaticText31", 5, 103, "Sivumaara12", ON(Change, Sivumaara12_Change), 3, 12, 40, 106, "StaticText32", 6,
                        104, "Arkki12", ON(Change, Arkki12_Change), 4, 14, 15});
    // The 16-page list starts with all 40 rows, as the half-sheet display
    // leaves it, so that every remembered row exists from the start.
    addModelPage(s, {5, 111, "StaticText22", 9, 93, "GroupBox4", 4, "Sidontaperakkain_16",
                        ON(Action, Sidontaperakkain_16_Action), "Sidontasisakkain_16", ON(Action, Sidontasisakkain_16_Action), 574, 98,
                        "StaticText15", 7, 96, "sivumaara16", ON(Change, sivumaara16_Change), 5, 16, 40, 99, "StaticText16", 8,
                        97, "arkki16", ON(Change, arkki16_Change), 6, 21, 22});

    // "Maximum Page Size" boxes.
    addSizeBox(s, 149, 5, "GroupBox6", "Canvas11", 23);
    // Size boxes of pages 1 to 4: numbers 155 to 178, six per box.
    addSizeBox(s, 155, 1, "GroupBox10", "Canvas1", 15);
    addSizeBox(s, 161, 2, "GroupBox9", "Canvas4", 19);
    addSizeBox(s, 167, 3, "GroupBox8", "Canvas7", 16);
    addSizeBox(s, 173, 4, "GroupBox7", "Canvas10", 16);

    // Page 1: the 4-page sheet, both sides on one canvas.
    s.push_back(canvas(5, "Canvas2", 1, QRect(299, 250, 330, 257), &KaksisivuinenyhdessaUusi, 0));
    // PuoliA index 0 is page 1's A side; its tab 0 and PuoliB's tab 1 put the A side first on
    // Canvas2.
    s.push_back(sideLabel(6, "PuoliA", 0, "Canvas2", 1, QRect(322, 466, 124, 40), 0));
    s.push_back(sideLabel(7, "PuoliB", 0, "Canvas2", 1, QRect(490, 466, 124, 40), 1));
    addPageLabels(s, "Canvas2", 1,
        {{8, "Sivu1_4", "1", 322, 401}, {9, "Sivu4_4", "4", 322, 311}, {10, "Sivu2_4", "2", 559, 401},
            {11, "Sivu3_4", "3", 559, 311}},
        2);

    // Page 2: the 8-page sheet, one canvas per side, and the extra half sheet.
    s.push_back(canvas(19, "Canvas5", 2, QRect(298, 198, 175, 250), &ark8A75Uusi, 0));
    s.push_back(sideLabel(20, "PuoliA", 1, "Canvas5", 2, QRect(318, 402, 129, 40), 0));
    addPageLabels(s, "Canvas5", 2,
        {{21, "Sivu1_8", "1", 399, 369}, {22, "Sivu4_8", "4", 399, 222}, {23, "Sivu5_8", "5", 331, 222},
            {24, "Sivu8_8", "8", 331, 369}},
        1);
    s.push_back(canvas(25, "Canvas6", 2, QRect(459, 198, 175, 250), &ark8B75Uusi, 1));
    s.push_back(sideLabel(26, "PuoliB", 1, "Canvas6", 2, QRect(477, 402, 137, 40), 0));
    addPageLabels(s, "Canvas6", 2,
        {{27, "Sivu2_8", "2", 492, 369}, {28, "Sivu3_8", "3", 492, 222}, {29, "Sivu7_8", "7", 559, 369},
            {30, "Sivu6_8", "6", 559, 222}},
        1);
    // Starts unchecked, since value keeps its default of false.
    s.push_back({.no = 124, .name = "CBextraPuoliarkki_8", .kind = Kind::CheckBox, .parent = "PagePanel1", .page = 2,
        .place = QRect(429, 445, 195, 22), .caption = &kieliversiot::kExtraPuoliarkki, .bold = true, .tabIndex = 14,
        .bindings = {ON(Action, CBextraPuoliarkki_8_Action)}});
    // Hidden, and its page labels (126 to 129) with it, since they are its children.
    s.push_back(canvas(125, "Canvas14", 2, QRect(418, 464, 214, 171), &puoli4sivuinenUusi, 15, false));
    addPageLabels(s, "Canvas14", 2,
        {{126, "LisaArkkiSivu8_1", "1", 431, 572}, {127, "LisaArkkiSivu8_2", "2", 587, 571},
            {128, "LisaArkkiSivu8_3", "3", 587, 504}, {129, "LisaArkkiSivu8_4", "4", 431, 505}},
        0);
    // A hidden box without a title; its two radio buttons share one name, are told apart by index
    // 0 and 1, and go to the same handler.
    s.push_back(box(130, "GroupBox12", 2, QRect(304, 476, 110, 70), nullptr, 16, false));
    // The member index is read in bind() after setIndex, so if the handler takes an int it
    // receives 0 for this button and 1 for the next.
    s.push_back(radio(131, "RBpuoliarkinpaikka_8", 0, "GroupBox12", 2, QRect(320, 486, 90, 20),
        &kieliversiot::kKansiArkki, true, 0, ON(Action, RBpuoliarkinpaikka_8_Action)));
    s.push_back(radio(132, "RBpuoliarkinpaikka_8", 1, "GroupBox12", 2, QRect(320, 511, 90, 28),
        &kieliversiot::kInsideSheet, false, 1, ON(Action, RBpuoliarkinpaikka_8_Action)));

    // Page 3: the 8-page strip, one narrow canvas per side.
    s.push_back(canvas(38, "Canvas8", 3, QRect(332, 233, 132, 350), &Kark8lA75Uusi, 0));
    // Page 3 uses member index 2 for PuoliA and PuoliB, which keeps each set's index equal to page
    // - 1.
    s.push_back(sideLabel(39, "PuoliA", 2, "Canvas8", 3, QRect(344, 528, 109, 40), 0));
    addPageLabels(s, "Canvas8", 3,
        {{40, "Sivu1_8l", "1", 350, 477}, {41, "Sivu4_8l", "4", 350, 276}, {42, "Sivu5_8l", "5", 350, 344},
            {43, "Sivu8_8l", "8", 350, 410}},
        1);
    s.push_back(canvas(44, "Canvas9", 3, QRect(470, 233, 129, 350), &Kark8lB75Uusi, 1));
    s.push_back(sideLabel(45, "PuoliB", 2, "Canvas9", 3, QRect(479, 528, 109, 40), 0));
    addPageLabels(s, "Canvas9", 3,
        {{46, "Sivu2_8l", "2", 540, 477}, {47, "Sivu3_8l", "3", 540, 276}, {48, "Sivu7_8l", "7", 540, 410},
            {49, "Sivu6_8l", "6", 540, 344}},
        1);

    // Page 4: the 12-page sheet.
    s.push_back(canvas(77, "Canvas15", 4, QRect(296, 230, 175, 350), &ark12A75Uusi, 0));
    addPageLabels(s, "Canvas15", 4,
        {{78, "Sivu12_12", "12", 330, 311}, {79, "Sivu1_12", "1", 396, 311}, {80, "Sivu4_12", "4", 396, 344},
            {81, "Sivu5_12", "5", 396, 488}, {82, "Sivu9_12", "9", 330, 344}, {83, "Sivu8_12", "8", 330, 488}},
        0);
    // A side label can come after the page labels in tab order: tab 6 follows the page labels' 0
    // to 5 on Canvas15.
    s.push_back(sideLabel(84, "PuoliA", 3, "Canvas15", 4, QRect(317, 520, 133, 40), 6));
    s.push_back(canvas(85, "Canvas16", 4, QRect(457, 230, 175, 350), &ark12B75Uusi, 1));
    addPageLabels(s, "Canvas16", 4,
        {{86, "Sivu2_12", "2", 490, 311}, {87, "Sivu3_12", "3", 490, 344}, {88, "Sivu6_12", "6", 490, 488},
            {89, "Sivu7_12", "7", 558, 488}, {90, "Sivu10_12", "10", 558, 344}, {91, "Sivu11_12", "11", 558, 311}},
        0);
    s.push_back(sideLabel(92, "PuoliB", 3, "Canvas16", 4, QRect(478, 520, 131, 40), 6));

    // Page 5: the 16-page sheet (Low page lip places), folding mode, extra half sheet.
    s.push_back(canvas(57, "Canvas12", 5, QRect(318, 215, 150, 240), &Kark16A50Uusi, 0));
    s.push_back(sideLabel(58, "PuoliA", 4, "Canvas12", 5, QRect(335, 411, 110, 40), 0));
    addPageLabels(s, "Canvas12", 5,
        {{59, "Sivu1_16", "1", 324, 374}, {60, "Sivu16_16", "16", 324, 330}, {61, "Sivu13_16", "13", 324, 285},
            {62, "Sivu4_16", "4", 324, 241}, {63, "Sivu8_16", "8", 419, 374}, {64, "Sivu9_16", "9", 419, 330},
            {65, "Sivu12_16", "12", 419, 285}, {66, "Sivu5_16", "5", 419, 241}},
        1);
    s.push_back(canvas(67, "Canvas13", 5, QRect(470, 215, 150, 240), &Kark16B50Uusi, 1));
    s.push_back(sideLabel(68, "PuoliB", 4, "Canvas13", 5, QRect(486, 411, 110, 40), 0));
    addPageLabels(s, "Canvas13", 5,
        {{69, "Sivu2_16", "2", 570, 374}, {70, "Sivu7_16", "7", 476, 374}, {71, "Sivu15_16", "15", 570, 330},
            {72, "Sivu14_16", "14", 570, 285}, {73, "Sivu11_16", "11", 476, 285}, {74, "Sivu10_16", "10", 476, 330},
            {75, "Sivu3_16", "3", 570, 241}, {76, "Sivu6_16", "6", 476, 241}},
        1);
    // The folding-model box is visible; its two radio buttons share the name RBjarjestys, with
    // indexes 0 and 1.
    s.push_back(box(112, "GroupBox11", 5, QRect(28, 353, 269, 77), &kieliversiot::kSidontamallit, 16));
    s.push_back(radio(113, "RBjarjestys", 0, "GroupBox11", 5, QRect(40, 371, 246, 26), &kieliversiot::kSidontamalliA,
        true, 0, ON(Action, RBjarjestys_Action)));
    s.push_back(radio(114, "RBjarjestys", 1, "GroupBox11", 5, QRect(40, 397, 246, 26), &kieliversiot::kSidontamalliB,
        false, 1, ON(Action, RBjarjestys_Action)));
    // Hidden with its eight page labels, 116 to 123.
    s.push_back(canvas(115, "Canvas3", 5, QRect(424, 492, 205, 151), &puoli8liuskaUusi, 17, false));
    addPageLabels(s, "Canvas3", 5,
        {{116, "LisaArkkiSivu16_1", "1", 574, 607}, {117, "LisaArkkiSivu16_2", "2", 574, 504},
            {118, "LisaArkkiSivu16_3", "3", 441, 504}, {119, "LisaArkkiSivu16_4", "4", 441, 607},
            {120, "LisaArkkiSivu16_5", "5", 485, 607}, {121, "LisaArkkiSivu16_6", "6", 485, 504},
            {122, "LisaArkkiSivu16_7", "7", 530, 504}, {123, "LisaArkkiSivu16_8", "8", 530, 607}},
        0);
    // Two hidden captionless boxes follow, each holding a pair of radio buttons told apart by
    // index.
    s.push_back(box(133, "GroupBox13", 5, QRect(269, 579, 143, 63), nullptr, 19, false));
    s.push_back(radio(134, "RBextraMuoto", 0, "GroupBox13", 5, QRect(285, 586, 120, 18),
        &kieliversiot::kWork_and_turn, true, 0, ON(Action, RBextraMuoto_Action)));
    s.push_back(radio(135, "RBextraMuoto", 1, "GroupBox13", 5, QRect(285, 616, 120, 18),
        &kieliversiot::kWork_and_tumble, false, 1, ON(Action, RBextraMuoto_Action)));
    s.push_back(box(136, "GroupBox14", 5, QRect(269, 492, 143, 70), nullptr, 20, false));
    s.push_back(radio(137, "RBpuoliarkinpaikka_16", 0, "GroupBox14", 5, QRect(285, 502, 90, 20),
        &kieliversiot::kKansiArkki, true, 0, ON(Action, RBpuoliarkinpaikka_16_Action)));
    s.push_back(radio(138, "RBpuoliarkinpaikka_16", 1, "GroupBox14", 5, QRect(285, 527, 90, 28),
        &kieliversiot::kInsideSheet, false, 1, ON(Action, RBpuoliarkinpaikka_16_Action)));
    // Number 179 places it just before the top strip's rows in creation order.
    s.push_back({.no = 179, .name = "CBextraPuoliarkki_16", .kind = Kind::CheckBox, .parent = "PagePanel1",
        .page = 5, .place = QRect(434, 467, 195, 22), .caption = &kieliversiot::kExtraPuoliarkki, .bold = true,
        .tabIndex = 24, .bindings = {ON(Action, CBextraPuoliarkki_16_Action)}});

    // std::sort is not stable, which does no harm here, since no two rows share a number. Sorting
    // puts every container before the rows that name it as parent.
    std::sort(s.begin(), s.end(), [](const ControlRow& a, const ControlRow& b) { return a.no < b.no; });
    return s;
}

// Built once on first use; the initialization of a function-local static is thread-safe in C++11
// and later.
const std::vector<ControlRow>& layout()
{
    static const std::vector<ControlRow> table = makeLayout();
    return table;
}

// Pixel sizes rather than point sizes, so the text keeps its proportion to
// the layout's pixel geometry at every screen resolution: the layout's size 10
// was 10 pixels where it was drawn up. DejaVu Sans is the font the program's
// packages install, so every caption fits its control on every machine.
QFont controlFont(Font font, bool bold)
{
    // The family is set by name; if it is missing, Qt's font matching picks a substitute.
    QFont f(QStringLiteral("DejaVu Sans"));
    // SmallSystem and System both give 10 pixels; only the custom-size list gets 12.
    f.setPixelSize(font == Font::List ? 12 : 10);
    f.setBold(bold);
    return f;
}

// Vertical alignment is top for multiline labels and centre otherwise; a side label is thus
// centred horizontally and drawn from the top.
Qt::Alignment alignment(const ControlRow& s)
{
    const Qt::Alignment vertical = s.multiline ? Qt::AlignTop : Qt::AlignVCenter;
    switch (s.align) {
    case AlignCenter: return Qt::AlignHCenter | vertical;
    case AlignRight: return Qt::AlignRight | vertical;
    default: return Qt::AlignLeft | vertical;
    }
}

} // namespace

// Builds the window's controls from the layout table, in creation order.
class Window1Builder {
public:
    // Holds a reference to the window; build() fills its control lists, and the builder must not
    // outlive it.
    explicit Window1Builder(Window1& window)
        : w(window)
    {
    }

    // The order matters. All controls must exist before orderFocus, which reads the containers and
    // tab entries, and before nameControls, whose labels can point at later rows (StaticText17,
    // number 180, labels number 181).
    void build()
    {
        w.m_controls.reserve(layout().size());
        for (const ControlRow& row : layout())
            make(row);
        orderFocus();
        nameControls();
    }

private:
    // A place where controls are put, with the window offset that make() subtracts from a child's
    // place.
    struct Container {
        QWidget* widget;
        QPoint place; // window coordinates of its top left corner
    };

    // Without a parent, a control goes on the content widget at origin (0, 0). A child of the
    // panel goes onto page row.page - 1 but keeps the panel's offset, since each page fills the
    // panel from (0, 0).
    Container containerOf(const ControlRow& row) const
    {
        if (!row.parent)
            return {w.m_content, QPoint(0, 0)};
        const Container& c = containers.at(row.parent);
        if (auto* panel = dynamic_cast<PagePanel*>(c.widget))
            return {panel->page(row.page - 1), c.place};
        return c;
    }

    // Builds one row: create the control, set its texts, font and geometry, register it as a
    // container if it is one, file it under its name, record its tab entry, then attach its
    // handlers.
    void make(const ControlRow& row)
    {
        const Container parent = containerOf(row);
        Control* control = create(row, parent.widget);
        QWidget* widget = control->asWidget();
        widget->setObjectName(QLatin1String(row.name));
        control->setIndex(row.index);

        // Captions, texts, pictures and rows first, then the layout values.
        const QString caption = row.caption ? row.caption(QString()) : QString();
        switch (row.kind) {
        case Kind::Label: {
            auto* label = static_cast<Label*>(control);
            // A caption, when there is one, wins over the stored text.
            label->setText(row.caption ? caption : QLatin1String(row.text));
            label->setWordWrap(row.multiline);
            label->setAlignment(alignment(row));
            break;
        }
        case Kind::TextField: {
            auto* field = static_cast<TextField*>(control);
            field->setText(QLatin1String(row.text));
            field->setAlignment(alignment(row));
            if (row.mask)
                field->setMask(QLatin1String(row.mask));
            break;
        }
        case Kind::PopupMenu: {
            auto* popup = static_cast<PopupMenu*>(control);
            // Without a rows function the pop-up keeps no rows, and setListIndex still receives
            // row.selected.
            if (row.rows)
                popup->addRows(row.rows());
            popup->setListIndex(row.selected);
            break;
        }
        case Kind::GroupBox: static_cast<GroupBox*>(control)->setTitle(caption); break;
        case Kind::RadioButton: {
            auto* radio = static_cast<RadioButton*>(control);
            radio->setText(caption);
            radio->setValue(row.value);
            break;
        }
        case Kind::CheckBox: {
            auto* check = static_cast<CheckBox*>(control);
            check->setText(caption);
            check->setValue(row.value);
            break;
        }
        case Kind::BevelButton: static_cast<BevelButton*>(control)->setText(caption); break;
        case Kind::Canvas: static_cast<Canvas*>(control)->setBackdrop(row.picture ? row.picture() : nullptr); break;
        case Kind::PagePanel: {
            auto* panel = static_cast<PagePanel*>(control);
            // Every page fills the panel, so panel children need only the panel's own offset.
            for (int p = 0; p < panel->panelCount(); ++p)
                panel->page(p)->setGeometry(0, 0, row.place.width(), row.place.height());
            break;
        }
        case Kind::Separator:
        case Kind::ListBox: break;
        }
        // Canvases, separators and the page panel keep their default font.
        if (row.kind != Kind::Canvas && row.kind != Kind::Separator && row.kind != Kind::PagePanel)
            widget->setFont(controlFont(row.font, row.bold));
        widget->setGeometry(row.place.translated(-parent.place));
        // Visibility is only ever switched off here; a hidden container hides its children too.
        if (!row.visible)
            widget->setVisible(false);

        // Only these three kinds can be parents. Rows of other kinds that name a parent must name
        // one of these, or containers.at throws.
        if (row.kind == Kind::PagePanel || row.kind == Kind::GroupBox || row.kind == Kind::Canvas)
            containers.emplace(row.name, Container{widget, row.place.topLeft()});
        w.m_controls.push_back(control);
        if (row.index < 0) {
            w.m_singles.emplace(row.name, control);
        } else {
            auto& members = w.m_sets[row.name];
            if (int(members.size()) <= row.index)
                members.resize(row.index + 1, nullptr);
            members[row.index] = control;
        }
        // The page is recorded so that appendChildren can sort a panel's controls page by page.
        tabIndexes.push_back({control, row.tabIndex, row.page});

        for (const Binding& b : row.bindings)
            bind(control, b);
    }

    // The panel always gets five pages, matching pages 1 to 5 of the rows. The final nullptr can
    // be reached only by a kind value outside the enum.
    static Control* create(const ControlRow& row, QWidget* parent)
    {
        switch (row.kind) {
        case Kind::Separator: return new Separator(parent);
        case Kind::PagePanel: return new PagePanel(5, parent);
        case Kind::Canvas: return new Canvas(parent);
        case Kind::Label: return new Label(parent);
        case Kind::PopupMenu: return new PopupMenu(parent);
        case Kind::GroupBox: return new GroupBox(parent);
        case Kind::RadioButton: return new RadioButton(parent);
        case Kind::CheckBox: return new CheckBox(parent);
        case Kind::TextField: return new TextField(parent);
        case Kind::ListBox: return new ListBox(5, parent);
        case Kind::BevelButton: return new BevelButton(parent);
        }
        return nullptr;
    }

    // Wraps a member handler in a closure that calls noteHandler with the binding's name first and
    // then the member on this window; Member and MemberKey handlers also get the control's member
    // index.
    void bind(Control* control, const Binding& b)
    {
        Window1* window = &w;
        // This is the index that make() set with setIndex just before, -1 for single controls.
        const int index = control->index();
        const char* name = b.name;
        // Counted once per binding, whatever its event.
        ++w.m_bindingCount;
        // KeyDown closures return the handler's bool, so they are set through setKeyDownHandler
        // and not through the event table.
        if (b.event == Ev::KeyDown) {
            if (const auto* h = std::get_if<Key>(&b.handler)) {
                const Key handler = *h;
                control->setKeyDownHandler([window, handler, name](const QString& key) {
                    Window1::noteHandler(window, name);
                    return (window->*handler)(key);
                });
            } else {
                const MemberKey handler = std::get<MemberKey>(b.handler);
                control->setKeyDownHandler([window, handler, index, name](const QString& key) {
                    Window1::noteHandler(window, name);
                    return (window->*handler)(index, key);
                });
            }
            return;
        }
        std::function<void()> fn;
        if (const auto* h = std::get_if<Plain>(&b.handler)) {
            const Plain handler = *h;
            fn = [window, handler, name] {
                Window1::noteHandler(window, name);
                (window->*handler)();
            };
        } else {
            const Member handler = std::get<Member>(b.handler);
            fn = [window, handler, index, name] {
                Window1::noteHandler(window, name);
                (window->*handler)(index);
            };
        }
        // Same order as the first six Ev values, so int(b.event) picks the matching ControlEvent.
        static constexpr ControlEvent events[] = {ControlEvent::Open, ControlEvent::Change, ControlEvent::Action,
            ControlEvent::GotFocus, ControlEvent::LostFocus, ControlEvent::TextChange};
        control->setHandler(events[int(b.event)], std::move(fn));
    }

    // Returns nullptr for an unknown name and for an index past the end of its set; -1 searches
    // single controls, any other index searches sets.
    Control* find(const char* name, int index) const
    {
        if (index < 0) {
            const auto it = w.m_singles.find(name);
            return it == w.m_singles.end() ? nullptr : it->second;
        }
        const auto it = w.m_sets.find(name);
        return it == w.m_sets.end() || index >= int(it->second.size()) ? nullptr : it->second[index];
    }

    // A caption beside a field or pop-up is what screen readers call it (its
    // buddy); a control without one gets a name of its own.
    void nameControls() const
    {
        // A caption is paired only when the caption is a Label and its target exists; otherwise it
        // is skipped.
        for (const ControlRow& row : layout()) {
            if (row.labels) {
                auto* caption = dynamic_cast<Label*>(find(row.name, row.index));
                Control* control = find(row.labels, row.index);
                if (caption && control)
                    caption->setBuddy(control->asWidget());
            }
            if (row.spoken) {
                if (Control* control = find(row.name, row.index))
                    nameForScreenReaders(control->asWidget(), row.spoken(QString()));
            }
        }
    }

    // Keyboard focus follows the tab indexes: among the controls of one
    // parent in the order of their tab indexes, a container's controls right
    // after the container.
    void orderFocus()
    {
        // Collects the focus order depth-first from the content widget, then chains it in that
        // order.
        std::vector<QWidget*> order;
        appendChildren(w.m_content, order);
        chainFocus(order);
    }

    void appendChildren(QWidget* container, std::vector<QWidget*>& order) const
    {
        std::vector<const Entry*> children;
        // A panel's children are the controls whose parent is one of its pages, since make() put
        // them there, not on the panel itself.
        for (const Entry& e : tabIndexes) {
            QWidget* parent = e.control->asWidget()->parentWidget();
            if (parent == container || (parent && parent->parentWidget() == container
                                           && dynamic_cast<PagePanel*>(container)))
                children.push_back(&e);
        }
        // Sorted by page, then tab index; the stable sort keeps creation order on ties. Page 1 of
        // the panel thus runs Canvas2 (0), sivumaara4 (1), arkki4 (2), GroupBox1 (3), and so on.
        std::stable_sort(children.begin(), children.end(), [](const Entry* a, const Entry* b) {
            return a->page != b->page ? a->page < b->page : a->tabIndex < b->tabIndex;
        });
        for (const Entry* e : children) {
            order.push_back(e->control->asWidget());
            // A container's own children come right after it, before its next sibling.
            if (isContainer(e->control->asWidget()))
                appendChildren(e->control->asWidget(), order);
        }
    }

    // A linear search over the registered containers; only registered ones are descended into.
    bool isContainer(const QWidget* widget) const
    {
        return std::any_of(containers.begin(), containers.end(),
            [widget](const auto& c) { return c.second.widget == widget; });
    }

    struct Entry {
        Control* control;
        int tabIndex;
        int page;
    };

    Window1& w;
    // The keys view the row names, which point at string literals in the static table, so they
    // stay valid for the builder's life.
    std::unordered_map<std::string_view, Container> containers;
    // One entry per control, in creation order.
    std::vector<Entry> tabIndexes;
};

// Must run before CreateControls, which places every top-level control on m_content.
void Window1::Layout()
{
    setWindowTitle(kieliversiot::kIkkunaPlexiva());
    installMenuBar(this);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    // 640 by 666 covers the top strip and the panel, which ends at y 662.
    m_content->setFixedSize(640, 666);
    m_content->setAutoFillBackground(true);
    QPalette palette = m_content->palette();
    // A fixed light gray; with autoFillBackground set, the content widget paints it behind every
    // control.
    palette.setColor(QPalette::Window, QColor(0xD9, 0xD9, 0xD9));
    m_content->setPalette(palette);
    setCentralWidget(m_content);
    // Not resizable: the window is always as large as its content and menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // With the maximize button removed and the size fixed, the window cannot be resized.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void Window1::CreateControls()
{
    // The builder lives only for this call; the controls it made stay in the window's lists and
    // under their Qt parents.
    Window1Builder(*this).build();
}
