// The main window's layout: accessors, control sets and pages, the state
// right after construction, event bindings, page switching, and the look
// (every caption fits its control, every page label lies in its picture's
// page cell).

#include "mainwindow/ui/window1.h"
#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/pictures.h"
#include "uitestsupport.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QStyleOptionComboBox>
#include <gtest/gtest.h>
#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace {

class MainWindowLayout : public ::testing::Test {
protected:
    // SetUp closes any window an earlier test left open, so counts of windows and focus start from
    // nothing.
    void SetUp() override { uitest::closeAllWindows(); }
    void TearDown() override
    {
        // The observer is cleared before the windows close, so no callback a test installed
        // outlives that test while handlers may still run during closing.
        Window1::setHandlerObserver(nullptr);
        uitest::closeAllWindows();
    }
};

// ---- Accessors --------------------------------------------------------------

struct Accessor {
    // The accessor's member function name, which is also the name() every control it returns must
    // carry.
    const char* name;
    // The control's class as text, counted once per accessor when the first test tallies controls
    // per kind.
    const char* kind;
    // Otherwise the set's size: indexes 0 to members - 1 are valid, and anything else must give
    // nullptr.
    int members; // 0 for a single control
    // Calls the accessor on a window; the single form ignores the index, and the set form passes
    // it on unchanged.
    std::function<Control*(const Window1&, int)> get;
};

// Each entry also checks at compile time that the accessor returns its kind.
#define SINGLE(Kind, n) Accessor{#n, #Kind, 0, [](const Window1& w, int) -> Control* { Kind* c = w.n(); return c; }}
// The set form hands the index straight to the accessor, so tests can probe indexes outside the
// set as well as inside it.
#define SET(Kind, n, count) \
    Accessor{#n, #Kind, count, [](const Window1& w, int i) -> Control* { Kind* c = w.n(i); return c; }}

// In declaration order, which is the order in which the layout creates the
// controls (a set at its first member).
const std::vector<Accessor>& accessors()
{
    // Built on first call and kept for the rest of the process. It holds 163 entries: 151 single
    // controls and 12 sets, whose sizes add up to 8 × 5 + 4 × 2 = 48 members.
    static const std::vector<Accessor> list = {SINGLE(Separator, Separator4), SINGLE(Separator, Separator3),
        SINGLE(Separator, Separator2), SINGLE(PagePanel, PagePanel1), SINGLE(Canvas, Canvas2), SET(Label, PuoliA, 5),
        SET(Label, PuoliB, 5), SINGLE(Label, Sivu1_4), SINGLE(Label, Sivu4_4), SINGLE(Label, Sivu2_4),
        SINGLE(Label, Sivu3_4), SINGLE(PopupMenu, sivumaara4), SINGLE(PopupMenu, arkki4), SINGLE(GroupBox, GroupBox1),
        SINGLE(RadioButton, SidontaPerakkain_4), SINGLE(RadioButton, SidontaSisakkain_4), SINGLE(Label, StaticText3),
        SINGLE(Label, StaticText4), SINGLE(Canvas, Canvas5), SINGLE(Label, Sivu1_8), SINGLE(Label, Sivu4_8),
        SINGLE(Label, Sivu5_8), SINGLE(Label, Sivu8_8), SINGLE(Canvas, Canvas6), SINGLE(Label, Sivu2_8),
        SINGLE(Label, Sivu3_8), SINGLE(Label, Sivu7_8), SINGLE(Label, Sivu6_8), SINGLE(PopupMenu, sivumaara8),
        SINGLE(PopupMenu, arkki8), SINGLE(Label, StaticText7), SINGLE(Label, StaticText8), SINGLE(GroupBox, GroupBox2),
        SINGLE(RadioButton, Sidontaperakkain_8), SINGLE(RadioButton, Sidontasisakkain_8), SINGLE(Canvas, Canvas8),
        SINGLE(Label, Sivu1_8l), SINGLE(Label, Sivu4_8l), SINGLE(Label, Sivu5_8l), SINGLE(Label, Sivu8_8l),
        SINGLE(Canvas, Canvas9), SINGLE(Label, Sivu2_8l), SINGLE(Label, Sivu3_8l), SINGLE(Label, Sivu7_8l),
        SINGLE(Label, Sivu6_8l), SINGLE(GroupBox, GroupBox3), SINGLE(RadioButton, Sidontaperakkain_8l),
        SINGLE(RadioButton, Sidontasisakkain_8l), SINGLE(PopupMenu, sivumaara8l), SINGLE(PopupMenu, arkki8l),
        SINGLE(Label, StaticText11), SINGLE(Label, StaticText12), SINGLE(Canvas, Canvas12), SINGLE(Label, Sivu1_16),
        SINGLE(Label, Sivu16_16), SINGLE(Label, Sivu13_16), SINGLE(Label, Sivu4_16), SINGLE(Label, Sivu8_16),
        SINGLE(Label, Sivu9_16), SINGLE(Label, Sivu12_16), SINGLE(Label, Sivu5_16), SINGLE(Canvas, Canvas13),
        SINGLE(Label, Sivu2_16), SINGLE(Label, Sivu7_16), SINGLE(Label, Sivu15_16), SINGLE(Label, Sivu14_16),
        SINGLE(Label, Sivu11_16), SINGLE(Label, Sivu10_16), SINGLE(Label, Sivu3_16), SINGLE(Label, Sivu6_16),
        SINGLE(Canvas, Canvas15), SINGLE(Label, Sivu12_12), SINGLE(Label, Sivu1_12), SINGLE(Label, Sivu4_12),
        SINGLE(Label, Sivu5_12), SINGLE(Label, Sivu9_12), SINGLE(Label, Sivu8_12), SINGLE(Canvas, Canvas16),
        SINGLE(Label, Sivu2_12), SINGLE(Label, Sivu3_12), SINGLE(Label, Sivu6_12), SINGLE(Label, Sivu7_12),
        SINGLE(Label, Sivu10_12), SINGLE(Label, Sivu11_12), SINGLE(GroupBox, GroupBox4),
        SINGLE(RadioButton, Sidontaperakkain_16), SINGLE(RadioButton, Sidontasisakkain_16),
        SINGLE(PopupMenu, sivumaara16), SINGLE(PopupMenu, arkki16), SINGLE(Label, StaticText15),
        SINGLE(Label, StaticText16), SINGLE(GroupBox, GroupBox5), SINGLE(RadioButton, Sidontaperakkain_12),
        SINGLE(RadioButton, Sidontasisakkain_12), SINGLE(PopupMenu, Sivumaara12), SINGLE(PopupMenu, Arkki12),
        SINGLE(Label, StaticText31), SINGLE(Label, StaticText32), SINGLE(Label, StaticText18),
        SINGLE(Label, StaticText19), SINGLE(Label, StaticText20), SINGLE(Label, StaticText21),
        SINGLE(Label, StaticText22), SINGLE(GroupBox, GroupBox11), SET(RadioButton, RBjarjestys, 2),
        SINGLE(Canvas, Canvas3), SINGLE(Label, LisaArkkiSivu16_1), SINGLE(Label, LisaArkkiSivu16_2),
        SINGLE(Label, LisaArkkiSivu16_3), SINGLE(Label, LisaArkkiSivu16_4), SINGLE(Label, LisaArkkiSivu16_5),
        SINGLE(Label, LisaArkkiSivu16_6), SINGLE(Label, LisaArkkiSivu16_7), SINGLE(Label, LisaArkkiSivu16_8),
        SINGLE(CheckBox, CBextraPuoliarkki_8), SINGLE(Canvas, Canvas14), SINGLE(Label, LisaArkkiSivu8_1),
        SINGLE(Label, LisaArkkiSivu8_2), SINGLE(Label, LisaArkkiSivu8_3), SINGLE(Label, LisaArkkiSivu8_4),
        SINGLE(GroupBox, GroupBox12), SET(RadioButton, RBpuoliarkinpaikka_8, 2), SINGLE(GroupBox, GroupBox13),
        SET(RadioButton, RBextraMuoto, 2), SINGLE(GroupBox, GroupBox14), SET(RadioButton, RBpuoliarkinpaikka_16, 2),
        SET(Label, aloitussivuotsikko, 5), SET(TextField, Aloitussivukentta, 5), SINGLE(GroupBox, GroupBox6),
        SINGLE(Canvas, Canvas11), SET(TextField, margi, 5), SET(TextField, karhe, 5), SET(TextField, korke, 5),
        SET(TextField, leve, 5), SINGLE(GroupBox, GroupBox10), SINGLE(Canvas, Canvas1), SINGLE(GroupBox, GroupBox9),
        SINGLE(Canvas, Canvas4), SINGLE(GroupBox, GroupBox8), SINGLE(Canvas, Canvas7), SINGLE(GroupBox, GroupBox7),
        SINGLE(Canvas, Canvas10), SINGLE(CheckBox, CBextraPuoliarkki_16), SINGLE(Label, StaticText17),
        SINGLE(PopupMenu, sivurakennepopup), SINGLE(PopupMenu, puArkkikoot), SINGLE(Label, StaticText23),
        SINGLE(Label, StaticText24), SINGLE(TextField, arkinmargiTop), SINGLE(TextField, arkinmargiBot),
        SINGLE(TextField, arkinmargiLe), SINGLE(TextField, arkinmargiRi), SINGLE(Label, StaticText25),
        SINGLE(Label, StaticText26), SINGLE(Label, StaticText27), SINGLE(Label, StaticText28),
        SINGLE(PopupMenu, pumittayksikot), SINGLE(Label, StaticText33), SINGLE(Separator, Separator1),
        SINGLE(ListBox, arkkimittataulu), SINGLE(PopupMenu, puJarjestelma), SINGLE(PopupMenu, puJarjKoko),
        SINGLE(BevelButton, BevelButton1)};
    // Returned by reference, so every test reads the same vector and the same order.
    return list;
}

#undef SINGLE
#undef SET

// Checks four things: each accessor's name and index, its behaviour outside a set, the per-kind
// totals, and that the table order matches the order in which controls are created.
TEST_F(MainWindowLayout, EveryAccessorReturnsItsOwnControlOfItsKind)
{
    // The window is only constructed, never shown; accessors and the control list need no layout
    // pass.
    Window1 w;
    // 163 entries are expected, one per accessor, with a set counted once.
    ASSERT_EQ(accessors().size(), 163u);
    std::map<std::string, int> perKind;
    int members = 0;
    for (const Accessor& a : accessors()) {
        SCOPED_TRACE(a.name);
        ++perKind[a.kind];
        if (a.members == 0) {
            // A single accessor ignores its index, so -1 is passed only to fill the argument.
            Control* c = a.get(w, -1);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->name(), QLatin1String(a.name));
            // An index of -1 marks a control that belongs to no set.
            EXPECT_EQ(c->index(), -1);
            // A second call must return the very same pointer, so the accessor hands out the
            // existing control and builds no new one.
            EXPECT_EQ(a.get(w, -1), c); // the control itself, every time
            continue;
        }
        // Adds up the set sizes, for the 48 checked below.
        members += a.members;
        for (int i = 0; i < a.members; ++i) {
            Control* c = a.get(w, i);
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->name(), QLatin1String(a.name));
            EXPECT_EQ(c->index(), i);
        }
        // Outside the set: no control, and no crash.
        EXPECT_EQ(a.get(w, a.members), nullptr);
        EXPECT_EQ(a.get(w, -1), nullptr);
        EXPECT_EQ(a.get(w, 1000), nullptr);
    }
    // 48 members: eight sets of five (PuoliA, PuoliB, aloitussivuotsikko, Aloitussivukentta,
    // margi, karhe, korke, leve) and four pairs of radio buttons.
    EXPECT_EQ(members, 48);
    // 151 single controls plus 48 set members gives 199 entries in controls().
    EXPECT_EQ(w.controls().size(), 199u);
    // These counts are per accessor, with a set counted once, so they add up to 163 (86 + 16 + 15
    // + 14 + 14 + 9 + 4 + 2 + 1 + 1 + 1).
    const std::map<std::string, int> expected = {{"Label", 86}, {"Canvas", 16}, {"PopupMenu", 15}, {"GroupBox", 14},
        {"RadioButton", 14}, {"TextField", 9}, {"Separator", 4}, {"CheckBox", 2}, {"PagePanel", 1}, {"ListBox", 1},
        {"BevelButton", 1}};
    // A wrong kind string in the table, or a kind missing from it, shows up here as a map
    // mismatch.
    EXPECT_EQ(perKind, expected);

    // The accessors stand in creation order, a set at its first member.
    std::vector<QString> created;
    // Keeps only the first appearance of each name, so a set's later members fold into its first
    // and the 199 controls reduce to 163 names in creation order.
    for (Control* c : w.controls()) {
        if (std::find(created.begin(), created.end(), c->name()) == created.end())
            created.push_back(c->name());
    }
    // If two controls shared a name outside a set, or a control had no accessor, this count would
    // differ from 163.
    ASSERT_EQ(created.size(), accessors().size());
    for (size_t k = 0; k < created.size(); ++k)
        EXPECT_EQ(created[k], QLatin1String(accessors()[k].name)) << "place " << k;
}

// The page of PagePanel1 a control lies on, -1 when it is not on the panel.
int pageOf(const Window1& w, const Control* c)
{
    // Walks up the parent chain until it reaches a widget whose parent is the panel; that widget
    // is a page, and its index is the answer. Reaching a widget with no parent gives -1.
    for (const QWidget* p = c->asWidget(); p; p = p->parentWidget()) {
        if (p->parentWidget() == w.PagePanel1())
            return w.PagePanel1()->indexOf(const_cast<QWidget*>(p));
    }
    return -1;
}

// Member i of each five-member set must sit on page i, and every radio pair and side label must
// sit in the container it is meant for.
TEST_F(MainWindowLayout, SetMembersLieOnTheirPagesAndInTheirContainers)
{
    Window1 w;
    // One pass per model page, checking the i-th member of each of the eight five-member sets.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        for (Control* c : std::initializer_list<Control*>{w.PuoliA(i), w.PuoliB(i), w.aloitussivuotsikko(i),
                 w.Aloitussivukentta(i), w.margi(i), w.karhe(i), w.korke(i), w.leve(i)})
            EXPECT_EQ(pageOf(w, c), i) << c->name().toStdString();
    }
    // The canvas holding each page's side labels. The first page has a single canvas, so both
    // sides name Canvas2.
    const char* sideA[] = {"Canvas2", "Canvas5", "Canvas8", "Canvas15", "Canvas12"};
    const char* sideB[] = {"Canvas2", "Canvas6", "Canvas9", "Canvas16", "Canvas13"};
    // The size boxes run in reverse: GroupBox10 is on the first page and GroupBox6 on the fifth.
    const char* sizeBoxes[] = {"GroupBox10", "GroupBox9", "GroupBox8", "GroupBox7", "GroupBox6"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(w.PuoliA(i)->parentWidget()->objectName(), sideA[i]);
        EXPECT_EQ(w.PuoliB(i)->parentWidget()->objectName(), sideB[i]);
        EXPECT_EQ(w.margi(i)->parentWidget()->objectName(), sizeBoxes[i]);
        EXPECT_EQ(w.leve(i)->parentWidget()->objectName(), sizeBoxes[i]);
    }
    for (int i = 0; i < 2; ++i) {
        // Page index 4 is the fifth page, the one shown for row 4 of sivurakennepopup.
        EXPECT_EQ(pageOf(w, w.RBjarjestys(i)), 4);
        EXPECT_EQ(w.RBjarjestys(i)->parentWidget(), w.GroupBox11());
        // RBpuoliarkinpaikka_8 belongs to page index 1, the second page, while its _16 counterpart
        // is on page index 4.
        EXPECT_EQ(pageOf(w, w.RBpuoliarkinpaikka_8(i)), 1);
        EXPECT_EQ(w.RBpuoliarkinpaikka_8(i)->parentWidget(), w.GroupBox12());
        // For RBextraMuoto only the containing box is checked, not the page.
        EXPECT_EQ(w.RBextraMuoto(i)->parentWidget(), w.GroupBox13());
        EXPECT_EQ(w.RBpuoliarkinpaikka_16(i)->parentWidget(), w.GroupBox14());
        EXPECT_EQ(pageOf(w, w.RBpuoliarkinpaikka_16(i)), 4);
    }
    EXPECT_EQ(w.RBjarjestys(0)->text(), "Low page lip");
    EXPECT_EQ(w.RBjarjestys(1)->text(), "High page lip");
    // Sivumaara12 sits on page index 3, although its accessor is capitalised unlike the other
    // count menus.
    EXPECT_EQ(pageOf(w, w.Sivumaara12()), 3);
    EXPECT_EQ(pageOf(w, w.GroupBox4()), 4);
    // Separator1 is outside the panel, so pageOf climbs all the way to the top and returns -1.
    EXPECT_EQ(pageOf(w, w.Separator1()), -1);
}

// The window is shown and the event loop settled, so the menu bar has its real height before any
// sizes are compared.
TEST_F(MainWindowLayout, TheWindowFitsItsContentAndMenuBarAndCannotBeResized)
{
    auto* w = new Window1;
    w->show();
    uitest::settle();
    // The window's own bar: File, Edit, Window, Help.
    EXPECT_EQ(w->menuBar()->actions().size(), 4);
    // The bar's height depends on the style and platform, so the expected window size is built
    // from it rather than fixed.
    const int bar = w->menuBar()->height();
    EXPECT_GT(bar, 0);
    // The content is always 640 by 666, with the bar added on top, e.g. a 22-pixel bar gives a 640
    // by 688 window.
    EXPECT_EQ(w->size(), QSize(640, 666 + bar));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    // The content sits directly below the bar, starting at y = bar.
    EXPECT_EQ(w->content()->geometry(), QRect(0, bar, 640, 666));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    w->close();
}

// left() and top() give window coordinates even for a control nested in a page, canvas or group
// box; only asWidget() reports the parent-relative position.
TEST_F(MainWindowLayout, PlacesAreWindowCoordinatesWhateverTheParent)
{
    Window1 w;
    struct Place {
        Control* control;
        QRect place;
    };
    // Negative values are expected too: Separator3 at x -19 and puArkkikoot at y -93 both lie
    // partly outside the window, and both appear in the hidden set of the starting-state test.
    const Place places[] = {{w.Separator3(), QRect(-19, 11, 7, 67)}, {w.puArkkikoot(), QRect(379, -93, 70, 20)},
        {w.PagePanel1(), QRect(21, 90, 613, 572)}, {w.sivumaara4(), QRect(200, 227, 60, 20)},
        {w.SidontaSisakkain_4(), QRect(36, 172, 572, 20)}, {w.Canvas2(), QRect(299, 250, 330, 257)},
        {w.Sivu1_4(), QRect(322, 401, 37, 20)}, {w.PuoliB(1), QRect(477, 402, 137, 40)},
        {w.LisaArkkiSivu8_2(), QRect(587, 571, 37, 20)}, {w.margi(3), QRect(37, 475, 48, 22)},
        {w.leve(4), QRect(37, 615, 48, 22)}, {w.Canvas10(), QRect(60, 461, 153, 170)},
        {w.RBpuoliarkinpaikka_16(1), QRect(285, 527, 90, 28)}, {w.Sivu13_16(), QRect(324, 285, 37, 20)},
        {w.BevelButton1(), QRect(321, 35, 66, 18)}};
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->name().toStdString());
        // Only the position comes from the control's window-coordinate getters; width and height
        // come from the widget itself.
        EXPECT_EQ(QRect(p.control->left(), p.control->top(), p.control->asWidget()->width(),
                      p.control->asWidget()->height()),
            p.place);
    }
    // Moving a nested label takes window coordinates too.
    w.Sivu1_16()->setTop(285);
    EXPECT_EQ(w.Sivu1_16()->top(), 285);
    EXPECT_EQ(w.Sivu1_16()->asWidget()->y(), 285 - 215);
    // LisaArkkiSivu16_1 lies on Canvas3 at (424, 492), so window place (479, 600) becomes widget
    // position (55, 108).
    w.LisaArkkiSivu16_1()->setPlace(479, 600);
    EXPECT_EQ(w.LisaArkkiSivu16_1()->asWidget()->pos(), QPoint(479 - 424, 600 - 492));
}

// Builds two windows side by side to check that no control, and no list filled into one, is shared
// with the other.
TEST_F(MainWindowLayout, TwoWindowsHaveSeparateControls)
{
    Window1 first;
    Window1 second;
    EXPECT_NE(first.margi(2), second.margi(2));
    // arkki16 starts with one row, so adding a row to the first window gives 2 while the second
    // window's menu stays at 1.
    first.arkki16()->addRow(QStringLiteral("2"));
    EXPECT_EQ(first.arkki16()->listCount(), 2);
    EXPECT_EQ(second.arkki16()->listCount(), 1);
    // arkkimittataulu starts with no rows, so the second window's table must stay at 0.
    first.arkkimittataulu()->addRow(QStringLiteral("Poster"));
    EXPECT_EQ(second.arkkimittataulu()->rowCount(), 0);
    for (const Accessor& a : accessors()) {
        // Checks the last member of each set, or the control itself when the index is -1.
        const int index = a.members ? a.members - 1 : -1;
        EXPECT_NE(a.get(first, index), a.get(second, index)) << a.name;
    }
}

// The order in which Tab visits the controls must follow their tab indexes, page by page and
// across the top strip.
TEST_F(MainWindowLayout, KeyboardFocusFollowsTheTabIndexes)
{
    Window1 w;
    std::vector<QWidget*> chain;
    // Follows Qt's focus chain from the window round until it comes back to the window, recording
    // every widget passed on the way.
    for (QWidget* next = w.nextInFocusChain(); next != &w; next = next->nextInFocusChain())
        chain.push_back(next);
    // A control missing from the chain gets chain.size(), which places it after every control that
    // is present.
    auto place = [&](Control* c) { return std::find(chain.begin(), chain.end(), c->asWidget()) - chain.begin(); };
    // Each neighbouring pair must be strictly in order; a failure names both controls.
    auto inOrder = [&](std::initializer_list<Control*> controls) {
        std::vector<Control*> list(controls);
        for (size_t k = 1; k < list.size(); ++k)
            EXPECT_LT(place(list[k - 1]), place(list[k]))
                << list[k - 1]->name().toStdString() << " before " << list[k]->name().toStdString();
    };
    // Pages 1 and 2: the pop-ups before the binding; pages 3 to 5 the binding first.
    inOrder({w.sivumaara4(), w.arkki4(), w.SidontaPerakkain_4(), w.SidontaSisakkain_4(), w.Aloitussivukentta(0),
        w.margi(0), w.karhe(0), w.korke(0), w.leve(0)});
    // The second page is checked only partway: two pop-ups, the first binding radio, then the
    // starting page and the milling margin.
    inOrder({w.sivumaara8(), w.arkki8(), w.Sidontaperakkain_8(), w.Aloitussivukentta(1), w.margi(1)});
    inOrder({w.Sidontaperakkain_8l(), w.Sidontasisakkain_8l(), w.sivumaara8l(), w.arkki8l(), w.Aloitussivukentta(2)});
    // The fourth page's count menu is the capitalised Sivumaara12, placed after its binding radio.
    inOrder({w.Sidontaperakkain_12(), w.Sivumaara12(), w.Arkki12(), w.Aloitussivukentta(3)});
    inOrder({w.Sidontaperakkain_16(), w.sivumaara16(), w.arkki16(), w.RBjarjestys(0), w.RBjarjestys(1),
        w.RBextraMuoto(0), w.RBpuoliarkinpaikka_16(0), w.Aloitussivukentta(4), w.margi(4), w.CBextraPuoliarkki_16()});
    // The strip: composition, the four sheet margins (top, bottom, left, right), series, size, "Show".
    inOrder({w.sivurakennepopup(), w.arkinmargiTop(), w.arkinmargiBot(), w.arkinmargiLe(), w.arkinmargiRi(),
        w.puJarjestelma(), w.puJarjKoko(), w.BevelButton1()});
}

// A click leaves the keyboard focus where it was: pop-ups, radio buttons,
// check boxes and the "Show" button take it from Tab only, and a new window
// starts with it on itself, so Up and Down reach the window. (The clicks
// themselves are tried on a real X server in tests/x11.)
TEST_F(MainWindowLayout, OnlyTabAndTextFieldsTakeTheKeyboardFocusFromTheWindow)
{
    // Only Tab may move focus onto a control; a click leaves it where it was.
    Window1 w;
    // A new window holds the focus itself rather than on any child, which is why Up and Down keys
    // reach the window.
    EXPECT_EQ(w.focusWidget(), &w);
    int controls = 0;
    for (QWidget* widget : w.findChildren<QWidget*>()) {
        // Widgets that are not Controls, such as the menu bar, are not checked.
        if (!dynamic_cast<Control*>(widget))
            continue;
        ++controls;
        // A text field or the list is edited where it is clicked.
        if (qobject_cast<TextField*>(widget) || qobject_cast<ListBox*>(widget))
            continue;
        // Pop-ups, radio buttons, check boxes and BevelButton take focus from Tab only; every
        // other control, labels and canvases included, must refuse focus entirely.
        const bool tab = qobject_cast<PopupMenu*>(widget) || qobject_cast<RadioButton*>(widget)
            || qobject_cast<CheckBox*>(widget) || qobject_cast<BevelButton*>(widget);
        EXPECT_EQ(widget->focusPolicy(), tab ? Qt::TabFocus : Qt::NoFocus) << widget->objectName().toStdString();
    }
    // All 199 controls must be found among the window's child widgets.
    EXPECT_EQ(controls, 199);
}

// ---- The state right after construction ---------------------------------------

TEST_F(MainWindowLayout, ANewWindowShowsTheStartingState)
{
    // Covers the window's own fields, each model page's controls, the labels, the top strip, the
    // radio pairs, the half-sheet pictures and which controls are hidden.
    Window1 w;
    EXPECT_EQ(w.windowTitle(), "Plexiva");
    EXPECT_EQ(w.content()->size(), QSize(640, 666));
    // The content area is painted the grey D9D9D9.
    EXPECT_EQ(w.content()->palette().color(QPalette::Window), QColor(0xD9, 0xD9, 0xD9));
    // The window's state fields start false, empty or zero until the program fills them.
    EXPECT_FALSE(w.onkokonaanauki);
    EXPECT_TRUE(w.focusnimi.isEmpty());
    EXPECT_EQ(w.painoarkinleveys, 0);
    EXPECT_EQ(w.rekursiokierrosnumero, 0);

    // One model page's controls: its page-count menu, its sheet menu and its two binding radios,
    // together with the expected first and last count rows and the number of rows.
    struct ModelPage {
        PopupMenu* count;
        PopupMenu* sheet;
        RadioButton* perfect;
        RadioButton* saddle;
        const char* first;
        const char* last;
        int rows;
    };
    // In every page the last row equals the first times the row count: 4 × 50 = 200, 8 × 40 = 320,
    // 12 × 40 = 480 and 16 × 40 = 640.
    const ModelPage pages[] = {
        {w.sivumaara4(), w.arkki4(), w.SidontaPerakkain_4(), w.SidontaSisakkain_4(), "4", "200", 50},
        {w.sivumaara8(), w.arkki8(), w.Sidontaperakkain_8(), w.Sidontasisakkain_8(), "8", "320", 40},
        {w.sivumaara8l(), w.arkki8l(), w.Sidontaperakkain_8l(), w.Sidontasisakkain_8l(), "8", "320", 40},
        {w.Sivumaara12(), w.Arkki12(), w.Sidontaperakkain_12(), w.Sidontasisakkain_12(), "12", "480", 40},
        {w.sivumaara16(), w.arkki16(), w.Sidontaperakkain_16(), w.Sidontasisakkain_16(), "16", "640", 40},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const ModelPage& p = pages[i];
        EXPECT_EQ(p.count->text(), p.first);
        // The first count row is selected, so text() shows it.
        EXPECT_EQ(p.count->listIndex(), 0);
        EXPECT_EQ(p.count->listCount(), p.rows);
        EXPECT_EQ(p.count->rowText(p.rows - 1), p.last);
        // Each sheet menu starts with a single row, "1", which is also its text.
        EXPECT_EQ(p.sheet->listCount(), 1);
        EXPECT_EQ(p.sheet->text(), "1");
        // Every page starts with the first binding radio on and the second off.
        EXPECT_TRUE(p.perfect->value());
        EXPECT_FALSE(p.saddle->value());
        EXPECT_EQ(w.Aloitussivukentta(i)->text(), "1");
        // The starting-page mask allows four digits and no point.
        EXPECT_EQ(w.Aloitussivukentta(i)->mask(), "9999");
        EXPECT_EQ(w.margi(i)->text(), "0");
        EXPECT_EQ(w.karhe(i)->text(), "0");
        // Height and width start empty and are read-only, so only the program can fill them;
        // margin and milling allowance start at "0" and can be edited.
        EXPECT_EQ(w.korke(i)->text(), "");
        EXPECT_EQ(w.leve(i)->text(), "");
        // The margin masks allow four digits, a point and four decimals.
        EXPECT_EQ(w.margi(i)->mask(), "9999.9999");
        EXPECT_EQ(w.karhe(i)->mask(), "9999.9999");
        EXPECT_FALSE(w.margi(i)->isReadOnly());
        EXPECT_TRUE(w.korke(i)->isReadOnly());
        EXPECT_TRUE(w.leve(i)->isReadOnly());
        EXPECT_EQ(w.PuoliA(i)->text(), "Felt side");
        EXPECT_EQ(w.PuoliB(i)->text(), "Wire side");
        EXPECT_EQ(w.aloitussivuotsikko(i)->text(), "Starting Page #");
    }
    // Page labels read their place K, half-sheet labels their number.
    int pageLabels = 0;
    for (Control* c : w.controls()) {
        const QString name = c->name();
        auto* label = dynamic_cast<Label*>(c);
        if (label && name.startsWith(QLatin1String("Sivu"))) {
            ++pageLabels;
            // mid(4) drops "Sivu" and the section before "_" is the page place, so "Sivu13_16"
            // must read "13".
            EXPECT_EQ(label->text(), name.mid(4).section(QLatin1Char('_'), 0, 0)) << name.toStdString();
        }
        if (label && name.startsWith(QLatin1String("LisaArkkiSivu"))) {
            // The section after the first "_" is the number, so "LisaArkkiSivu8_3" must read "3".
            EXPECT_EQ(label->text(), name.section(QLatin1Char('_'), 1)) << name.toStdString();
        }
    }
    // 4 + 8 + 8 + 12 + 16 = 48 Sivu labels across the five model pages.
    EXPECT_EQ(pageLabels, 48);

    // Top strip.
    EXPECT_EQ(w.PagePanel1()->value(), 0);
    EXPECT_EQ(w.PagePanel1()->panelCount(), 5);
    EXPECT_EQ(w.sivurakennepopup()->listIndex(), 0);
    EXPECT_EQ(w.sivurakennepopup()->rowText(2), "8 pages strip");
    EXPECT_EQ(w.sivurakennepopup()->listCount(), 5);
    // puJarjestelma starts with nothing selected; its last of ten rows comes from kieliversiot
    // instead of a fixed string.
    EXPECT_EQ(w.puJarjestelma()->listIndex(), -1);
    ASSERT_EQ(w.puJarjestelma()->listCount(), 10);
    EXPECT_EQ(w.puJarjestelma()->rowText(0), "ISO A");
    EXPECT_EQ(w.puJarjestelma()->rowText(8), "Non metric");
    EXPECT_EQ(w.puJarjestelma()->rowText(9), kieliversiot::kIkkunaOmatArkkikoot());
    // puJarjKoko starts empty, with nothing selected, but enabled.
    EXPECT_EQ(w.puJarjKoko()->listCount(), 0);
    EXPECT_EQ(w.puJarjKoko()->listIndex(), -1);
    EXPECT_TRUE(w.puJarjKoko()->isEnabled());
    // puArkkikoot has ten rows, starting at row 0 and ending with "B0".
    EXPECT_EQ(w.puArkkikoot()->listCount(), 10);
    EXPECT_EQ(w.puArkkikoot()->rowText(9), "B0");
    EXPECT_EQ(w.puArkkikoot()->listIndex(), 0);
    EXPECT_EQ(w.pumittayksikot()->text(), "mm");
    EXPECT_EQ(w.pumittayksikot()->rowText(1), "inch");
    // The four sheet margins share the margin mask and start at "0".
    for (TextField* f : {w.arkinmargiTop(), w.arkinmargiBot(), w.arkinmargiLe(), w.arkinmargiRi()}) {
        EXPECT_EQ(f->text(), "0");
        EXPECT_EQ(f->mask(), "9999.9999");
    }
    EXPECT_EQ(w.BevelButton1()->text(), "Show");
    EXPECT_EQ(w.BevelButton1()->focusPolicy(), Qt::TabFocus); // from Tab, not from a click
    // The measurement table has five columns and no rows.
    EXPECT_EQ(w.arkkimittataulu()->columnCount(), 5);

    // Radio pairs and half sheets.
    EXPECT_TRUE(w.RBjarjestys(0)->value());
    EXPECT_FALSE(w.RBjarjestys(1)->value());
    EXPECT_TRUE(w.RBextraMuoto(0)->value());
    EXPECT_TRUE(w.RBpuoliarkinpaikka_8(0)->value());
    EXPECT_TRUE(w.RBpuoliarkinpaikka_16(0)->value());
    EXPECT_FALSE(w.RBpuoliarkinpaikka_16(1)->value());
    // The half-sheet place radios read "Cover" and "Inside Sheet" here; the captions test also
    // tries them with the texts from kieliversiot.
    EXPECT_EQ(w.RBpuoliarkinpaikka_8(0)->text(), "Cover");
    EXPECT_EQ(w.RBpuoliarkinpaikka_8(1)->text(), "Inside Sheet");
    // Both extra half-sheet boxes start unchecked.
    EXPECT_FALSE(w.CBextraPuoliarkki_8()->value());
    EXPECT_FALSE(w.CBextraPuoliarkki_16()->value());
    // Both half-sheet canvases show their pictures from the start, even though they are among the
    // hidden controls.
    EXPECT_EQ(w.Canvas3()->backdrop(), puoli8liuskaUusi());
    EXPECT_EQ(w.Canvas14()->backdrop(), puoli4sivuinenUusi());

    // Exactly ten controls are hidden; what lies in a hidden container keeps
    // its own Visible flag and shows with it.
    const std::set<QString> hidden = {"Separator3", "Canvas3", "Canvas14", "GroupBox12", "GroupBox13", "GroupBox14",
        "StaticText33", "puArkkikoot", "pumittayksikot", "arkkimittataulu"};
    for (Control* c : w.controls())
        EXPECT_EQ(c->visible(), !hidden.count(c->name())) << c->name().toStdString();
}

// ---- Bindings -------------------------------------------------------------------

struct Recorder {
    // Installs Window1's observer for the life of the recorder and appends the name of every
    // handler that runs, from any window.
    Recorder()
    {
        // The observer is a static on Window1, so it records handlers of every window, and only
        // one recorder can be installed at a time.
        Window1::setHandlerObserver([this](Window1*, const char* handler) { calls.push_back(handler); });
    }
    // Removing the observer on destruction keeps the lambda from writing into a recorder that no
    // longer exists.
    ~Recorder() { Window1::setHandlerObserver(nullptr); }
    std::vector<std::string> calls;
};

// Building the window may run only Open handlers, each once, in the order their controls were
// created, plus the one TextChange that an Open handler triggers.
TEST_F(MainWindowLayout, BuildingRunsOnlyTheOpenHandlersOnceEachInCreationOrder)
{
    // The recorder is created before the window so that construction itself is recorded.
    Recorder recorder;
    Window1 w;
    // 1 + 5 + 5 × 5 + 3 = 34 calls in all: the panel first, then the five starting-page fields,
    // then the four size fields of each box, then the three sheet-size pop-ups.
    std::vector<std::string> expected = {"PagePanel1_Open"};
    for (int i = 0; i < 5; ++i)
        expected.push_back("Aloitussivukentta_Open");
    for (int box = 0; box < 5; ++box) {
        // The milling allowance's Open handler writes "0", which runs its TextChange.
        for (const char* h : {"margi_Open", "karhe_Open", "karhe_TextChange", "korke_Open", "leve_Open"})
            expected.push_back(h);
    }
    for (const char* h : {"puArkkikoot_Open", "puJarjestelma_Open", "puJarjKoko_Open"})
        expected.push_back(h);
    // Any handler out of order, repeated or extra makes the sequences differ.
    EXPECT_EQ(recorder.calls, expected);
}

// Firing each bound event must first run the handler named after the control and the event, as in
// "margi_Open"; KeyDown is checked separately.
TEST_F(MainWindowLayout, EveryBindingRunsTheHandlerNamedAfterItsControlAndEvent)
{
    Window1 w;
    // The recorder comes after the window, so construction's Open calls are not recorded.
    Recorder recorder;
    const std::pair<ControlEvent, const char*> events[] = {{ControlEvent::Open, "Open"},
        {ControlEvent::Change, "Change"}, {ControlEvent::Action, "Action"}, {ControlEvent::GotFocus, "GotFocus"},
        {ControlEvent::LostFocus, "LostFocus"}, {ControlEvent::TextChange, "TextChange"}};
    // Counts every binding, with each set member counted separately.
    int bindings = 0;
    std::set<std::string> handlers;
    for (Control* c : w.controls()) {
        for (const auto& [event, eventName] : events) {
            if (!c->hasHandler(event))
                continue;
            ++bindings;
            // Cleared before each fire, so only the calls caused by this event are seen.
            recorder.calls.clear();
            // Runs the handler alone: the stand-in handlers change nothing.
            c->fire(event);
            // A handler may lead to further handlers, so only the first call is compared.
            ASSERT_FALSE(recorder.calls.empty());
            const std::string expected = c->name().toStdString() + "_" + eventName;
            EXPECT_EQ(recorder.calls.front(), expected);
            handlers.insert(expected);
        }
        if (c->hasKeyDownHandler()) {
            ++bindings;
            recorder.calls.clear();
            // fireKeyDown returns whether the key was consumed; the bound handlers let "a" through
            // and run alone.
            EXPECT_FALSE(c->fireKeyDown(QStringLiteral("a")));
            ASSERT_EQ(recorder.calls.size(), 1u);
            EXPECT_EQ(recorder.calls.front(), c->name().toStdString() + "_KeyDown");
            handlers.insert(recorder.calls.front());
        }
    }
    // 167 bindings in the window, matching bindingCount().
    EXPECT_EQ(bindings, 167);
    EXPECT_EQ(w.bindingCount(), 167);
    // 79 distinct names against 167 bindings, because members of a set share their control's name
    // and so share handler names, e.g. one "margi_Open" for all five margi fields.
    EXPECT_EQ(handlers.size(), 79u);
}

// ---- Switching the model page -----------------------------------------------------

class CountingWindow : public Window1 {
public:
    // Records each recompute request instead of recomputing, so the test can count them.
    void paivitakoot(std::int64_t tab) override { recomputed.push_back(tab); }
    std::vector<std::int64_t> recomputed;
};

TEST_F(MainWindowLayout, TheCompositionShowsItsPageAndRecomputesItOncePerSwitch)
{
    CountingWindow w;
    // Starting from row 0, each row differs from the one before it, so every step is a real
    // change.
    for (int row : {3, 4, 0, 2, 1}) {
        SCOPED_TRACE(row);
        w.recomputed.clear();
        w.sivurakennepopup()->setListIndex(row);
        EXPECT_EQ(w.PagePanel1()->value(), row);
        EXPECT_EQ(w.PagePanel1()->currentWidget(), w.PagePanel1()->page(row));
        // Exactly one recompute per switch, carrying the new row as its tab.
        EXPECT_EQ(w.recomputed, std::vector<std::int64_t>{row});
    }
    // Choosing the row already chosen changes and recomputes nothing.
    w.recomputed.clear();
    // Row 1 is already chosen from the last step of the loop.
    w.sivurakennepopup()->setListIndex(1);
    EXPECT_TRUE(w.recomputed.empty());
    // Each page keeps what it shows.
    w.Sivu1_16()->setText(QStringLiteral("33"));
    w.sivurakennepopup()->setListIndex(4);
    w.sivurakennepopup()->setListIndex(0);
    w.sivurakennepopup()->setListIndex(4);
    EXPECT_EQ(w.Sivu1_16()->text(), "33");
}

// ---- Controls ------------------------------------------------------------------------

void type(QWidget* w, const QString& text)
{
    // Maps a character to a Qt key code: '.' to Key_Period, digits to Key_0 + n, letters to Key_A
    // plus the letter's offset, e.g. 'x' to Key_A + 23, which is Key_X. Other characters are not
    // handled.
    for (const QChar ch : text) {
        const int key = ch == QLatin1Char('.') ? Qt::Key_Period : ch.isDigit() ? Qt::Key_0 + ch.digitValue()
                                                                                 : Qt::Key_A + (ch.toUpper().unicode() - 'A');
        // The event also carries the character as text, which is what the field's input handling
        // reads.
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
    }
}

// A mask of four digits, point and four decimals holds typed input, while setText from code is
// taken as given.
TEST_F(MainWindowLayout, SheetMarginFieldsRefuseLettersAndAFifthDigitButTheProgramSetsAnyText)
{
    Window1 w;
    TextField* field = w.arkinmargiTop();
    int changes = 0;
    // Counts TextChange across typing and code alike.
    field->setHandler(ControlEvent::TextChange, [&] { ++changes; });
    // Clearing the field counts as the first change.
    field->setText(QString());
    field->setFocus();
    type(field, QStringLiteral("1234"));
    EXPECT_EQ(field->text(), "1234");
    // A fifth integer digit is refused without any change.
    type(field, QStringLiteral("5"));
    EXPECT_EQ(field->text(), "1234");
    type(field, QStringLiteral("x"));
    EXPECT_EQ(field->text(), "1234");
    // The point and four decimals are taken and the fifth decimal is refused, so the field reads
    // 1234.1234.
    type(field, QStringLiteral(".12345"));
    EXPECT_EQ(field->text(), "1234.1234");
    field->setText(QStringLiteral("0"));
    EXPECT_EQ(field->text(), "0");
    // Offscreen the field never has the focus, so a text set in code shows
    // from its start; the user's cursor goes after the 0.
    field->end(false);
    type(field, QStringLiteral("."));
    EXPECT_EQ(field->text(), "0.");
    // Text changes in code run TextChange as typing does.
    EXPECT_EQ(changes, 1 + 4 + 5 + 1 + 1);
    // An empty field stays empty: the mask adds nothing.
    field->setText(QString());
    EXPECT_EQ(field->text(), "");

    // The starting-page field takes four digits and no point.
    TextField* start = w.Aloitussivukentta(2);
    start->setText(QString());
    // Traced: 1 and 2 are taken, the point is refused, 3 and 4 are taken, and 5 is a fifth digit,
    // so the field reads 1234.
    type(start, QStringLiteral("12.345"));
    EXPECT_EQ(start->text(), "1234");
}

TEST_F(MainWindowLayout, KeyDownSeesEveryKeyFirstAndCanConsumeIt)
{
    // A field on its own, with no window, so only the key hook is involved.
    TextField field;
    QStringList seen;
    field.setKeyDownHandler([&](const QString& key) {
        seen << key;
        // Returning true consumes the key; "x" is seen but never reaches the field.
        return key == QLatin1String("x");
    });
    type(&field, QStringLiteral("axb"));
    // Return carries "\r", so the hook sees character 13.
    QKeyEvent ret(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QCoreApplication::sendEvent(&field, &ret);
    // Up carries no text, yet the hook sees it as character 30, so keys without text also pass
    // through KeyDown.
    QKeyEvent up(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
    QCoreApplication::sendEvent(&field, &up);
    EXPECT_EQ(field.text(), "ab");
    EXPECT_EQ(seen, (QStringList{"a", "x", "b", QString(QChar(13)), QString(QChar(30))}));
}

TEST_F(MainWindowLayout, FocusHooksRunForFocusWithinTheWindowOnly)
{
    TextField field;
    QStringList seen;
    field.setHandler(ControlEvent::GotFocus, [&] { seen << "got"; });
    field.setHandler(ControlEvent::LostFocus, [&] { seen << "lost"; });
    // Focus moving in by Tab, focus lost because the window was deactivated, and focus moving out
    // by a mouse click.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    QFocusEvent out(QEvent::FocusOut, Qt::MouseFocusReason);
    QFocusEvent deactivated(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QCoreApplication::sendEvent(&field, &in);
    QCoreApplication::sendEvent(&field, &deactivated);
    QCoreApplication::sendEvent(&field, &out);
    // The deactivation runs no LostFocus; only the mouse-driven focus change does.
    EXPECT_EQ(seen, (QStringList{"got", "lost"}));
}

TEST_F(MainWindowLayout, PopupMenusChangeOnlyWhenTheSelectionChanges)
{
    PopupMenu menu;
    int changes = 0;
    menu.setHandler(ControlEvent::Change, [&] { ++changes; });
    menu.addRow(QStringLiteral("1"));
    menu.addRows({QStringLiteral("2"), QStringLiteral("3")});
    // Neither addRow nor addRows selects a row, and neither runs Change.
    EXPECT_EQ(menu.listIndex(), -1); // adding selects nothing
    EXPECT_EQ(changes, 0);
    // Selecting a row runs Change once and makes text() that row.
    menu.setListIndex(2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(menu.text(), "3");
    // Choosing the same row again, or an index outside -1 to listCount - 1, is ignored without a
    // Change.
    menu.setListIndex(2);
    menu.setListIndex(3); // no such row
    menu.setListIndex(-2);
    EXPECT_EQ(changes, 1);
    menu.addRow(QStringLiteral("4"));
    // Adding a row keeps the current selection.
    EXPECT_EQ(menu.listIndex(), 2);
    // removeAllRows sets the index to -1 without running Change; the count stays at 1.
    menu.removeAllRows();
    EXPECT_EQ(menu.listIndex(), -1);
    EXPECT_EQ(menu.listCount(), 0);
    EXPECT_EQ(changes, 1);
    // Asking for a row that does not exist gives an empty string.
    EXPECT_EQ(menu.rowText(0), "");
    menu.addRows({QStringLiteral("8"), QStringLiteral("16")});
    // Selecting row 1 runs Change, and so does setting -1, which clears the selection; that makes
    // 3, while -2 earlier was ignored.
    menu.setListIndex(1);
    menu.setListIndex(-1);
    EXPECT_EQ(changes, 3);
}

TEST_F(MainWindowLayout, ButtonsRunActionAsTheirValueChanges)
{
    Window1 w;
    QStringList seen;
    for (int i = 0; i < 2; ++i)
        w.RBjarjestys(i)->setHandler(ControlEvent::Action, [&seen, i] { seen << QString::number(i); });
    w.CBextraPuoliarkki_16()->setHandler(ControlEvent::Action, [&] { seen << "check"; });
    // Action runs only for the radio switched on: turning on member 1 turns member 0 off without
    // running 0's handler.
    w.RBjarjestys(1)->setValue(true);
    EXPECT_FALSE(w.RBjarjestys(0)->value()); // one exclusive pair
    EXPECT_TRUE(w.RBextraMuoto(0)->value()); // other pairs keep theirs
    // Setting a radio that is already on runs nothing; after that, turning member 0 on adds "0".
    w.RBjarjestys(1)->setValue(true);
    w.RBjarjestys(0)->setValue(true);
    // A check box runs Action for each change, whether on or off.
    w.CBextraPuoliarkki_16()->setValue(true);
    w.CBextraPuoliarkki_16()->setValue(false);
    EXPECT_EQ(seen, (QStringList{"1", "0", "check", "check"}));
    // Binding radios of one page do not touch another page's.
    w.Sidontasisakkain_12()->setValue(true);
    EXPECT_FALSE(w.Sidontaperakkain_12()->value());
    EXPECT_TRUE(w.Sidontaperakkain_16()->value());
}

// Return held on a focused button, as the X server delivers it: each repeat
// is a release and a press at one time. Qt flags the pair as a repeat only
// when the press has reached it with the release; on a busy machine it may
// come after, and the pair comes unflagged. Either way the held key presses
// once; a new press, later than the release before it, presses again.
TEST_F(MainWindowLayout, AHeldReturnPressesAButtonOnceHoweverItsRepeatsArrive)
{
    // Both button classes must behave the same way.
    BevelButton bevel;
    PushButton push;
    for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&bevel, &push}) {
        SCOPED_TRACE(button->metaObject()->className());
        int clicks = 0;
        QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
        // Builds a Return event with the given timestamp and auto-repeat flag, and sends it
        // straight to the button.
        const auto send = [button](QEvent::Type type, quint64 time, bool flagged) {
            QKeyEvent key(type, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), flagged);
            key.setTimestamp(time);
            QCoreApplication::sendEvent(button, &key);
        };
        // One repeat is a release and a press carrying the same time.
        const auto repeat = [&send](quint64 time, bool flagged) {
            send(QEvent::KeyRelease, time, flagged);
            send(QEvent::KeyPress, time, flagged);
        };
        // Traced: the press at 1000 starts the hold; the four repeats from 1660 to 1780, flagged
        // or not, press nothing new; the release at 1805 clicks once.
        send(QEvent::KeyPress, 1000, false);
        repeat(1660, true);
        repeat(1700, false); // the press came apart from its release
        repeat(1740, true);
        repeat(1780, false);
        send(QEvent::KeyRelease, 1805, false);
        EXPECT_EQ(clicks, 1);
        // 1895 is later than the release at 1805, so this is a new press, and its release at 1985
        // makes the second click.
        send(QEvent::KeyPress, 1805 + 90, false); // pressed anew
        send(QEvent::KeyRelease, 1805 + 180, false);
        EXPECT_EQ(clicks, 2);
    }
}

// An unflagged press is taken for a repeat only when it is the key just
// released, at the very time of that release, and the time is a real one:
// another key released in the same millisecond, a later press, and key
// events made by code (time 0) press the button anew.
TEST_F(MainWindowLayout, OnlyThePressOfTheKeyJustReleasedAtItsTimeIsARepeat)
{
    struct Key {
        QEvent::Type type;
        Qt::Key key;
        quint64 time;
        bool flagged = false;
    };
    // Builds a press or a release event, unflagged unless asked.
    const auto press = [](Qt::Key key, quint64 time, bool flagged = false) {
        return Key{QEvent::KeyPress, key, time, flagged};
    };
    const auto release = [](Qt::Key key, quint64 time, bool flagged = false) {
        return Key{QEvent::KeyRelease, key, time, flagged};
    };
    struct Case {
        const char* name;
        std::vector<Key> keys;
        int clicks;
    };
    // Each case gives the keys in order and the clicks both buttons must report.
    const Case cases[] = {
        {"Return in the millisecond a letter is released",
            {press(Qt::Key_A, 1000), release(Qt::Key_A, 1100), press(Qt::Key_Return, 1100)}, 1},
        // Space presses the button itself, on its release.
        {"Return in the millisecond Space is released",
            {press(Qt::Key_Space, 1000), release(Qt::Key_Space, 1100), press(Qt::Key_Return, 1100)}, 2},
        {"Enter in the millisecond Return is released",
            {press(Qt::Key_Return, 1000), release(Qt::Key_Return, 1100), press(Qt::Key_Enter, 1100)}, 2},
        {"Return again later than its release",
            {press(Qt::Key_Return, 1000), release(Qt::Key_Return, 1100), press(Qt::Key_Return, 1101)}, 2},
        {"Return twice from code, without a time",
            {press(Qt::Key_Return, 0), release(Qt::Key_Return, 0), press(Qt::Key_Return, 0),
                release(Qt::Key_Return, 0)},
            2},
        {"Return repeated, unflagged",
            {press(Qt::Key_Return, 1000), release(Qt::Key_Return, 1500), press(Qt::Key_Return, 1500)}, 1},
        {"Return repeated from code, flagged",
            {press(Qt::Key_Return, 0), release(Qt::Key_Return, 0, true), press(Qt::Key_Return, 0, true)}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BevelButton bevel;
        PushButton push;
        for (QAbstractButton* button : std::initializer_list<QAbstractButton*>{&bevel, &push}) {
            SCOPED_TRACE(button->metaObject()->className());
            int clicks = 0;
            QObject::connect(button, &QAbstractButton::clicked, button, [&clicks] { ++clicks; });
            for (const Key& k : c.keys) {
                // The text each key carries: "a", a space, or "\r" for Return and Enter.
                const QString text = k.key == Qt::Key_A ? QStringLiteral("a")
                    : k.key == Qt::Key_Space            ? QStringLiteral(" ")
                                                        : QStringLiteral("\r");
                // Enter is sent with the keypad modifier, as a keypad key comes.
                const Qt::KeyboardModifiers modifiers = k.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
                QKeyEvent event(k.type, k.key, modifiers, text, k.flagged);
                event.setTimestamp(k.time);
                QCoreApplication::sendEvent(button, &event);
            }
            // The letter case gives 1 because the letter clicks nothing and Return presses anew;
            // the Space case gives 2 because Space clicks on its release and Return is a different
            // key; code-made events at time 0 are never taken as repeats unless flagged.
            EXPECT_EQ(clicks, c.clicks);
        }
    }
}

// ---- Pictures -------------------------------------------------------------------------

TEST_F(MainWindowLayout, PicturesAreMadeOnceAndSharedByEveryWindow)
{
    // This test makes every picture afresh below, so a second run of it in
    // the same process starts with counts above 1: what counts is that the
    // windows make none that was made before, and each missing one once.
    const std::vector<QString> shared = {"ArkkiMarginaalit", "KaksisivuinenyhdessaUusi", "Kark16A50Uusi",
        "puoli8liuskaUusi"};
    // Takes the load count of each shared picture before any window in this test is built.
    std::vector<int> before;
    for (const QString& name : shared)
        before.push_back(pictures::loadCount(name));
    Window1 first;
    Window1 second;
    // Each call returns the same picture.
    EXPECT_EQ(ArkkiMarginaalit(), ArkkiMarginaalit());
    // The size canvases of both windows show that one picture.
    for (Canvas* c : {first.Canvas1(), first.Canvas4(), first.Canvas7(), first.Canvas10(), first.Canvas11(),
             second.Canvas1(), second.Canvas11()})
        EXPECT_EQ(c->backdrop(), ArkkiMarginaalit());
    // Both windows share Canvas12's picture.
    EXPECT_EQ(first.Canvas12()->backdrop(), second.Canvas12()->backdrop());
    for (std::size_t i = 0; i < shared.size(); ++i)
        EXPECT_EQ(pictures::loadCount(shared[i]), std::max(before[i], 1)) << shared[i].toStdString();
    // An unknown name gives nullptr rather than an empty picture.
    EXPECT_EQ(pictures::load(QStringLiteral("no such picture")), nullptr);
    // 14 pictures are known by name.
    EXPECT_EQ(pictures::names().size(), 14);
    for (const QString& name : pictures::names()) {
        const Picture p = pictures::load(name);
        ASSERT_NE(p, nullptr);
        // Each picture's drawn area starts at the origin and matches the size listed for it.
        EXPECT_EQ(p->boundingRect(), QRect(QPoint(0, 0), pictures::size(name))) << name.toStdString();
    }
}

// Every page label lies inside a page cell of its canvas's picture, in every
// arrangement the program puts it in; the side names lie below the cells.
TEST_F(MainWindowLayout, EveryPageLabelLiesInAPageCellOfItsPicture)
{
    Window1 w;
    // Maps each canvas holding labels to the picture whose cells its labels must lie in.
    const std::map<QString, QString> pictureOf = {{"Canvas2", "KaksisivuinenyhdessaUusi"},
        {"Canvas5", "ark8A75Uusi"}, {"Canvas6", "ark8B75Uusi"}, {"Canvas8", "Kark8lA75Uusi"},
        {"Canvas9", "Kark8lB75Uusi"}, {"Canvas15", "ark12A75Uusi"}, {"Canvas16", "ark12B75Uusi"},
        {"Canvas12", "Kark16A50Uusi"}, {"Canvas13", "Kark16B50Uusi"}, {"Canvas14", "puoli4sivuinenUusi"},
        {"Canvas3", "puoli8liuskaUusi"}};
    // A page label must lie wholly inside one cell. A side label (Puoli) must touch no cell yet
    // stay inside the picture.
    auto check = [&](const QString& pictureName, Label* label) {
        const QList<QRectF> cells = pictures::pageCells(pictureName);
        // The label's geometry is relative to its canvas, the same frame the cells are given in.
        const QRectF r = label->geometry();
        const bool inCell = std::any_of(cells.begin(), cells.end(), [&](const QRectF& c) { return c.contains(r); });
        if (label->name().startsWith(QLatin1String("Puoli"))) {
            EXPECT_FALSE(std::any_of(cells.begin(), cells.end(), [&](const QRectF& c) { return c.intersects(r); }))
                << label->name().toStdString() << label->index();
            EXPECT_TRUE(QRectF(QPointF(0, 0), pictures::size(pictureName)).contains(r));
        } else {
            EXPECT_TRUE(inCell) << label->name().toStdString() << " on " << pictureName.toStdString();
        }
    };
    int labels = 0;
    for (Control* c : w.controls()) {
        auto* label = dynamic_cast<Label*>(c);
        // Only labels whose direct parent is a canvas are checked.
        auto* canvas = label ? dynamic_cast<Canvas*>(label->parentWidget()) : nullptr;
        if (!canvas)
            continue;
        ++labels;
        // at() throws for a canvas missing from the map, so any label on an unlisted canvas stops
        // the test.
        const QString pictureName = pictureOf.at(canvas->name());
        // Each canvas is exactly the size of its picture, so cells and labels line up.
        EXPECT_EQ(canvas->size(), pictures::size(pictureName));
        check(pictureName, label);
    }
    // 48 Sivu labels, 12 half-sheet labels (8 + 4) and 10 side labels (five PuoliA and five
    // PuoliB).
    EXPECT_EQ(labels, 48 + 12 + 10);

    // No two labels of one canvas share a cell.
    for (const auto& [canvasName, pictureName] : pictureOf) {
        const QList<QRectF> cells = pictures::pageCells(pictureName);
        for (const QRectF& cell : cells) {
            int inside = 0;
            for (Control* c : w.controls()) {
                auto* label = dynamic_cast<Label*>(c);
                // The canvas is identified by objectName, matching the keys of pictureOf.
                if (label && label->parentWidget()->objectName() == canvasName && cell.contains(label->geometry()))
                    ++inside;
            }
            EXPECT_EQ(inside, 1) << pictureName.toStdString();
        }
    }

    // High page lip: the upper and lower pairs of rows trade places.
    for (Control* c : w.controls()) {
        // Only the sixteen Sivu labels of the 16-page model are moved.
        if (!c->name().endsWith(QLatin1String("_16")) || !c->name().startsWith(QLatin1String("Sivu"))
            || !dynamic_cast<Label*>(c))
            continue;
        const int top = c->top();
        // Swaps the upper and lower pairs of rows: 241 and 330 trade places, as do 285 and 374,
        // e.g. Sivu4_16 moves from 241 to 330. Every one of the sixteen tops is one of these four
        // values.
        c->setTop(top == 241 ? 330 : top == 330 ? 241 : top == 285 ? 374 : 285);
        // Chooses the picture by the label's canvas, Canvas12 or Canvas13.
        check(static_cast<Canvas*>(c->asWidget()->parentWidget()) == w.Canvas12() ? "Kark16A50Uusi" : "Kark16B50Uusi",
            static_cast<Label*>(c));
    }
    // Work and tumble: the half sheet's other picture and places.
    const int tumble[8][2] = {{479, 600}, {534, 600}, {534, 503}, {479, 503}, {435, 503}, {579, 503}, {579, 600},
        {435, 600}};
    Label* half[8] = {w.LisaArkkiSivu16_1(), w.LisaArkkiSivu16_2(), w.LisaArkkiSivu16_3(), w.LisaArkkiSivu16_4(),
        w.LisaArkkiSivu16_5(), w.LisaArkkiSivu16_6(), w.LisaArkkiSivu16_7(), w.LisaArkkiSivu16_8()};
    for (int k = 0; k < 8; ++k) {
        half[k]->setPlace(tumble[k][0], tumble[k][1]);
        // Checked against puoli8sivuinen50Uusi, a different picture from the one Canvas3 shows,
        // and one not listed in pictureOf.
        check(QStringLiteral("puoli8sivuinen50Uusi"), half[k]);
    }
}

// Every page label at its own place, 37 by 20, on its own canvas, in every
// arrangement: a label that trades places with another one fails here.
TEST_F(MainWindowLayout, EveryPageLabelStandsAtItsOwnPlaceOnItsOwnCanvas)
{
    // A canvas's expected place in window coordinates and the panel page it sits on.
    struct CanvasPlace {
        const char* name;
        int page; // of PagePanel1, 1 to 5
        QRect place;
    };
    // Eleven canvases, matching the keys of pictureOf.
    const CanvasPlace canvases[] = {
        {"Canvas2", 1, {299, 250, 330, 257}},
        {"Canvas5", 2, {298, 198, 175, 250}},
        {"Canvas6", 2, {459, 198, 175, 250}},
        {"Canvas14", 2, {418, 464, 214, 171}},
        {"Canvas8", 3, {332, 233, 132, 350}},
        {"Canvas9", 3, {470, 233, 129, 350}},
        {"Canvas15", 4, {296, 230, 175, 350}},
        {"Canvas16", 4, {457, 230, 175, 350}},
        {"Canvas12", 5, {318, 215, 150, 240}},
        {"Canvas13", 5, {470, 215, 150, 240}},
        {"Canvas3", 5, {424, 492, 205, 151}},
    };
    // A label's expected window position and the canvas it must sit on.
    struct LabelPlace {
        std::string name;
        const char* canvas;
        int left;
        int top;
    };
    // As a new window places them: the 16-page model with Low page lip, its
    // half sheet in the Work and turn shape.
    const std::vector<LabelPlace> stored = {
        {"Sivu1_4", "Canvas2", 322, 401}, {"Sivu2_4", "Canvas2", 559, 401}, {"Sivu3_4", "Canvas2", 559, 311},
        {"Sivu4_4", "Canvas2", 322, 311},

        {"Sivu1_8", "Canvas5", 399, 369}, {"Sivu4_8", "Canvas5", 399, 222}, {"Sivu5_8", "Canvas5", 331, 222},
        {"Sivu8_8", "Canvas5", 331, 369}, {"Sivu2_8", "Canvas6", 492, 369}, {"Sivu3_8", "Canvas6", 492, 222},
        {"Sivu6_8", "Canvas6", 559, 222}, {"Sivu7_8", "Canvas6", 559, 369},
        {"LisaArkkiSivu8_1", "Canvas14", 431, 572}, {"LisaArkkiSivu8_2", "Canvas14", 587, 571},
        {"LisaArkkiSivu8_3", "Canvas14", 587, 504}, {"LisaArkkiSivu8_4", "Canvas14", 431, 505},

        {"Sivu1_8l", "Canvas8", 350, 477}, {"Sivu4_8l", "Canvas8", 350, 276}, {"Sivu5_8l", "Canvas8", 350, 344},
        {"Sivu8_8l", "Canvas8", 350, 410}, {"Sivu2_8l", "Canvas9", 540, 477}, {"Sivu3_8l", "Canvas9", 540, 276},
        {"Sivu6_8l", "Canvas9", 540, 344}, {"Sivu7_8l", "Canvas9", 540, 410},

        {"Sivu12_12", "Canvas15", 330, 311}, {"Sivu1_12", "Canvas15", 396, 311}, {"Sivu4_12", "Canvas15", 396, 344},
        {"Sivu5_12", "Canvas15", 396, 488}, {"Sivu9_12", "Canvas15", 330, 344}, {"Sivu8_12", "Canvas15", 330, 488},
        {"Sivu2_12", "Canvas16", 490, 311}, {"Sivu3_12", "Canvas16", 490, 344}, {"Sivu6_12", "Canvas16", 490, 488},
        {"Sivu7_12", "Canvas16", 558, 488}, {"Sivu10_12", "Canvas16", 558, 344}, {"Sivu11_12", "Canvas16", 558, 311},

        {"Sivu4_16", "Canvas12", 324, 241}, {"Sivu5_16", "Canvas12", 419, 241}, {"Sivu13_16", "Canvas12", 324, 285},
        {"Sivu12_16", "Canvas12", 419, 285}, {"Sivu16_16", "Canvas12", 324, 330}, {"Sivu9_16", "Canvas12", 419, 330},
        {"Sivu1_16", "Canvas12", 324, 374}, {"Sivu8_16", "Canvas12", 419, 374}, {"Sivu6_16", "Canvas13", 476, 241},
        {"Sivu3_16", "Canvas13", 570, 241}, {"Sivu11_16", "Canvas13", 476, 285}, {"Sivu14_16", "Canvas13", 570, 285},
        {"Sivu10_16", "Canvas13", 476, 330}, {"Sivu15_16", "Canvas13", 570, 330}, {"Sivu7_16", "Canvas13", 476, 374},
        {"Sivu2_16", "Canvas13", 570, 374},
        {"LisaArkkiSivu16_1", "Canvas3", 574, 607}, {"LisaArkkiSivu16_2", "Canvas3", 574, 504},
        {"LisaArkkiSivu16_3", "Canvas3", 441, 504}, {"LisaArkkiSivu16_4", "Canvas3", 441, 607},
        {"LisaArkkiSivu16_5", "Canvas3", 485, 607}, {"LisaArkkiSivu16_6", "Canvas3", 485, 504},
        {"LisaArkkiSivu16_7", "Canvas3", 530, 504}, {"LisaArkkiSivu16_8", "Canvas3", 530, 607},
    };
    // High page lip, read as the sheet: the label at each row and column.
    const int highLipTops[4] = {241, 285, 330, 374};
    const int highLipLefts[4] = {324, 419, 476, 570};
    // The page at each row and column. For example highLip[1][0] = 1 puts Sivu1_16 at (324, 285),
    // where with Low page lip it sits at (324, 374): the row swap of the test before.
    const int highLip[4][4] = {{16, 9, 10, 15}, {1, 8, 7, 2}, {4, 5, 6, 3}, {13, 12, 11, 14}};
    // The half sheet in the Work and tumble shape.
    const std::vector<LabelPlace> workAndTumble = {
        {"LisaArkkiSivu16_1", "Canvas3", 479, 600}, {"LisaArkkiSivu16_2", "Canvas3", 534, 600},
        {"LisaArkkiSivu16_3", "Canvas3", 534, 503}, {"LisaArkkiSivu16_4", "Canvas3", 479, 503},
        {"LisaArkkiSivu16_5", "Canvas3", 435, 503}, {"LisaArkkiSivu16_6", "Canvas3", 579, 503},
        {"LisaArkkiSivu16_7", "Canvas3", 579, 600}, {"LisaArkkiSivu16_8", "Canvas3", 435, 600},
    };

    Window1 w;
    for (const CanvasPlace& c : canvases) {
        SCOPED_TRACE(c.name);
        // findControl looks up a control by its name.
        Control* canvas = w.findControl(c.name);
        ASSERT_NE(dynamic_cast<Canvas*>(canvas), nullptr);
        EXPECT_EQ(QRect(canvas->left(), canvas->top(), canvas->asWidget()->width(), canvas->asWidget()->height()),
            c.place);
        // Pages in the table count from 1, the panel from 0.
        EXPECT_EQ(canvas->asWidget()->parentWidget(), w.PagePanel1()->page(c.page - 1));
    }
    auto expectAt = [&](const std::vector<LabelPlace>& places) {
        for (const LabelPlace& p : places) {
            SCOPED_TRACE(p.name);
            auto* label = dynamic_cast<Label*>(w.findControl(p.name));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(QPoint(label->left(), label->top()), QPoint(p.left, p.top));
            // Every page label is 37 by 20.
            EXPECT_EQ(label->size(), QSize(37, 20));
            EXPECT_EQ(label->parentWidget()->objectName(), QLatin1String(p.canvas));
        }
    };
    expectAt(stored);
    // The table holds every page label there is.
    int pageLabels = 0;
    for (Control* c : w.controls()) {
        if (dynamic_cast<Label*>(c) && dynamic_cast<Canvas*>(c->asWidget()->parentWidget())
            && !c->name().startsWith(QLatin1String("Puoli")))
            ++pageLabels;
    }
    EXPECT_EQ(pageLabels, int(stored.size()));

    // Turning on the second member of RBjarjestys rearranges the sixteen labels for High page lip.
    w.RBjarjestys(1)->setValue(true); // High page lip
    std::vector<LabelPlace> high;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // Columns 0 and 1 fall on Canvas12, columns 2 and 3 on Canvas13.
            high.push_back({"Sivu" + std::to_string(highLip[row][column]) + "_16", column < 2 ? "Canvas12" : "Canvas13", highLipLefts[column], highLipTops[row]});
        }
    }
    expectAt(high);
    // Switching back restores every stored place, the half-sheet labels included.
    w.RBjarjestys(0)->setValue(true);
    expectAt(stored);

    // The check box goes on first; then the second RBextraMuoto member moves the half-sheet
    // labels.
    w.CBextraPuoliarkki_16()->setValue(true);
    w.RBextraMuoto(1)->setValue(true); // Work and tumble
    expectAt(workAndTumble);
    // Going back to the first shape restores the stored places while the check box stays on.
    w.RBextraMuoto(0)->setValue(true);
    expectAt(stored);
}

// ---- Fonts: every caption and number fits its control -------------------------------------

TEST_F(MainWindowLayout, EveryCaptionFitsItsControl)
{
    // The window is shown, so the measurements below use the controls as they appear.
    Window1 w;
    w.show();
    // The captions the program writes later too.
    const QStringList placeCaptions = {kieliversiot::kEkaArkki(), kieliversiot::kVikaArkki(),
        kieliversiot::kKansiArkki(), kieliversiot::kArkkiSisimmaisena()};
    const QStringList sideNames = {kieliversiot::kTekstiPriimaB(), kieliversiot::kTekstiSekundaB(),
        kieliversiot::kTekstiPriimaC(), kieliversiot::kTekstiSekundaC()};
    for (Control* c : w.controls()) {
        QWidget* widget = c->asWidget();
        // The metrics come from the control's own font, not the window's.
        const QFontMetrics fm(widget->font());
        SCOPED_TRACE(c->name().toStdString() + " " + std::to_string(c->index()));
        if (auto* label = dynamic_cast<Label*>(c)) {
            // A label is measured with its current text and with any other text the program may
            // write into it.
            QStringList texts = {label->text()};
            if (c->name().startsWith(QLatin1String("Puoli")))
                texts << sideNames;
            if (c->name().startsWith(QLatin1String("Sivu")) || c->name().startsWith(QLatin1String("LisaArkki")))
                texts << QStringLiteral("0000"); // page numbers up to 648 and beyond
            for (const QString& text : texts) {
                label->setText(text);
                // A wrapping label must need no more height than it has at its own width.
                if (label->wordWrap()) {
                    EXPECT_LE(label->heightForWidth(label->width()), label->height()) << text.toStdString();
                } else {
                    // A one-line label must fit its text across the contents width and its font
                    // height within its own height.
                    EXPECT_LE(fm.horizontalAdvance(text), label->contentsRect().width()) << text.toStdString();
                    EXPECT_LE(fm.height(), label->height());
                }
            }
        } else if (auto* button = dynamic_cast<QAbstractButton*>(widget)) {
            QStringList texts = {button->text()};
            if (c->name().startsWith(QLatin1String("RBpuoliarkinpaikka")))
                texts << placeCaptions;
            for (const QString& text : texts) {
                button->setText(text);
                // The hinted width must fit; the height allows 2 pixels of slack.
                EXPECT_LE(button->sizeHint().width(), button->width()) << text.toStdString();
                EXPECT_LE(button->sizeHint().height(), button->height() + 2) << text.toStdString();
            }
        } else if (auto* box = dynamic_cast<GroupBox*>(c)) {
            // The title plus 8 pixels must fit the box's width.
            EXPECT_LE(fm.horizontalAdvance(box->title()) + 8, box->width());
        } else if (auto* popup = dynamic_cast<PopupMenu*>(c)) {
            // Sheet series and size names are longer than these two narrow
            // menus: they end in an ellipsis there and show whole in the list.
            if (c->name() == QLatin1String("puJarjestelma") || c->name() == QLatin1String("puJarjKoko"))
                continue;
            // Asks the style for the combo box's text area, which is narrower than the whole
            // control because of the frame and the arrow.
            QStyleOptionComboBox option;
            option.initFrom(popup);
            const QRect field = popup->style()->subControlRect(QStyle::CC_ComboBox, &option,
                QStyle::SC_ComboBoxEditField, popup);
            QStringList rows;
            for (int r = 0; r < popup->listCount(); ++r)
                rows << popup->rowText(r);
            // The two count menus are also tried with "648".
            if (c->name() == QLatin1String("sivumaara16") || c->name() == QLatin1String("sivumaara8"))
                rows << QStringLiteral("648");
            // The sheet menus, capitalised Arkki12 included, are also tried with the two-digit
            // "50", beside their starting "1".
            if (c->name().startsWith(QLatin1String("arkki")) || c->name() == QLatin1String("Arkki12"))
                rows << QStringLiteral("50");
            for (const QString& row : rows)
                EXPECT_LE(fm.horizontalAdvance(row), field.width()) << row.toStdString();
        } else if (auto* field = dynamic_cast<TextField*>(c)) {
            // A text field's contents area must be at least as tall as one line of its font.
            EXPECT_LE(fm.height(), field->contentsRect().height());
        }
    }
}

} // namespace
