#include "dialogs/ui/window4.h"

#include "mainwindow/ui/window1.h"
#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/menucommands.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLayout>

QPointer<Window4> Window4::s_implicit;

// The layout table names only the values that differ from the defaults;
// GCC would warn about every value left to its default.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#endif

namespace {

// The layout: content area 322 x 284, not resizable. Each radio group lies
// in its own group box, which makes it one exclusive group.
std::vector<dialoglayout::Row> layoutOf(Window4* w)
{
    using namespace dialoglayout;
    using E = ControlEvent;
    auto pref = [w](int index) { return std::function<void()>([w, index] { w->PBPref_Action(index); }); };
    auto unitOpen = std::function<void()>([w] { w->rbmitat_Open(); });
    return {
        {.name = "GroupBox1", .index = 0, .kind = Kind::GroupBox, .place = QRect(20, 14, 282, 102),
            .caption = &kieliversiot::kPuoltenNimet, .tabIndex = 0},
        {.name = "Nimitys", .index = 0, .kind = Kind::RadioButton, .place = QRect(33, 37, 190, 20),
            .parent = "GroupBox1", .parentIndex = 0, .caption = &kieliversiot::kPuoltenNimetVanha, .tabIndex = 0,
            .value = true},
        {.name = "Nimitys", .index = 1, .kind = Kind::RadioButton, .place = QRect(33, 62, 190, 20),
            .parent = "GroupBox1", .parentIndex = 0, .caption = &kieliversiot::kPuoltenNimetLooginen, .tabIndex = 1},
        {.name = "Nimitys", .index = 2, .kind = Kind::RadioButton, .place = QRect(33, 86, 190, 20),
            .parent = "GroupBox1", .parentIndex = 0, .caption = &kieliversiot::kPuoltenNimetHPL, .tabIndex = 2},
        {.name = "MuistaPPArvot", .kind = Kind::CheckBox, .place = QRect(20, 205, 294, 26),
            .caption = &kieliversiot::kMuistaPagePanelArvot, .tabIndex = 1},
        {.name = "PBPref", .index = 0, .kind = Kind::PushButton, .place = QRect(90, 244, 108, 22),
            .caption = &kieliversiot::kPainikeKumoa, .tabIndex = 2, .on = {{E::Action, pref(0)}}},
        {.name = "PBPref", .index = 1, .kind = Kind::PushButton, .place = QRect(210, 244, 92, 22), .text = "OK",
            .tabIndex = 3, .on = {{E::Action, pref(1)}}},
        {.name = "GroupBox1", .index = 1, .kind = Kind::GroupBox, .place = QRect(20, 128, 282, 60),
            .caption = &kieliversiot::kmitat, .tabIndex = 4},
        {.name = "rbmitat", .index = 1, .kind = Kind::RadioButton, .place = QRect(165, 154, 80, 20),
            .parent = "GroupBox1", .parentIndex = 1, .text = "inch", .tabIndex = 0, .on = {{E::Open, unitOpen}}},
        {.name = "rbmitat", .index = 0, .kind = Kind::RadioButton, .place = QRect(33, 154, 80, 20),
            .parent = "GroupBox1", .parentIndex = 1, .text = "mm", .tabIndex = 1, .value = true,
            .on = {{E::Open, unitOpen}}},
    };
}

} // namespace

Window4::Window4()
{
    Layout();
    CreateControls();
    AddMenuHandlers();
    m_controls.open();
    Event_Open();
}

Window4::~Window4()
{
    App().unregisterWindow(this);
}

Window4* Window4::implicitInstance()
{
    if (!s_implicit)
        s_implicit = new Window4;
    return s_implicit.data();
}

void Window4::Layout()
{
    setUpAppWindow(this, kieliversiot::kIkkunatAsetukset());
    // A dialog that blocks nothing: closable and minimisable, not resizable.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
        | Qt::WindowMinimizeButtonHint);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("content"));
    m_content->setFixedSize(322, 284);
    setCentralWidget(m_content);
    // The window is always as large as its content and its menu bar.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void Window4::CreateControls()
{
    m_controls.build(m_content, layoutOf(this));
    PBPref(1)->setDefault(true);
}

// ---- Accessors ----------------------------------------------------------------------

GroupBox* Window4::GroupBox1(int index) const { return m_controls.get<GroupBox>("GroupBox1", index); }
RadioButton* Window4::Nimitys(int index) const { return m_controls.get<RadioButton>("Nimitys", index); }
CheckBox* Window4::MuistaPPArvot() const { return m_controls.get<CheckBox>("MuistaPPArvot"); }
PushButton* Window4::PBPref(int index) const { return m_controls.get<PushButton>("PBPref", index); }
RadioButton* Window4::rbmitat(int index) const { return m_controls.get<RadioButton>("rbmitat", index); }

// ---- Handlers -------------------------------------------------------------------------

void Window4::rbmitat_Open()
{
    if (App().mitattuumina)
        rbmitat(1)->setValue(true);
    else
        rbmitat(0)->setValue(true);
}

// A stored naming outside 0 to 2 shows as the first choice, as the main
// windows name such sides.
void Window4::Event_Open()
{
    const std::int64_t naming = App().puoltennimet;
    Nimitys(naming >= 0 && naming <= 2 ? int(naming) : 0)->setValue(true);
    MuistaPPArvot()->setValue(App().muistaPagePanelArvot);
}

// OK stores the side naming and the remember option, then switches the unit
// through the first main window (opened when none is), whose switch
// converts every open main window. The side names reach each main window at
// its next activation.
void Window4::PBPref_Action(int index)
{
    if (index == 1) {
        int naming = 0;
        for (int i = 0; i < 3; ++i) {
            if (Nimitys(i)->value()) {
                naming = i;
                break;
            }
        }
        App().puoltennimet = naming;
        App().muistaPagePanelArvot = MuistaPPArvot()->value();
        Window1* main = Window1::implicitInstance();
        main->mittaYksikonVaihto(rbmitat(1)->value());
    }
    close();
}

// ---- Menu and window events ---------------------------------------------------------------

void Window4::AddMenuHandlers()
{
    menucommands::AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool Window4::_FileClose_Action()
{
    close();
    return false;
}

void Window4::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: PBPref(1)->click(); return;
    case Qt::Key_Escape: PBPref(0)->click(); return;
    default: QMainWindow::keyPressEvent(event);
    }
}

void Window4::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        App().unregisterWindow(this);
        if (s_implicit == this)
            s_implicit = nullptr;
    }
}
