// The main window's page and sheet geometry as a user meets it: the sheet
// series and size pop-ups, the sheet margin fields, the page margin and
// milling allowance fields, the largest page size of the model on show and
// the switch between millimetres and inches, in every open main window.
//
// Each test opens its windows, shows and activates them, and marks them fully
// open (onkokonaanauki) itself, as a window's first activation does once it
// has placed the stored settings. Typing goes through the keyboard focus and
// key clicks or a text set while the field has the focus.

#include "dialogs/ui/window4.h"
#include "geometry/lengthtext.h"
#include "geometry/pagesize.h"
#include "mainwindow/ui/window1.h"
#include "shell/customsizes.h"
#include "shell/numbers.h"
#include "shell/ui/app.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "uitestsupport.h"

#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>
#include <map>
#include <random>
#include "qstringprinter.h"

namespace {

// A main window that counts its page-size computations and how deeply they
// nest.
class CountingWindow : public Window1 {
public:
    void paivitakoot(std::int64_t tab) override
    {
        ++computations;
        ++depth;
        deepest = std::max(deepest, depth);
        Window1::paivitakoot(tab);
        --depth;
    }
    int computations = 0;
    int depth = 0;
    int deepest = 0;
};

class MainWindowGeometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::closeAllWindows();
        m_settings = App();
        m_sizes = App().customSizes().rows();
        static_cast<AppSettings&>(App()) = AppSettings{};
        App().omatArkkiMitatTyhjenna();
    }

    void TearDown() override
    {
        Window1::setHandlerObserver(nullptr);
        uitest::closeAllWindows();
        static_cast<AppSettings&>(App()) = m_settings;
        App().omatArkkiMitatTyhjenna();
        for (const CustomSheetSize& s : m_sizes)
            App().omatArkkimitatLisaaTietue(s.widthMm, s.heightMm, s.name, s.widthIn, s.heightIn);
    }

    // A new main window, shown, active and fully open.
    template <class Kind = Window1>
    Kind* open()
    {
        auto* w = new Kind;
        w->show();
        activate(w);
        return w;
    }

    static void activate(Window1* w)
    {
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        w->onkokonaanauki = true;
    }

    // Chooses a sheet as a user does: the series, then the size.
    static void choose(Window1* w, int series, int size)
    {
        if (w->puJarjestelma()->listIndex() == series) // run the series change anyway
            w->puJarjestelma()->setListIndex(series == 0 ? 1 : 0);
        w->puJarjestelma()->setListIndex(series);
        w->puJarjKoko()->setListIndex(size);
    }

    static void showPage(Window1* w, int tab) { w->sivurakennepopup()->setListIndex(tab); }

    // Types a text into a field: focus, select all, one key click per character.
    static void type(TextField* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->selectAll();
        QTest::keyClicks(field, text);
    }

    // Enters any text (including what the input mask would refuse) into a
    // field that has the focus, as pasting does.
    static void enter(TextField* field, const QString& text)
    {
        field->setFocus(Qt::TabFocusReason);
        field->setText(text);
    }

    static void leaveFields(Window1* w) { w->sivurakennepopup()->setFocus(Qt::TabFocusReason); }

    static double value(const TextField* field) { return numbers::toReal(field->text()); }

    AppSettings m_settings;
    QList<CustomSheetSize> m_sizes;
};

constexpr int kIsoA = 0;
constexpr int kA4 = 6;
constexpr int kA6 = 8;
constexpr int kA8 = 10;
constexpr int kJisB = 6;
constexpr int kNonMetric = 8;
constexpr int kLetter = 4;
constexpr int kCustom = 9;

// ---- Sheet series and size ------------------------------------------------------------

TEST_F(MainWindowGeometry, ChoosingIsoAAndA4ShowsThePageSizesOfEveryModel)
{
    Window1* w = open();
    w->puJarjestelma()->setListIndex(1);
    w->puJarjestelma()->setListIndex(kIsoA);
    PopupMenu* sizes = w->puJarjKoko();
    ASSERT_EQ(sizes->listCount(), 13);
    EXPECT_EQ(sizes->rowText(0), "4A0");
    EXPECT_EQ(sizes->rowText(12), "A10");
    EXPECT_EQ(sizes->listIndex(), -1);
    EXPECT_TRUE(sizes->isEnabled());
    EXPECT_EQ(w->painoarkinleveys, 0);
    EXPECT_EQ(w->leve(0)->text(), "");
    EXPECT_EQ(App().arkinkokoindeksi[0], kIsoA);

    sizes->setListIndex(kA4);
    EXPECT_EQ(w->painoarkinleveys, 210);
    EXPECT_EQ(w->painoarkinkorkeus, 297);
    EXPECT_EQ(App().arkinkokoindeksi[1], kA4);

    // width, height of each model on a bare A4
    const std::pair<const char*, const char*> expected[5] = {
        {"148.5", "210"}, {"105", "148.5"}, {"74.25", "210"}, {"105", "99"}, {"74.25", "105"}};
    EXPECT_EQ(w->leve(0)->text(), expected[0].first);
    EXPECT_EQ(w->korke(0)->text(), expected[0].second);
    for (int tab = 1; tab < 5; ++tab) {
        EXPECT_EQ(w->leve(tab)->text(), "") << "only the page on show is computed";
        showPage(w, tab);
        EXPECT_EQ(w->leve(tab)->text(), expected[tab].first) << tab;
        EXPECT_EQ(w->korke(tab)->text(), expected[tab].second) << tab;
    }

    // A page margin of 5 and a milling allowance of 3 on the 8-page model.
    showPage(w, 1);
    type(w->margi(1), QStringLiteral("5"));
    type(w->karhe(1), QStringLiteral("3"));
    EXPECT_EQ(w->leve(1)->text(), "97");
    EXPECT_EQ(w->korke(1)->text(), "138.5");

    // Top and bottom sheet margins of 10 on the 16-page model.
    showPage(w, 4);
    type(w->arkinmargiTop(), QStringLiteral("10"));
    type(w->arkinmargiBot(), QStringLiteral("10"));
    EXPECT_EQ(w->leve(4)->text(), "69.25");
}

TEST_F(MainWindowGeometry, SheetSizesComeFromTheTableOfTheUnitInForce)
{
    Window1* w = open();
    struct Case {
        int series, size;
        bool inches;
        double width, height;
    };
    const Case cases[] = {{kIsoA, kA4, false, 210, 297}, {kIsoA, kA4, true, 8.25, 11.75},
        {kNonMetric, kLetter, false, 216, 279}, {kNonMetric, kLetter, true, 8.5, 11}};
    for (const Case& c : cases) {
        w->mittaYksikonVaihto(c.inches);
        choose(w, c.series, c.size);
        EXPECT_EQ(w->painoarkinleveys, c.width) << c.series << " " << c.inches;
        EXPECT_EQ(w->painoarkinkorkeus, c.height) << c.series << " " << c.inches;
    }
}

TEST_F(MainWindowGeometry, ANewSeriesBlanksThePageSizeUntilASizeIsChosen)
{
    Window1* w = open();
    choose(w, kIsoA, kA4);
    showPage(w, 1);
    showPage(w, 0);
    ASSERT_EQ(w->leve(0)->text(), "148.5");

    w->puJarjestelma()->setListIndex(kJisB);
    EXPECT_EQ(w->puJarjKoko()->listIndex(), -1);
    EXPECT_EQ(w->puJarjKoko()->listCount(), 11);
    EXPECT_EQ(w->painoarkinleveys, 0);
    EXPECT_EQ(w->painoarkinkorkeus, 0);
    EXPECT_EQ(w->leve(0)->text(), "");
    EXPECT_EQ(w->korke(0)->text(), "");
    EXPECT_EQ(w->leve(1)->text(), "105") << "a page not on show keeps its sizes";
    EXPECT_EQ(App().arkinkokoindeksi[1], kA4) << "the series leaves the size setting alone";

    w->puJarjKoko()->setListIndex(5); // JIS B5, 182 x 257
    EXPECT_EQ(w->leve(0)->text(), "128.5");
    EXPECT_EQ(w->korke(0)->text(), "182");

    // The custom series with no custom sizes: nothing to choose.
    w->puJarjestelma()->setListIndex(kCustom);
    EXPECT_EQ(w->puJarjKoko()->listCount(), 0);
    EXPECT_FALSE(w->puJarjKoko()->isEnabled());
    EXPECT_EQ(w->leve(0)->text(), "");
}

TEST_F(MainWindowGeometry, TheCustomSeriesShowsAStoredSizeInBothUnits)
{
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.5", "27.5");
    App().omatArkkimitatLisaaTietue("320", "450", "Proof, large", "12.6", "17.7");
    Window1* w = open();
    choose(w, kCustom, 0);
    EXPECT_EQ(w->puJarjKoko()->rowText(0), "Poster");
    EXPECT_EQ(w->puJarjKoko()->rowText(1), "Proof, large");
    EXPECT_TRUE(w->puJarjKoko()->isEnabled());
    EXPECT_EQ(w->painoarkinleveys, 500);
    EXPECT_EQ(w->painoarkinkorkeus, 700);
    EXPECT_EQ(w->leve(0)->text(), "350");
    EXPECT_EQ(w->korke(0)->text(), "500");

    w->mittaYksikonVaihto(true);
    EXPECT_EQ(w->painoarkinleveys, 19.5);
    EXPECT_EQ(w->painoarkinkorkeus, 27.5);
    EXPECT_EQ(w->leve(0)->text(), "13.75");
    EXPECT_EQ(w->korke(0)->text(), "19.5");

    // The hidden size-name list: the ten standard names, then the custom
    // names split at commas.
    w->lisaaomatmitatvalikkoon();
    PopupMenu* names = w->puArkkikoot();
    ASSERT_EQ(names->listCount(), 13);
    EXPECT_EQ(names->rowText(0), "A4");
    EXPECT_EQ(names->rowText(9), "B0");
    EXPECT_EQ(names->rowText(10), "Poster");
    EXPECT_EQ(names->rowText(11), "Proof");
    EXPECT_EQ(names->rowText(12), " large");
    EXPECT_EQ(names->listIndex(), -1);
}

// A size browser that counts how often it is brought up to date.
class CountingBrowser : public arkkikokoikkuna {
public:
    void paivitaNykyinenArkki() override { ++updates; }
    int updates = 0;
};

TEST_F(MainWindowGeometry, ShowOpensABrowserPerPressAndASizeChangeUpdatesEveryBrowser)
{
    Window1* a = open();
    Window1* b = open();
    auto browsers = [] {
        QList<arkkikokoikkuna*> list;
        for (QWidget* w : App().windows())
            if (auto* browser = qobject_cast<arkkikokoikkuna*>(w))
                list << browser;
        return list;
    };
    b->BevelButton1()->click();
    b->BevelButton1()->click();
    ASSERT_EQ(browsers().size(), 2);
    EXPECT_NE(browsers()[0], browsers()[1]);
    for (arkkikokoikkuna* browser : browsers()) {
        EXPECT_EQ(browser->IsantaIkkuna, b);
        EXPECT_TRUE(browser->isVisible());
    }

    auto* ofA = new CountingBrowser;
    ofA->IsantaIkkuna = a;
    auto* ofB = new CountingBrowser;
    ofB->IsantaIkkuna = b;
    choose(b, kIsoA, kA4);
    EXPECT_EQ(ofA->updates, 1);
    EXPECT_EQ(ofB->updates, 1);
    b->puJarjKoko()->setListIndex(-1);
    EXPECT_EQ(ofA->updates, 2);
}

// ---- Sheet margins ----------------------------------------------------------------------

TEST_F(MainWindowGeometry, SheetMarginsAreHeldWithinATenthOfTheSheet)
{
    Window1* w = new Window1;
    // Before the window is fully open a margin is shown as it is and not stored.
    w->arkinmargiTop()->setText(QStringLiteral("500"));
    EXPECT_EQ(w->arkinmargiTop()->text(), "500");
    EXPECT_EQ(App().arkintopmargi, 0);

    w->show();
    activate(w);
    choose(w, kIsoA, kA4);
    type(w->arkinmargiTop(), QStringLiteral("30"));
    EXPECT_EQ(w->arkinmargiTop()->text(), "29.7");
    EXPECT_EQ(App().arkintopmargi, 29.7);
    type(w->arkinmargiLe(), QStringLiteral("25"));
    EXPECT_EQ(w->arkinmargiLe()->text(), "21");
    EXPECT_EQ(App().arkinvasenmargi, 21);
    type(w->arkinmargiBot(), QStringLiteral("29.70"));
    EXPECT_EQ(w->arkinmargiBot()->text(), "29.70");
    EXPECT_EQ(App().arkinbottommargi, 29.7);
    enter(w->arkinmargiRi(), QStringLiteral("-4"));
    EXPECT_EQ(w->arkinmargiRi()->text(), "0");
    enter(w->arkinmargiRi(), QStringLiteral("abc"));
    EXPECT_EQ(w->arkinmargiRi()->text(), "abc");
    EXPECT_EQ(App().arkinoikeamargi, 0);
    // The page on show follows each edit: (297 - 29.7 - 29.7) / 2 and 210 - 21.
    EXPECT_EQ(w->leve(0)->text(), "118.8");
    EXPECT_EQ(w->korke(0)->text(), "189");

    // Inches on SRA3 (450 mm, 17.7165... in): the limit is written rounded down.
    w->mittaYksikonVaihto(true);
    choose(w, 4, 3);
    type(w->arkinmargiTop(), QStringLiteral("5"));
    EXPECT_EQ(w->arkinmargiTop()->text(), "1.7716");

    // No sheet chosen: a margin can only be 0.
    w->puJarjKoko()->setListIndex(-1);
    type(w->arkinmargiLe(), QStringLiteral("1"));
    EXPECT_EQ(w->arkinmargiLe()->text(), "0");
    EXPECT_EQ(App().arkinvasenmargi, 0);
}

// ---- Every number shown whole ----------------------------------------------------------

// Whether a field shows its whole text: the advance of the text in the
// field's own font, with the 1-pixel cursor after it, within the field's
// contents (inside its frame) less the 2 pixels QLineEdit keeps on either
// side; in a font no smaller than the readable floor.
::testing::AssertionResult showsWhole(const TextField* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).marginsRemoved(field->textMargins());
    const int advance = field->fontMetrics().horizontalAdvance(field->text());
    if (advance + 1 <= contents.width() - 4 && QFontInfo(field->font()).pixelSize() >= TextField::kSmallestPixelSize)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << field->name().toStdString() << " shows \"" << field->text().toStdString()
                                         << "\" " << advance << " px wide in " << contents.width() << " px at "
                                         << QFontInfo(field->font()).pixelSize() << " px";
}

TEST_F(MainWindowGeometry, EveryPageSizeIsShownWholeOnEveryStandardSheet)
{
    Window1* w = open();
    struct Unit {
        bool inches;
        const char* fractionalMargin;
    };
    int shown = 0;
    for (const Unit& unit : {Unit{false, "2.5"}, Unit{true, "0.1"}}) {
        w->mittaYksikonVaihto(unit.inches);
        for (const char* pageMargin : {"0", unit.fractionalMargin}) {
            for (int tab = 0; tab < 5; ++tab) {
                showPage(w, tab);
                type(w->margi(tab), QString::fromLatin1(pageMargin));
                leaveFields(w);
                for (int series = 0; series < kCustom; ++series) {
                    choose(w, series, 0);
                    for (int size = 0; size < w->puJarjKoko()->listCount(); ++size) {
                        w->puJarjKoko()->setListIndex(size);
                        SCOPED_TRACE(w->puJarjKoko()->text().toStdString() + (unit.inches ? " in, " : " mm, ")
                            + "model " + std::to_string(tab) + ", page margin " + pageMargin);
                        ASSERT_FALSE(w->korke(tab)->text().isEmpty());
                        EXPECT_TRUE(showsWhole(w->korke(tab)));
                        EXPECT_TRUE(showsWhole(w->leve(tab)));
                        ++shown;
                    }
                }
            }
        }
    }
    EXPECT_EQ(shown, 2 * 2 * 5 * 82); // two units, two page margins, five models, 82 standard sheets
}

TEST_F(MainWindowGeometry, AFieldShowsItsNumberWholeOnceTheFocusLeavesAndScrollsWhileEdited)
{
    Window1* w = open();
    choose(w, kIsoA, 0); // 4A0: a tenth of the sheet is more than 123
    TextField* margin = w->arkinmargiTop();
    const QFont given = margin->font();
    type(margin, QStringLiteral("123.4567"));
    // Edited: the field's own font, the cursor at the end of a text too wide
    // for it.
    EXPECT_EQ(margin->font(), given);
    EXPECT_EQ(margin->cursorPosition(), 8);
    EXPECT_FALSE(showsWhole(margin));

    leaveFields(w);
    EXPECT_EQ(margin->text(), "123.4567");
    EXPECT_TRUE(showsWhole(margin));
    EXPECT_LT(QFontInfo(margin->font()).pixelSize() * 100 + margin->font().stretch(),
        QFontInfo(given).pixelSize() * 100 + 100);

    // Back in the field: its own font again; a short text keeps it when left.
    margin->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(margin->font(), given);
    margin->setText(QStringLiteral("5"));
    leaveFields(w);
    EXPECT_EQ(margin->font(), given);

    // A text the program writes while the field has no focus fits at once;
    // one too long for any readable size shows its start.
    w->korke(0)->setText(QStringLiteral("1413.3333"));
    EXPECT_TRUE(showsWhole(w->korke(0)));
    w->korke(0)->setText(QStringLiteral("123456789012.3456"));
    EXPECT_EQ(w->korke(0)->cursorPosition(), 0);
    EXPECT_EQ(QFontInfo(w->korke(0)->font()).pixelSize(), TextField::kSmallestPixelSize);
}

TEST_F(MainWindowGeometry, ASeriesOrSizeNameTooLongForItsMenuIsItsTooltip)
{
    Window1* w = open();
    int elided = 0;
    auto check = [&](PopupMenu* popup) {
        QStyleOptionComboBox option;
        option.initFrom(popup);
        const QRect field =
            popup->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, popup);
        const bool fits = popup->fontMetrics().horizontalAdvance(popup->text()) <= field.width();
        elided += !fits;
        EXPECT_EQ(popup->toolTip(), fits ? QString() : popup->text()) << popup->text().toStdString();
    };
    for (int series = 0; series < kCustom; ++series) {
        choose(w, series, 0);
        check(w->puJarjestelma());
        for (int size = 0; size < w->puJarjKoko()->listCount(); ++size) {
            w->puJarjKoko()->setListIndex(size);
            check(w->puJarjKoko());
        }
    }
    choose(w, kNonMetric, 0);
    EXPECT_EQ(w->puJarjestelma()->toolTip(), "Non metric");
    EXPECT_GT(elided, 1);
    // No size chosen: no tooltip.
    w->puJarjKoko()->setListIndex(-1);
    EXPECT_EQ(w->puJarjKoko()->toolTip(), QString());
}

// ---- Page margin and milling allowance ---------------------------------------------------

TEST_F(MainWindowGeometry, MillingAllowanceIsHeldAt25Point4MillimetresOrOneInch)
{
    Window1* w = new Window1;
    // Held even before the window is fully open.
    w->karhe(2)->setText(QStringLiteral("30"));
    EXPECT_EQ(w->karhe(2)->text(), "25.4");
    w->show();
    activate(w);
    choose(w, kIsoA, kA4);

    type(w->karhe(0), QStringLiteral("30"));
    EXPECT_EQ(w->karhe(0)->text(), "25.4");
    EXPECT_EQ(w->leve(0)->text(), "123.1");
    enter(w->karhe(0), QStringLiteral("-1"));
    EXPECT_EQ(w->karhe(0)->text(), "0");
    type(w->karhe(0), QStringLiteral("30"));

    w->mittaYksikonVaihto(true);
    EXPECT_EQ(w->karhe(0)->text(), "1");
    EXPECT_EQ(w->karhe(2)->text(), "1");
    type(w->karhe(0), QStringLiteral("1.5"));
    EXPECT_EQ(w->karhe(0)->text(), "1");
    type(w->karhe(0), QStringLiteral("0.5"));
    EXPECT_EQ(w->karhe(0)->text(), "0.5");
    w->mittaYksikonVaihto(false);
    EXPECT_EQ(w->karhe(0)->text(), "12.7");
    EXPECT_EQ(w->karhe(2)->text(), "25.4");
}

TEST_F(MainWindowGeometry, PageMarginIsHeldWherePageHeightOrWidthReachesZero)
{
    // 280 x 440: the 8-page model with a margin of 10 gives 130 by 200.
    App().omatArkkimitatLisaaTietue("280", "440", "Test", "11", "17");
    Window1* w = open();
    choose(w, kCustom, 0);
    showPage(w, 1);
    type(w->margi(1), QStringLiteral("10"));
    ASSERT_EQ(w->leve(1)->text(), "130");
    ASSERT_EQ(w->korke(1)->text(), "200");
    leaveFields(w);

    // The limit is the smaller of 200 / 2 + 10 and 130 + 10.
    type(w->margi(1), QStringLiteral("120"));
    EXPECT_EQ(w->margi(1)->text(), "110");
    EXPECT_EQ(w->korke(1)->text(), "0");
    EXPECT_EQ(w->leve(1)->text(), "30");
    EXPECT_EQ(w->vanhamargi, 110);
    type(w->margi(1), QStringLiteral("5.50"));
    EXPECT_EQ(w->margi(1)->text(), "5.50");
    EXPECT_EQ(w->vanhamargi, 5.5);
    enter(w->margi(1), QStringLiteral("-3"));
    EXPECT_EQ(w->margi(1)->text(), "0");
    enter(w->margi(1), QString());
    EXPECT_EQ(w->margi(1)->text(), "");
    EXPECT_EQ(w->korke(1)->text(), "220");

    // Before the window is fully open a margin is taken as it comes.
    Window1 closed;
    closed.margi(3)->setText(QStringLiteral("9999"));
    EXPECT_EQ(closed.margi(3)->text(), "9999");
}

// The focus record tells the user's edits from the program's writes: only a
// change to the field set that has the focus recomputes the page on show.
TEST_F(MainWindowGeometry, OnlyAnEditOfTheFocusedFieldSetRecomputes)
{
    auto* w = open<CountingWindow>();
    choose(w, kIsoA, kA4);
    struct Focus {
        TextField* field;
        const char* name;
        int index;
    };
    for (const Focus& f : {Focus{w->margi(0), "margi", 0}, Focus{w->karhe(0), "karhe", 0},
             Focus{w->korke(0), "korke", 0}, Focus{w->leve(0), "leve", 0}, Focus{w->arkinmargiTop(), "arkinmargiTop", -1},
             Focus{w->arkinmargiRi(), "arkinmargiRi", -1}}) {
        f.field->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(w->focusnimi, f.name);
        EXPECT_EQ(w->focusindeksi, f.index);
    }
    w->korke(0)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(w->arkkialkuluku, 210);
    leaveFields(w);
    EXPECT_EQ(w->focusnimi, "");
    EXPECT_EQ(w->focusindeksi, -1);

    w->computations = 0;
    w->margi(0)->setText(QStringLiteral("4"));
    w->karhe(0)->setText(QStringLiteral("2"));
    w->arkinmargiLe()->setText(QStringLiteral("3"));
    EXPECT_EQ(w->computations, 0);
    EXPECT_EQ(App().arkinvasenmargi, 3) << "stored all the same";
    EXPECT_EQ(w->leve(0)->text(), "148.5");
    // The focus test tells sets apart, not members: a write into another
    // page's margin recomputes the page on show while a margin has the focus.
    w->margi(0)->setFocus(Qt::TabFocusReason);
    w->margi(3)->setText(QStringLiteral("1"));
    EXPECT_EQ(w->computations, 1);
    EXPECT_EQ(w->leve(0)->text(), "142.5");
    EXPECT_EQ(w->korke(0)->text(), "199");
}

TEST_F(MainWindowGeometry, AMarginTooLargeForANewSheetGivesNegativeSizes)
{
    Window1* w = open();
    choose(w, kIsoA, kA4);
    showPage(w, 1);
    type(w->margi(1), QStringLiteral("50"));
    leaveFields(w);
    w->puJarjKoko()->setListIndex(kA6); // 105 x 148
    EXPECT_EQ(w->leve(1)->text(), "2.5");
    EXPECT_EQ(w->korke(1)->text(), "-26");
    EXPECT_EQ(w->margi(1)->text(), "50");
}

TEST_F(MainWindowGeometry, APageMarginOnATinySheetSettles)
{
    auto* w = open<CountingWindow>();
    choose(w, kIsoA, kA8); // 52 x 74
    showPage(w, 4);
    type(w->karhe(4), QStringLiteral("25.4"));
    EXPECT_EQ(w->leve(4)->text(), "-6.9");
    EXPECT_EQ(w->korke(4)->text(), "26");

    int runs = 0;
    Window1::setHandlerObserver([&](Window1*, const char*) { ++runs; });
    w->computations = 0;
    w->margi(4)->setFocus(Qt::TabFocusReason);
    w->margi(4)->selectAll();
    QTest::keyClick(w->margi(4), '5');
    // The page is already too narrow: the margin can only be 0.
    EXPECT_EQ(w->margi(4)->text(), "0");
    EXPECT_EQ(w->leve(4)->text(), "-6.9");
    EXPECT_LE(runs, 12);
    EXPECT_LE(w->computations, 2);
    EXPECT_EQ(w->rekursiokierrosnumero, 0);
}

TEST_F(MainWindowGeometry, SwitchingTheModelPage200TimesLeavesThePageMarginsAlone)
{
    auto* w = open<CountingWindow>();
    choose(w, kIsoA, kA4);
    const QString margins[5] = {"5", "3.5", "0", "12", "7.25"};
    for (int tab = 0; tab < 5; ++tab) {
        showPage(w, tab);
        type(w->margi(tab), margins[tab]);
    }
    leaveFields(w);
    w->computations = 0;
    for (int i = 0; i < 200; ++i)
        showPage(w, (i + 1) % 5);
    EXPECT_EQ(w->computations, 200);
    EXPECT_EQ(w->deepest, 1) << "no computation starts another";
    EXPECT_EQ(w->rekursiokierrosnumero, 0);
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_EQ(w->margi(tab)->text(), margins[tab]) << tab;
    EXPECT_EQ(w->leve(3)->text(), "93");
}

// ---- Runaway re-entry -----------------------------------------------------------------------

// A window whose page-height field starts the computation again whenever the
// computation writes it: a chain that never ends by itself.
class RunawayWindow : public Window1 {
public:
    void korke_TextChange(int t) override
    {
        if (!runaway || korke(t)->text().isEmpty())
            return;
        margi(t)->setText(margi(t)->text() == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1"));
        paivitakoot(PagePanel1()->value());
    }
    // Notes the counter each time the guard sets the page margin to 0.
    void margi_TextChange(int t) override
    {
        if (runaway && margi(t)->text() == QLatin1String("0"))
            resets.push_back(rekursiokierrosnumero);
        Window1::margi_TextChange(t);
    }
    bool runaway = false;
    std::vector<std::int64_t> resets;
};

TEST_F(MainWindowGeometry, ARunawayChainIsReportedOnceAndEmptiesTheLengths)
{
    uitest::RecordingDesktop desktop;
    auto* w = open<RunawayWindow>();
    choose(w, kIsoA, kA4);
    showPage(w, 2);
    type(w->margi(2), QStringLiteral("5"));
    type(w->arkinmargiLe(), QStringLiteral("3"));
    type(w->arkinmargiTop(), QStringLiteral("10"));
    // The page height changes: the chain starts.
    w->runaway = true;
    enter(w->arkinmargiRi(), QStringLiteral("4"));

    // Runs nested 100 deep set the margin to 0 and back off by 5; 200 deep
    // the chain is stopped and reported.
    ASSERT_EQ(desktop.messages, QStringList{"Please, use sensible values! [100]"});
    // The margin was set to 0 at a counter of 100, every fifth run from there.
    EXPECT_EQ(w->resets, std::vector<std::int64_t>(20, 100));
    for (TextField* field : {w->margi(2), w->korke(2), w->leve(2), w->arkinmargiBot(), w->arkinmargiLe(),
             w->arkinmargiRi(), w->arkinmargiTop()})
        EXPECT_EQ(field->text(), "") << field->name().toStdString();
    EXPECT_EQ(App().arkintopmargi, 0);
    EXPECT_EQ(App().arkinvasenmargi, 0);
    EXPECT_EQ(App().arkinoikeamargi, 0);
    EXPECT_EQ(w->rekursiokierrosnumero, 0);

    // The window works on afterwards.
    w->runaway = false;
    choose(w, kIsoA, kA4);
    EXPECT_EQ(w->leve(2)->text(), "74.25");
    EXPECT_EQ(desktop.messages.size(), 1);
}

// ---- Units ------------------------------------------------------------------------------------

// A switch takes the focus from the fields while it writes them, and gives
// it back to the field that had it: a switch to the unit in force changes
// nothing at all.
TEST_F(MainWindowGeometry, ASwitchLeavesTheFocusWhereItWas)
{
    CountingWindow* w = open<CountingWindow>();
    choose(w, kIsoA, kA4);
    type(w->margi(0), QStringLiteral("12"));
    ASSERT_EQ(w->focusnimi, "margi");
    // While the switch writes, no field counts as the user's: the page on
    // show is computed once, at the end.
    w->computations = 0;
    w->pumittayksikot()->setListIndex(1);
    EXPECT_EQ(w->computations, 1);
    EXPECT_EQ(QApplication::focusWidget(), w->margi(0));
    w->pumittayksikot()->setListIndex(0);
    ASSERT_EQ(w->margi(0)->text(), "12");
    EXPECT_EQ(QApplication::focusWidget(), w->margi(0));
    EXPECT_EQ(w->focusnimi, "margi");
    EXPECT_EQ(w->focusindeksi, 0);

    type(w->margi(0), QStringLiteral("12.5"));
    w->computations = 0;
    w->mittaYksikonVaihto(false);
    EXPECT_EQ(w->computations, 0);
    EXPECT_EQ(QApplication::focusWidget(), w->margi(0));
    EXPECT_EQ(w->focusnimi, "margi");
    EXPECT_EQ(w->margi(0)->text(), "12.5");
    EXPECT_FALSE(App().mitattuumina);
}

// Every length comes back as it was typed, in every main window, also where
// the old unit's page sizes would have cut a converted page margin. Page
// margins and milling allowances are each window's own; the sheet margins
// are shared.
TEST_F(MainWindowGeometry, MillimetresToInchesAndBackGiveTheMarginsBackInEveryMainWindow)
{
    struct Lengths {
        QString sheet[4]; // top, bottom, left, right
        QString page[5];
        QString milling[5];
    };
    auto lengthsOf = [](Window1* w) {
        Lengths l;
        TextField* sheet[4] = {w->arkinmargiTop(), w->arkinmargiBot(), w->arkinmargiLe(), w->arkinmargiRi()};
        for (int i = 0; i < 4; ++i)
            l.sheet[i] = sheet[i]->text();
        for (int t = 0; t < 5; ++t) {
            l.page[t] = w->margi(t)->text();
            l.milling[t] = w->karhe(t)->text();
        }
        return l;
    };
    auto fill = [&](Window1* w, const Lengths& l) {
        TextField* sheet[4] = {w->arkinmargiTop(), w->arkinmargiBot(), w->arkinmargiLe(), w->arkinmargiRi()};
        for (int i = 0; i < 4; ++i)
            type(sheet[i], l.sheet[i]);
        for (int t = 0; t < 5; ++t) {
            showPage(w, t);
            type(w->margi(t), l.page[t]);
            type(w->karhe(t), l.milling[t]);
        }
        showPage(w, 1);
        leaveFields(w);
    };

    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.5", "27.5");
    Window1* a = open();
    choose(a, kIsoA, kA4);
    fill(a, {{"12", "7.5", "6", "3.25"}, {"5", "3.5", "2.25", "10", "1"}, {"3", "0", "12.7", "25.4", "0.5"}});
    Window1* b = open();
    choose(b, kCustom, 0);
    fill(b, {{"20", "0", "0.1", "17.5"}, {"0", "40", "7", "0.3", "33"}, {"1", "2", "3", "4", "5"}});
    Window1* c = open();
    choose(c, kNonMetric, kLetter);
    fill(c, {{"15", "9", "21.5", "1"}, {"8", "6.3", "0", "11", "4.4"}, {"10", "20", "0", "5.5", "25.4"}});
    const Lengths before[3] = {lengthsOf(a), lengthsOf(b), lengthsOf(c)};
    const QString pageSizeBefore[3][2] = {{a->leve(1)->text(), a->korke(1)->text()},
        {b->leve(1)->text(), b->korke(1)->text()}, {c->leve(1)->text(), c->korke(1)->text()}};

    c->pumittayksikot()->setListIndex(1);
    EXPECT_TRUE(App().mitattuumina);
    EXPECT_EQ(a->painoarkinleveys, 8.25);
    EXPECT_EQ(b->painoarkinkorkeus, 27.5);
    EXPECT_EQ(c->painoarkinleveys, 8.5);
    EXPECT_EQ(a->margi(0)->text(), "0.1968503937");
    EXPECT_EQ(b->karhe(3)->text(), "0.157480315");
    EXPECT_EQ(c->arkinmargiRi()->text(), "0.03937007874");
    // The shared margins are those of the window switched, converted last.
    EXPECT_EQ(App().arkintopmargi, value(c->arkinmargiTop()));
    EXPECT_EQ(App().arkinvasenmargi, value(c->arkinmargiLe()));
    // Every window shows the page on show in inches.
    const auto page = geometry::largestPage(1, c->painoarkinleveys, c->painoarkinkorkeus, value(c->margi(1)),
        value(c->karhe(1)), App().sheetMargins());
    EXPECT_EQ(c->leve(1)->text(), geometry::sizeText(page->width));
    EXPECT_EQ(c->korke(1)->text(), geometry::sizeText(page->height));
    for (Window1* w : {a, b, c})
        EXPECT_LT(value(w->korke(1)), 30);

    c->mittaYksikonVaihto(false);
    EXPECT_FALSE(App().mitattuumina);
    Window1* windows[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) {
        const Lengths after = lengthsOf(windows[i]);
        for (int t = 0; t < 5; ++t) {
            EXPECT_EQ(after.page[t], before[i].page[t]) << i << " " << t;
            EXPECT_EQ(after.milling[t], before[i].milling[t]) << i << " " << t;
        }
    }
    EXPECT_EQ(c->leve(1)->text(), pageSizeBefore[2][0]);
    EXPECT_EQ(c->korke(1)->text(), pageSizeBefore[2][1]);
    EXPECT_EQ(a->painoarkinkorkeus, 297);
    // The sheet margins are shared: every window shows those typed last, in
    // window c, on the sheet chosen last.
    for (int i = 0; i < 3; ++i) {
        activate(windows[i]);
        const Lengths after = lengthsOf(windows[i]);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(after.sheet[k], before[2].sheet[k]) << i << " " << k;
    }
}

// The shared sheet margins are converted even when no main window is fully
// open to store its converted fields.
TEST_F(MainWindowGeometry, TheSharedSheetMarginsFollowASwitchWithNoWindowFullyOpen)
{
    App().arkintopmargi = 10;
    App().arkinbottommargi = 25.4;
    App().arkinvasenmargi = 5;
    App().arkinoikeamargi = 0;
    Window1 w;
    ASSERT_FALSE(w.onkokonaanauki);
    w.mittaYksikonVaihto(true);
    EXPECT_EQ(App().arkintopmargi, 0.3937007874);
    EXPECT_EQ(App().arkinbottommargi, 1);
    EXPECT_EQ(App().arkinvasenmargi, 0.1968503937);
    EXPECT_EQ(App().arkinoikeamargi, 0);
    w.mittaYksikonVaihto(false);
    EXPECT_EQ(App().arkintopmargi, 10);
    EXPECT_EQ(App().arkinbottommargi, 25.4);
    EXPECT_EQ(App().arkinvasenmargi, 5);
}

// The sheet margins are shared: a switch converts the ones stored last, in
// whichever window they were typed, and every window shows them. Window 1 is
// the window the preferences switch runs on; window 2 is where the user
// typed. Window 1 shows either the same sheet or the smaller one it showed
// before window 2 chose another.
TEST_F(MainWindowGeometry, AUnitSwitchConvertsTheMarginsTypedLastInWhicheverWindow)
{
    constexpr int kBroadsheet = 2; // 17 x 22 in
    const struct Case {
        const char* label;
        int firstSheet;
    } cases[] = {{"window 1 on the same sheet", kBroadsheet}, {"window 1 still on Letter", kLetter}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        App().mitattuumina = true;
        Window1* first = Window1::implicitInstance();
        activate(first);
        choose(first, kNonMetric, c.firstSheet);
        type(first->arkinmargiLe(), QStringLiteral("0.85"));
        type(first->arkinmargiBot(), QStringLiteral("0.5"));
        leaveFields(first);
        Window1* second = open();
        choose(second, kNonMetric, kBroadsheet);
        ASSERT_EQ(second->arkinmargiLe()->text(), "0.85");
        type(second->arkinmargiLe(), QStringLiteral("1.25"));
        leaveFields(second);

        // Edit > Preferences... > mm > OK, window 1 left in the back.
        auto switchTo = [](bool inches) {
            Window4* preferences = Window4::implicitInstance();
            preferences->show();
            preferences->rbmitat(inches ? 1 : 0)->click();
            preferences->PBPref(1)->click();
            uitest::settle();
        };
        switchTo(false);
        ASSERT_FALSE(App().mitattuumina);
        EXPECT_EQ(App().arkinvasenmargi, 31.75);
        EXPECT_EQ(App().arkinbottommargi, 12.7);
        EXPECT_EQ(second->arkinmargiLe()->text(), "31.75");
        if (c.firstSheet == kBroadsheet) {
            EXPECT_EQ(first->arkinmargiLe()->text(), "31.75");
        }
        // Each window shows them at its activation, on the sheet stored last.
        for (Window1* w : {first, second, first}) {
            activate(w);
            EXPECT_EQ(w->puJarjKoko()->listIndex(), kBroadsheet);
            EXPECT_EQ(w->arkinmargiLe()->text(), "31.75");
            EXPECT_EQ(w->arkinmargiBot()->text(), "12.7");
        }
        EXPECT_EQ(App().arkinvasenmargi, 31.75);

        // And back, digit for digit as typed.
        switchTo(true);
        for (Window1* w : {first, second}) {
            EXPECT_EQ(w->arkinmargiLe()->text(), "1.25");
            EXPECT_EQ(w->arkinmargiBot()->text(), "0.5");
        }
        EXPECT_EQ(App().arkinvasenmargi, 1.25);
    }
}

// ---- Bounded chains --------------------------------------------------------------------------

// Random sequences of what a user can do (keys and pasted texts in every
// length field, series, sizes, model pages, unit switches from the main
// window and from the preferences, focus on the result fields, another main
// window brought to the front) in two main windows. Each action must end
// within a bounded number of handler runs and page-size computations, and
// leave the fields within their limits and the page on show computed from
// what the fields hold.
TEST_F(MainWindowGeometry, HandlerChainsEndWithinABoundWhateverTheUserDoes)
{
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.5", "27.5");
    App().omatArkkimitatLisaaTietue("0.5", "0.5", "Stamp", "0.02", "0.02");
    CountingWindow* windows[2] = {open<CountingWindow>(), nullptr};
    choose(windows[0], kIsoA, kA4);
    windows[1] = open<CountingWindow>();
    choose(windows[1], kIsoA, kA8);
    int front = 1;

    std::mt19937 random(6061);
    auto pick = [&](int n) { return int(random() % unsigned(n)); };
    const QStringList texts = {"0", "5", "12.5", "29.7", "30", "1000", "9999.9999", "", "-3", "abc", "0.0001",
        "25.4", "1", "7e2", ",5", "1.5", "0.825", "123456789"};
    const int keys[] = {Qt::Key_0, Qt::Key_1, Qt::Key_2, Qt::Key_5, Qt::Key_7, Qt::Key_9, Qt::Key_Period,
        Qt::Key_Backspace, Qt::Key_X, Qt::Key_Minus};
    int handlerRuns = 0;
    Window1::setHandlerObserver([&](Window1*, const char*) { ++handlerRuns; });
    std::map<std::string, std::pair<int, int>> most; // per action: handler runs, computations

    for (int step = 0; step < 3000; ++step) {
        CountingWindow* w = windows[front];
        const int tab = w->PagePanel1()->value();
        TextField* const lengths[] = {w->margi(tab), w->karhe(tab), w->arkinmargiTop(), w->arkinmargiBot(),
            w->arkinmargiLe(), w->arkinmargiRi()};
        handlerRuns = 0;
        for (CountingWindow* x : windows)
            x->computations = x->deepest = 0;
        std::string action;
        switch (pick(11)) {
        case 0:
        case 1:
        case 2: {
            action = "key";
            TextField* field = lengths[pick(6)];
            if (!field->hasFocus()) {
                field->setFocus(Qt::TabFocusReason);
                field->selectAll();
            }
            QTest::keyClick(field, Qt::Key(keys[pick(std::size(keys))]));
            break;
        }
        case 3:
            action = "text";
            enter(lengths[pick(6)], texts[pick(texts.size())]);
            break;
        case 4:
            action = "series";
            w->puJarjestelma()->setListIndex(pick(10));
            break;
        case 5:
            action = "size";
            w->puJarjKoko()->setListIndex(pick(w->puJarjKoko()->listCount() + 1) - 1);
            break;
        case 6:
            action = "page";
            showPage(w, pick(5));
            break;
        case 7:
            action = "unit";
            w->pumittayksikot()->setListIndex(pick(2));
            break;
        case 8:
            action = "unit from preferences";
            w->mittaYksikonVaihto(pick(2) == 1);
            break;
        case 9:
            action = "focus on a result";
            (pick(2) ? w->korke(tab) : w->leve(tab))->setFocus(Qt::TabFocusReason);
            break;
        case 10:
            if (pick(10) == 0) {
                // The other window to the front. Its activation shows the
                // shared margins and computes the page on show, as the
                // window's activation does; none of it is counted.
                front = 1 - front;
                CountingWindow* x = windows[front];
                activate(x);
                const AppSettings shared = App();
                x->arkinmargiBot()->setText(geometry::plainText(shared.arkinbottommargi));
                x->arkinmargiTop()->setText(geometry::plainText(shared.arkintopmargi));
                x->arkinmargiLe()->setText(geometry::plainText(shared.arkinvasenmargi));
                x->arkinmargiRi()->setText(geometry::plainText(shared.arkinoikeamargi));
                x->paivitakoot(x->PagePanel1()->value());
                continue;
            }
            action = "page";
            showPage(w, pick(5));
            break;
        }

        int computations = 0;
        for (CountingWindow* x : windows) {
            computations += x->computations;
            EXPECT_LE(x->deepest, 1) << action;
            EXPECT_EQ(x->rekursiokierrosnumero, 0);
        }
        auto& record = most[action];
        record.first = std::max(record.first, handlerRuns);
        record.second = std::max(record.second, computations);
        ASSERT_LE(handlerRuns, 40) << action << " at step " << step;
        ASSERT_LE(computations, 2) << action << " at step " << step;

        // The fields hold what their limits allow.
        const bool inches = App().mitattuumina;
        for (CountingWindow* x : windows) {
            for (int t = 0; t < 5; ++t) {
                EXPECT_GE(value(x->margi(t)), 0);
                EXPECT_GE(value(x->karhe(t)), 0);
                EXPECT_LE(value(x->karhe(t)), inches ? 1.0 : 25.4);
            }
            for (TextField* field : {x->arkinmargiTop(), x->arkinmargiBot(), x->arkinmargiLe(), x->arkinmargiRi()})
                EXPECT_GE(value(field), 0);
        }
        // The shared margins are those the front window shows, and its page
        // on show is computed from them and its fields.
        EXPECT_EQ(App().arkintopmargi, value(w->arkinmargiTop())) << action << " at step " << step;
        EXPECT_EQ(App().arkinbottommargi, value(w->arkinmargiBot()));
        EXPECT_EQ(App().arkinvasenmargi, value(w->arkinmargiLe()));
        EXPECT_EQ(App().arkinoikeamargi, value(w->arkinmargiRi()));
        const int shown = w->PagePanel1()->value();
        QString width, height;
        if (w->puJarjKoko()->listIndex() >= 0) {
            const auto page = geometry::largestPage(shown, w->painoarkinleveys, w->painoarkinkorkeus,
                value(w->margi(shown)), value(w->karhe(shown)), App().sheetMargins());
            width = geometry::sizeText(page->width);
            height = geometry::sizeText(page->height);
        }
        ASSERT_EQ(w->leve(shown)->text(), width) << action << " at step " << step;
        ASSERT_EQ(w->korke(shown)->text(), height) << action << " at step " << step;
    }

    std::cout << "Most handler runs and page-size computations per action, two main windows:\n";
    for (const auto& [action, record] : most)
        std::cout << "  " << action << ": " << record.first << " runs, " << record.second << " computations\n";
}

TEST_F(MainWindowGeometry, UnitOperations)
{
    Window1* w = open();
    EXPECT_EQ(w->millittuumiksi(25.4), 1);
    EXPECT_EQ(w->tuumatmilleiksi(0.5), 12.7);
    EXPECT_EQ(w->tuumiksijostarvitaan(297), 297);
    EXPECT_EQ(w->millituumalaatumuunnos(2), 50.8);
    w->mittaYksikonVaihto(true);
    EXPECT_EQ(w->millituumalaatumuunnos(50.8), 2);
}

} // namespace
