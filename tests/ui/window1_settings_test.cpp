// What a main window shows of the stored settings at its activations, the
// side names, and the per-model values it packs into one text, places back
// and carries through a quit and a new start.

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "uitestsupport.h"

#include <gtest/gtest.h>

namespace {

const QString kSection = QString(QChar(0x00A7)); // §

class MainWindowSettings : public uitest::FreshRunTest {
protected:
    static Window1* openWindow() { return uitest::openMainWindow(); }

    static void activate(Window1* w)
    {
        w->activateWindow();
        uitest::settle();
        ASSERT_TRUE(w->isActiveWindow());
    }

    // A start, with the first window activated.
    static Window1* start()
    {
        Window1* w = uitest::startRun();
        uitest::settle();
        return w;
    }

    uitest::PreferenceFolder prefs;
    uitest::RecordingDesktop desktop;
};

// ---- The stored settings ------------------------------------------------------------

TEST_F(MainWindowSettings, ActivationPlacesTheUnitMarginsAndSeriesAsStored)
{
    App().mitattuumina = true;
    App().arkinbottommargi = 0.3;
    App().arkintopmargi = 12.5;
    App().arkinvasenmargi = 0;
    App().arkinoikeamargi = 7;
    App().arkinkokoindeksi = {10, 0}; // a series the pop-up lacks
    Window1* w = openWindow();
    EXPECT_EQ(w->pumittayksikot()->listIndex(), 1);
    EXPECT_EQ(w->arkinmargiBot()->text(), "0.3");
    EXPECT_EQ(w->arkinmargiTop()->text(), "12.5");
    EXPECT_EQ(w->arkinmargiLe()->text(), "0");
    EXPECT_EQ(w->arkinmargiRi()->text(), "7");
    ASSERT_EQ(w->puJarjestelma()->listCount(), 10);
    EXPECT_EQ(w->puJarjestelma()->listIndex(), 0);
    // The hidden size-name list: the ten standard names and the custom ones.
    EXPECT_EQ(w->puArkkikoot()->listCount(), 10);

    // A later activation shows what was stored since, by any window.
    App().mitattuumina = false;
    App().arkinkokoindeksi = {-1, 0};
    App().arkintopmargi = 1;
    Window1* other = openWindow();
    EXPECT_EQ(other->arkinmargiTop()->text(), "1");
    activate(w);
    EXPECT_EQ(w->pumittayksikot()->listIndex(), 0);
    EXPECT_EQ(w->puJarjestelma()->listIndex(), -1);
}

TEST_F(MainWindowSettings, SidesAreNamedByTheStoredChoice)
{
    struct Case {
        std::int64_t choice;
        const char* a;
        const char* b;
    };
    const Case cases[] = {{0, "Felt side", "Wire side"}, {1, "Front", "Back"}, {2, "A", "B"},
        {3, "Felt side", "Wire side"}, {-1, "Felt side", "Wire side"}};
    Window1* w = openWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice);
        App().puoltennimet = c.choice;
        w->nimeaPuolet();
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(w->PuoliA(i)->text(), c.a);
            EXPECT_EQ(w->PuoliB(i)->text(), c.b);
        }
    }
    // Activation names them from the stored choice.
    App().puoltennimet = 1;
    Window1* other = openWindow();
    EXPECT_EQ(other->PuoliA(4)->text(), "Front");
    App().puoltennimet = 2;
    activate(w);
    EXPECT_EQ(w->PuoliB(0)->text(), "B");
}

// ---- The per-model record list --------------------------------------------------------

TEST_F(MainWindowSettings, ANewWindowsListIsFiveRecordsOfZeros)
{
    Window1* w = openWindow();
    const QString record = QStringLiteral("0&0&0&0");
    EXPECT_EQ(w->luePagePanelkohtaiset(), QStringList(5, record).join(kSection));
}

TEST_F(MainWindowSettings, AListReadFromOneWindowRestoresAnother)
{
    App().muistaPagePanelArvot = true;
    auto* from = new Window1;
    from->SidontaSisakkain_4()->setValue(true);
    from->sivumaara8()->setListIndex(7);
    from->margi(2)->setText(QStringLiteral("12.5"));
    from->karhe(3)->setText(QStringLiteral("3"));
    // A decimal comma typed by the user is written with a point.
    from->karhe(4)->setText(QStringLiteral("2,5"));
    from->Sidontasisakkain_16()->setValue(true);
    from->sivumaara16()->setListIndex(39);
    const QString list = from->luePagePanelkohtaiset();
    EXPECT_EQ(list,
        QStringList({"1&0&0&0", "0&7&0&0", "0&0&12.5&0", "0&0&0&3", "1&39&0&2.5"}).join(kSection));

    auto* to = new Window1;
    to->sijoitaPagePanekohtaiset(list);
    EXPECT_EQ(to->luePagePanelkohtaiset(), list);
    EXPECT_TRUE(to->SidontaSisakkain_4()->value());
    EXPECT_FALSE(to->SidontaPerakkain_4()->value());
    EXPECT_EQ(to->sivumaara16()->listIndex(), 39);
}

TEST_F(MainWindowSettings, AppliedListsTableOfCases)
{
    App().muistaPagePanelArvot = true;
    struct Page {
        bool perfectBound;
        int pageCountRow;
        const char* margin;
        const char* milling;
    };
    const Page untouched{true, 0, "0", "0"};
    struct Case {
        const char* label;
        QString list;
        Page pages[5];
    };
    const Case cases[] = {
        {"five records", "0&1&2&3" + kSection + "1&2&3&4" + kSection + "0&3&4&0.5" + kSection + "1&4&5&1"
                + kSection + "0&5&6&0",
            {{true, 1, "2", "3"}, {false, 2, "3", "4"}, {true, 3, "4", "0.5"}, {false, 4, "5", "1"},
                {true, 5, "6", "0"}}},
        {"a trailing section sign: an empty last record",
            "0&1&2&3" + kSection + "0&1&2&3" + kSection + "0&1&2&3" + kSection + "0&1&2&3" + kSection,
            {{true, 1, "2", "3"}, {true, 1, "2", "3"}, {true, 1, "2", "3"}, {true, 1, "2", "3"}, {false, 0, "", ""}}},
        {"a sixth record is not applied", QStringList(5, "1&1&1&1").join(kSection) + kSection + "0&9&9&9",
            {{false, 1, "1", "1"}, {false, 1, "1", "1"}, {false, 1, "1", "1"}, {false, 1, "1", "1"},
                {false, 1, "1", "1"}}},
        {"bindings: only 0 is perfect bound", "1&0&0&0" + kSection + "x&0&0&0" + kSection + "&0&0&0" + kSection
                + "00&0&0&0" + kSection + "0&0&0&0",
            {{false, 0, "0", "0"}, {false, 0, "0", "0"}, {false, 0, "0", "0"}, {false, 0, "0", "0"},
                {true, 0, "0", "0"}}},
        {"page counts: fractions cut, letters and nothing are row 0",
            "0&3.9&0&0" + kSection + "0&abc&0&0" + kSection + "0&&0&0" + kSection + "0& 2x&0&0",
            {{true, 3, "0", "0"}, {true, 0, "0", "0"}, {true, 0, "0", "0"}, {true, 2, "0", "0"}, untouched}},
        {"a row past the last selects the last, below 0 the first",
            "0&50&0&0" + kSection + "0&40&0&0" + kSection + "0&1e300&0&0" + kSection + "0&-2&0&0" + kSection
                + "0&99999999999999999999&0&0",
            {{true, 49, "0", "0"}, {true, 39, "0", "0"}, {true, 39, "0", "0"}, {true, 0, "0", "0"},
                {true, 39, "0", "0"}}},
        {"missing fields", "1" + kSection + "0&2",
            {{false, 0, "", ""}, {true, 2, "", ""}, untouched, untouched, untouched}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        auto* w = new Window1;
        w->sijoitaPagePanekohtaiset(c.list);
        const RadioButton* perfect[] = {w->SidontaPerakkain_4(), w->Sidontaperakkain_8(), w->Sidontaperakkain_8l(),
            w->Sidontaperakkain_12(), w->Sidontaperakkain_16()};
        const RadioButton* saddle[] = {w->SidontaSisakkain_4(), w->Sidontasisakkain_8(), w->Sidontasisakkain_8l(),
            w->Sidontasisakkain_12(), w->Sidontasisakkain_16()};
        const PopupMenu* counts[] = {w->sivumaara4(), w->sivumaara8(), w->sivumaara8l(), w->Sivumaara12(),
            w->sivumaara16()};
        for (int t = 0; t < 5; ++t) {
            SCOPED_TRACE(t);
            const Page& p = c.pages[t];
            EXPECT_EQ(perfect[t]->value(), p.perfectBound);
            EXPECT_EQ(saddle[t]->value(), !p.perfectBound);
            EXPECT_EQ(counts[t]->listIndex(), p.pageCountRow);
            EXPECT_EQ(w->margi(t)->text(), p.margin);
            EXPECT_EQ(w->karhe(t)->text(), p.milling);
        }
        w->close();
    }
}

TEST_F(MainWindowSettings, NothingIsAppliedWithTheOptionOffOrAnEmptyList)
{
    auto* w = new Window1;
    const QString before = w->luePagePanelkohtaiset();
    const QString list = QStringList(5, "1&3&5&1").join(kSection);
    w->sijoitaPagePanekohtaiset(list);
    EXPECT_EQ(w->luePagePanelkohtaiset(), before);
    App().muistaPagePanelArvot = true;
    w->sijoitaPagePanekohtaiset(QString());
    EXPECT_EQ(w->luePagePanelkohtaiset(), before);
    w->sijoitaPagePanekohtaiset(list);
    EXPECT_EQ(w->luePagePanelkohtaiset(), list);
}

TEST_F(MainWindowSettings, TheFirstActivationAppliesTheWindowsListAndNoLaterOne)
{
    App().muistaPagePanelArvot = true;
    auto* w = new Window1;
    w->pagepanelpreflista = "1&2&4&1" + kSection + "1&2&4&1";
    w->show();
    uitest::settle();
    EXPECT_TRUE(w->SidontaSisakkain_4()->value());
    EXPECT_EQ(w->margi(1)->text(), "4");
    w->karhe(1)->setText(QStringLiteral("3"));
    Window1* other = openWindow();
    EXPECT_EQ(other->karhe(1)->text(), "0");
    activate(w);
    EXPECT_EQ(w->karhe(1)->text(), "3");
}

// ---- Through a quit and a new start -----------------------------------------------------

class WritingWindow : public Window1 {
public:
    using Window1::kirjoitapreferenssit;
};

TEST_F(MainWindowSettings, TheWindowsWriterAddsItsModelPageAndList)
{
    auto* w = new WritingWindow;
    w->sivurakennepopup()->setListIndex(4);
    w->kirjoitapreferenssit();
    const QList<QByteArray> lines = prefs.read().split('\n');
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(lines[6], "arkkivalinta\t0");
    EXPECT_EQ(lines[7], "taittovalinta\t4");
    EXPECT_EQ(lines[8], "sivukohtaiset\t" + w->luePagePanelkohtaiset().toUtf8());
    EXPECT_EQ(lines[9], "muistaPParvot\t0");
    EXPECT_EQ(lines[10], "nimitykset\t0");
}

TEST_F(MainWindowSettings, TheRememberedValuesComeBackAfterAQuitAndAStart)
{
    Window1* first = start();
    App().muistaPagePanelArvot = true;
    first->sivurakennepopup()->setListIndex(3);
    first->Sidontasisakkain_12()->setValue(true);
    first->Sivumaara12()->setListIndex(5);
    first->margi(3)->setText(QStringLiteral("8.5"));
    first->karhe(0)->setText(QStringLiteral("2"));
    const QString list = first->luePagePanelkohtaiset();
    auto* second = new Window1; // the first main window's values are the ones kept
    second->show();
    second->margi(0)->setText(QStringLiteral("99"));
    uitest::quitRun();
    const QList<QByteArray> lines = prefs.read().split('\n');
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[7], "taittovalinta\t3");
    EXPECT_EQ(lines[8], "sivukohtaiset\t" + list.toUtf8());
    EXPECT_EQ(lines[9], "muistaPParvot\t1");

    Window1* again = start();
    EXPECT_EQ(again->luePagePanelkohtaiset(), list);
    EXPECT_TRUE(again->Sidontasisakkain_12()->value());
    EXPECT_EQ(again->Sivumaara12()->listIndex(), 5);
    // Only the first main window of the run takes them.
    Window1* next = openWindow();
    EXPECT_EQ(next->margi(3)->text(), "0");

    // With the option off the values are written but not applied.
    App().muistaPagePanelArvot = false;
    uitest::quitRun();
    EXPECT_TRUE(prefs.read().contains("sivukohtaiset\t" + list.toUtf8()));
    Window1* off = start();
    EXPECT_EQ(off->margi(3)->text(), "0");
    EXPECT_FALSE(off->Sidontasisakkain_12()->value());
}

// A page count is kept as its place in the page-count list, and the extra
// half sheet not at all: a count chosen with the half sheet comes back as
// the count at the same place of the list without it. Nor is the starting
// page kept.
TEST_F(MainWindowSettings, APageCountComesBackAtItsPlaceInTheListWithoutTheHalfSheet)
{
    Window1* first = start();
    App().muistaPagePanelArvot = true;
    first->CBextraPuoliarkki_16()->setValue(true);
    first->sivumaara16()->setListIndex(1);
    ASSERT_EQ(first->sivumaara16()->text(), "40");
    first->Aloitussivukentta(4)->setText(QStringLiteral("5"));
    uitest::quitRun();

    Window1* again = start();
    EXPECT_FALSE(again->CBextraPuoliarkki_16()->value());
    EXPECT_EQ(again->sivumaara16()->listIndex(), 1);
    EXPECT_EQ(again->sivumaara16()->text(), "32");
    EXPECT_EQ(again->Aloitussivukentta(4)->text(), "1");
}

TEST_F(MainWindowSettings, ClosingTheLastMainWindowBeforeTheQuitKeepsItsValues)
{
    Window1* first = start();
    App().muistaPagePanelArvot = true;
    first->karhe(2)->setText(QStringLiteral("6"));
    const QString list = first->luePagePanelkohtaiset();
    first->close();
    uitest::settle();
    uitest::quitRun();
    EXPECT_TRUE(prefs.read().contains("\nsivukohtaiset\t" + list.toUtf8() + "\n"));
    Window1* again = start();
    EXPECT_EQ(again->karhe(2)->text(), "6");
}

// ---- With the handlers of the other parts of the window -------------------------------------

TEST_F(MainWindowSettings, AppliedBindingAndPageCountRenumberThePage)
{
    App().muistaPagePanelArvot = true;
    auto* w = new Window1;
    // Saddle stitched, three sheets: the binding is in place before the page
    // count renumbers the page.
    w->sijoitaPagePanekohtaiset("1&2&5&3");
    EXPECT_EQ(w->margi(0)->text(), "5");
    EXPECT_EQ(w->arkki4()->listCount(), 3);
    EXPECT_EQ(w->arkki4()->listIndex(), 0);
    // Sheet 1 of 12 saddle-stitched pages is the outermost: 1, 2, 11, 12.
    QStringList labels = {w->Sivu1_4()->text(), w->Sivu2_4()->text(), w->Sivu3_4()->text(), w->Sivu4_4()->text()};
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"1", "11", "12", "2"}));
}

// The series fills the size pop-up and a size sets the sheet.
TEST_F(MainWindowSettings, TheSizeIsChosenAmongTheSizesOfTheStoredSeries)
{
    App().arkinkokoindeksi = {3, 7}; // ISO RA has 5 sizes
    Window1* w = openWindow();
    EXPECT_EQ(w->puJarjestelma()->listIndex(), 3);
    ASSERT_EQ(w->puJarjKoko()->listCount(), 5);
    EXPECT_EQ(w->puJarjKoko()->listIndex(), 0);
    EXPECT_EQ(w->puJarjKoko()->text(), "RA0");
    EXPECT_EQ(App().arkinkokoindeksi[1], 0);

    // Another window's choice shows at this one's next activation.
    Window1* other = openWindow();
    other->puJarjestelma()->setListIndex(6); // JIS B
    other->puJarjKoko()->setListIndex(4);
    activate(w);
    EXPECT_EQ(w->puJarjestelma()->listIndex(), 6);
    EXPECT_EQ(w->puJarjKoko()->listIndex(), 4);
    EXPECT_GT(w->painoarkinleveys, 0);

    // The custom series without custom sizes: no size is chosen.
    App().arkinkokoindeksi = {9, 0};
    activate(other);
    EXPECT_EQ(other->puJarjestelma()->listIndex(), 9);
    EXPECT_EQ(other->puJarjKoko()->listIndex(), -1);
    EXPECT_EQ(other->painoarkinleveys, 0);
}

// A sheet margin is held to a tenth of the sheet once the window is fully open.
TEST_F(MainWindowSettings, AtTheFirstActivationStoredMarginsStandAsStored)
{
    App().arkinkokoindeksi = {0, 6}; // A4, 210 x 297
    App().arkintopmargi = 50;        // above a tenth of 297
    Window1* w = openWindow();
    ASSERT_EQ(w->puJarjKoko()->text(), "A4");
    EXPECT_EQ(w->arkinmargiTop()->text(), "50");
    EXPECT_EQ(App().arkintopmargi, 50);
    // Once fully open the field's limit holds.
    App().arkintopmargi = 40;
    openWindow();
    activate(w);
    EXPECT_EQ(w->arkinmargiTop()->text(), "29.7");
    EXPECT_EQ(App().arkintopmargi, 29.7);
}

// An activation holds the shared margins to the sheet it places, not to the
// one the window showed before: inches, window 1 on Letter (8.5 in wide),
// window 2 on Broadsheet (17 in) with a left margin of 1.5.
TEST_F(MainWindowSettings, ActivationHoldsTheMarginsToTheSheetItPlaces)
{
    constexpr int kBroadsheet = 2;
    constexpr int kLetter = 4;
    App().mitattuumina = true;
    App().arkinkokoindeksi = {8, kLetter}; // Non metric
    Window1* first = openWindow();
    ASSERT_EQ(first->painoarkinleveys, 8.5);
    Window1* second = openWindow();
    second->puJarjKoko()->setListIndex(kBroadsheet);
    second->arkinmargiLe()->setFocus();
    second->arkinmargiLe()->setText(QStringLiteral("1.5"));
    ASSERT_EQ(App().arkinvasenmargi, 1.5);

    activate(first);
    EXPECT_EQ(first->painoarkinleveys, 17);
    EXPECT_EQ(first->arkinmargiLe()->text(), "1.5");
    EXPECT_EQ(App().arkinvasenmargi, 1.5);
    activate(second);
    EXPECT_EQ(second->arkinmargiLe()->text(), "1.5");

    // Letter chosen again in window 1: 1.5 does not fit it and is limited
    // when window 2 comes to the front, against Letter.
    activate(first);
    first->puJarjKoko()->setListIndex(kLetter);
    activate(second);
    EXPECT_EQ(second->painoarkinleveys, 8.5);
    EXPECT_EQ(second->arkinmargiLe()->text(), "0.85");
    EXPECT_EQ(App().arkinvasenmargi, 0.85);
}

// The milling allowance field holds an applied value to its limit.
TEST_F(MainWindowSettings, AnAppliedMillingAllowanceIsHeldToItsLimit)
{
    App().muistaPagePanelArvot = true;
    auto* w = new Window1;
    w->sijoitaPagePanekohtaiset("1&2&5&30");
    EXPECT_EQ(w->karhe(0)->text(), "25.4");
    // In inches the millimetre numbers are put in as they stand, then limited.
    App().mitattuumina = true;
    auto* inches = new Window1;
    inches->sijoitaPagePanekohtaiset("0&0&5&3");
    EXPECT_EQ(inches->margi(0)->text(), "5");
    EXPECT_EQ(inches->karhe(0)->text(), "1");
}

} // namespace
