#include "dialogs/ui/window3.h"

#include "dialogs/customsizeedit.h"
#include "geometry/sheetchoice.h"
#include "mainwindow/ui/window1.h"
#include "shell/arkkimitat.h"
#include "shell/customsizes.h"
#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/desktop.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include <QCloseEvent>
#include <array>
#include <cstdint>

// The layout table names only the values that differ from the defaults;
// GCC would warn about every value left to its default.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace {

using customsizeedit::ListRow;

// Each row of the list keeps its size in both units beside the two numbers
// it shows, so a change of unit shows the size as the store would give it,
// and the store row it was listed from (-1 for a row added here), so the
// commit knows where each size of the store went.
constexpr int kMmRole = Qt::UserRole;
constexpr int kInchRole = Qt::UserRole + 1;
constexpr int kOriginRole = Qt::UserRole + 2;

CustomSheetSize sizeOfRow(const ListBox* list, int row)
{
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return {item->text(0), item->data(1, kMmRole).toString(), item->data(2, kMmRole).toString(),
        item->data(1, kInchRole).toString(), item->data(2, kInchRole).toString()};
}

ListRow shownRow(const ListBox* list, int row)
{
    return {list->cell(row, 0), list->cell(row, 1), list->cell(row, 2)};
}

void showRow(ListBox* list, int row, bool inches)
{
    const ListRow shown = customsizeedit::listedRow(sizeOfRow(list, row), inches);
    list->setCell(row, 1, shown.width);
    list->setCell(row, 2, shown.height);
}

// A main window that shows the custom series lists the new sizes and keeps
// the very size chosen in it, wherever the commit moved it (`rowsAfter`);
// with that size gone none is chosen. Either way its sheet and page sizes
// are worked out again.
void relistCustomSeries(Window1* w, const QList<int>& rowsAfter)
{
    PopupMenu* sizes = w->puJarjKoko();
    const int row = int(customsizeedit::rowAfterCommit(rowsAfter, sizes->listIndex()));
    const QStringList names = geometry::sizeNames(arkkimitat::kCustomSeries, App().customSizes().rows());
    sizes->removeAllRows();
    sizes->addRows(names);
    sizes->setEnabled(!names.isEmpty());
    if (row >= 0 && row < sizes->listCount())
        sizes->setListIndex(row); // runs the size's change handler
    else
        w->puJarjKoko_Change();
}

int selectedRow(const ListBox* list)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    return selected.isEmpty() ? -1 : list->indexOfTopLevelItem(selected.first());
}

// The layout: content area 417 x 217, no smaller than 392 x 217. The labels
// reach 6 pixels beyond the left edge and end 12 pixels before the fields.
std::vector<dialoglayout::Row> layoutOf(Window3* w)
{
    using namespace dialoglayout;
    using E = ControlEvent;
    const unsigned leftTop = Left | Top;
    const unsigned leftBottom = Left | Bottom;
    return {
        {.name = "nimi", .kind = Kind::TextField, .place = QRect(66, 14, 333, 22), .anchors = leftTop | Right,
            .tabIndex = 0},
        {.name = "leveys", .kind = Kind::TextField, .place = QRect(66, 53, 91, 22), .tabIndex = 1,
            .mask = "9999.9999", .keyDown = [w](const QString& key) { return w->leveys_KeyDown(key); }},
        {.name = "korkeus", .kind = Kind::TextField, .place = QRect(66, 80, 91, 22), .tabIndex = 2,
            .mask = "9999.9999", .keyDown = [w](const QString& key) { return w->korkeus_KeyDown(key); }},
        {.name = "ListBox1", .kind = Kind::ListBox, .place = QRect(169, 52, 231, 148),
            .anchors = leftTop | Right | Bottom, .tabIndex = 3, .columnPercents = {50, 25, 25}, .numberColumns = {1, 2},
            .on = {{E::Change, [w] { w->ListBox1_Change(); }}}, .spoken = &kieliversiot::kIkkunaOmatArkkikoot},
        {.name = "StaticText1", .kind = Kind::Label, .place = QRect(-6, 52, 60, 20),
            .caption = &kieliversiot::kOmatLeveys, .tabIndex = 4, .alignRight = true, .labels = "leveys"},
        {.name = "StaticText2", .kind = Kind::Label, .place = QRect(-6, 79, 60, 20),
            .caption = &kieliversiot::kOmatKorkeus, .tabIndex = 5, .alignRight = true, .labels = "korkeus"},
        {.name = "StaticText3", .kind = Kind::Label, .place = QRect(-6, 15, 60, 20),
            .caption = &kieliversiot::kOmatNimi, .tabIndex = 6, .alignRight = true, .labels = "nimi"},
        {.name = "PushButton1", .kind = Kind::PushButton, .place = QRect(66, 112, 91, 22),
            .caption = &kieliversiot::kOmatLisaa, .anchors = leftBottom, .tabIndex = 7,
            .on = {{E::Action, [w] { w->PushButton1_Action(); }}}},
        {.name = "PushButton2", .kind = Kind::PushButton, .place = QRect(66, 144, 91, 22),
            .caption = &kieliversiot::kOmatPainikePoista, .anchors = leftBottom, .tabIndex = 8, .enabled = false,
            .on = {{E::Action, [w] { w->PushButton2_Action(); }}}},
        {.name = "PushButton3", .kind = Kind::PushButton, .place = QRect(66, 176, 91, 22),
            .caption = &kieliversiot::kPainikeSulje, .anchors = leftBottom, .tabIndex = 9,
            .on = {{E::Action, [w] { w->PushButton3_Action(); }}}},
    };
}

} // namespace

Window3::Window3()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    m_controls.open();
}

Window3::~Window3()
{
    App().unregisterWindow(this);
}

Window3* Window3::openFor(Window1* host)
{
    for (QWidget* w : App().windows()) {
        if (auto* editor = qobject_cast<Window3*>(w)) {
            bringForward(editor);
            return editor;
        }
    }
    auto* editor = new Window3;
    editor->IsantaIkkuna = host;
    editor->show();
    return editor;
}

void Window3::Layout()
{
    setUpAppWindow(this, kieliversiot::kIkkunaOmatArkkikoot());
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->resize(417, 217);
    m_content->setMinimumSize(392, 217);
    setCentralWidget(m_content);
}

void Window3::CreateControls()
{
    m_controls.build(m_content, layoutOf(this));
    // The content area got its place below the menu bar: the window is as
    // large as the layout was drawn.
    resize(417, 217 + (menuWidget() ? menuWidget()->sizeHint().height() : 0));
}

// ---- Accessors ----------------------------------------------------------------------

TextField* Window3::nimi() const { return m_controls.get<TextField>("nimi"); }
TextField* Window3::leveys() const { return m_controls.get<TextField>("leveys"); }
TextField* Window3::korkeus() const { return m_controls.get<TextField>("korkeus"); }
ListBox* Window3::ListBox1() const { return m_controls.get<ListBox>("ListBox1"); }
Label* Window3::StaticText1() const { return m_controls.get<Label>("StaticText1"); }
Label* Window3::StaticText2() const { return m_controls.get<Label>("StaticText2"); }
Label* Window3::StaticText3() const { return m_controls.get<Label>("StaticText3"); }
PushButton* Window3::PushButton1() const { return m_controls.get<PushButton>("PushButton1"); }
PushButton* Window3::PushButton2() const { return m_controls.get<PushButton>("PushButton2"); }
PushButton* Window3::PushButton3() const { return m_controls.get<PushButton>("PushButton3"); }

// ---- Handlers -------------------------------------------------------------------------

bool Window3::leveys_KeyDown(const QString&)
{
    return false;
}

bool Window3::korkeus_KeyDown(const QString&)
{
    return false;
}

void Window3::appendRow(const CustomSheetSize& size, int origin)
{
    ListBox* list = ListBox1();
    auto* item = new QTreeWidgetItem(list);
    item->setText(0, size.name);
    item->setData(0, kOriginRole, origin);
    for (int column : {1, 2}) {
        item->setTextAlignment(column, Qt::AlignRight | Qt::AlignVCenter);
        item->setData(column, kMmRole, column == 1 ? size.widthMm : size.heightMm);
        item->setData(column, kInchRole, column == 1 ? size.widthIn : size.heightIn);
    }
    showRow(list, list->indexOfTopLevelItem(item), App().mitattuumina);
}

void Window3::fill()
{
    if (m_filled)
        return;
    m_filled = true;
    const QList<CustomSheetSize> rows = App().customSizes().rows();
    for (int row = 0; row < rows.size(); ++row)
        appendRow(rows[row], row);
}

void Window3::Event_Activate()
{
    fill();
}

void Window3::ListBox1_Change()
{
    ListBox* list = ListBox1();
    const int row = selectedRow(list);
    PushButton2()->setEnabled(row >= 0);
    if (row < 0)
        return;
    nimi()->setText(list->cell(row, 0));
    leveys()->setText(list->cell(row, 1));
    korkeus()->setText(list->cell(row, 2));
}

// Add: a row from the fields, the smaller number first. A name that the
// stored sizes or the size menus could not carry is refused with a message.
void Window3::PushButton1_Action()
{
    const ListRow row = customsizeedit::addedRow(nimi()->text(), leveys()->text(), korkeus()->text());
    if (const std::optional<QChar> refused = customsizeedit::refusedCharacter(row.name)) {
        desktop().message(this, customsizeedit::refusedCharacterMessage(*refused));
        return;
    }
    fill();
    appendRow(customsizeedit::committedSize(row, App().mitattuumina), -1);
}

void Window3::PushButton2_Action()
{
    ListBox* list = ListBox1();
    const int row = selectedRow(list);
    if (row < 0)
        return;
    // Nothing selected and no current row first: a row clicked last would
    // hand both on to the next row, which would then show in the fields.
    list->clearSelection();
    list->setCurrentItem(nullptr);
    delete list->takeTopLevelItem(row);
    PushButton2()->setEnabled(false);
}

void Window3::PushButton3_Action()
{
    close();
}

void Window3::yksikkoVaihtui()
{
    const bool inches = App().mitattuumina;
    listInUnit();
    for (TextField* field : {leveys(), korkeus()})
        field->setText(customsizeedit::fieldInUnit(field->text(), inches));
}

void Window3::listInUnit()
{
    ListBox* list = ListBox1();
    for (int row = 0; row < list->rowCount(); ++row)
        showRow(list, row, App().mitattuumina);
}

// The list becomes the custom sizes of every main window; the host's size
// menu keeps the size chosen in it by its name; the main windows that show
// the custom series keep the very size chosen in them; the browsers that
// show the custom sizes in their table show the new ones. No window's sheet
// and no stored sheet choice changes, but where the chosen custom size was
// removed (none is chosen then) or moved in the list (its new row).
void Window3::ListBox1_Close()
{
    // An editor closed before it was ever shown or activated still holds the
    // sizes it was opened on, not an empty list.
    fill();
    listInUnit();
    Window1* host = IsantaIkkuna.data();
    const QString chosen = host ? host->puArkkikoot()->text() : QString();

    const ListBox* list = ListBox1();
    QList<int> origins;
    for (int row = 0; row < list->rowCount(); ++row)
        origins.append(list->topLevelItem(row)->data(0, kOriginRole).toInt());
    const QList<int> rowsAfter
        = customsizeedit::rowsAfterCommit(origins, int(App().customSizes().rows().size()));
    // The sheet choice that every main window places at its next
    // activation. Relisting a window runs its size handler, which stores that
    // window's row; the choice is put back after, following its size.
    std::array<std::int64_t, 2> stored = App().arkinkokoindeksi;
    if (stored[0] == arkkimitat::kCustomSeries)
        stored[1] = customsizeedit::rowAfterCommit(rowsAfter, stored[1]);

    App().omatArkkiMitatTyhjenna();
    for (int row = 0; row < list->rowCount(); ++row) {
        const bool inches = App().mitattuumina;
        const CustomSheetSize size = customsizeedit::committedSize(shownRow(list, row), inches);
        App().omatArkkimitatLisaaTietue(size.widthMm, size.heightMm, size.name, size.widthIn, size.heightIn);
    }

    if (host) {
        host->lisaaomatmitatvalikkoon();
        PopupMenu* menu = host->puArkkikoot();
        menu->setListIndex(chosen.isEmpty() ? -1 : menu->findText(chosen));
    }

    for (Window1* w : App().mainWindows()) {
        if (w->puJarjestelma()->listIndex() == arkkimitat::kCustomSeries)
            relistCustomSeries(w, rowsAfter);
    }
    App().arkinkokoindeksi = stored;

    for (QWidget* w : App().windows()) {
        auto* browser = qobject_cast<arkkikokoikkuna*>(w);
        if (!browser)
            continue;
        const PagePanel* panel = browser->PagePanel1();
        const PopupMenu* series = browser->puJarjestelma();
        if (panel && series && panel->value() == 1 && series->listIndex() == arkkimitat::kCustomSeries)
            browser->taytaTaulukko(arkkimitat::kCustomSeries);
    }
}

// ---- Menu and window events ---------------------------------------------------------------

void Window3::AddMenuHandlers()
{
    menucommands::AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool Window3::_FileClose_Action()
{
    close();
    return false;
}

void Window3::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    fill();
}

void Window3::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

void Window3::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (!m_committed) {
        m_committed = true;
        ListBox1_Close();
    }
    App().unregisterWindow(this);
}
