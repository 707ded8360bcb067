// The custom sheet sizes editor: what it lists, Add and Remove, the commit
// that every way of closing runs, one editor at a time, the unit switch
// while it is open, and its sizes through a quit and a new start.

#include "dialogs/ui/dialoglayout.h"
#include "dialogs/ui/window3.h"
#include "mainwindow/ui/window1.h"
#include "shell/numbers.h"
#include "shell/ui/app.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "dialogtest.h"
#include "drawntexts.h"

#include <QHeaderView>
#include <QLocale>
#include <array>
#include <cstdint>
#include <functional>
#include <QTest>
#include <gtest/gtest.h>
#include "qstringprinter.h"

namespace {

using menucommands::dispatch;
// The sheet choice stored for the next activation: series, size row.
using Choice = std::array<std::int64_t, 2>;

class CustomSizesEditor : public uitest::DialogTest {
protected:
    // Two sizes in the store, as a start with a preference file gives them.
    static void storeTwoSizes()
    {
        App().omatArkkimitatLisaaTietue("210", "297", "Letterhead", "8.2677165354", "11.6929133858");
        App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.68503937", "27.5590551181");
    }

    static QList<Window3*> editors() { return openWindows<Window3>(); }

    // The editor that the host's menu command brings up, activated.
    static Window3* openEditor(Window1* host)
    {
        EXPECT_FALSE(dispatch("sivukoot", host));
        const QList<Window3*> open = editors();
        EXPECT_EQ(open.size(), 1);
        Window3* editor = open.value(0);
        if (editor)
            activate(editor);
        return editor;
    }

    static QStringList rowsOf(const ListBox* list)
    {
        QStringList rows;
        for (int r = 0; r < list->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < list->columnCount(); ++c)
                cells << list->cell(r, c);
            rows << cells.join('|');
        }
        return rows;
    }

    static QStringList storeNames()
    {
        QStringList names;
        for (const CustomSheetSize& s : App().customSizes().rows())
            names << s.name;
        return names;
    }

    static void add(Window3* editor, const QString& name, const QString& width, const QString& height)
    {
        editor->nimi()->setText(name);
        editor->leveys()->setText(width);
        editor->korkeus()->setText(height);
        editor->PushButton1()->click();
    }

    static void select(Window3* editor, int row)
    {
        editor->ListBox1()->topLevelItem(row)->setSelected(true);
    }
};

TEST_F(CustomSizesEditor, OpensWithTheSizesInTheUnitInForceAndTheLayoutOfTheWindow)
{
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->IsantaIkkuna, host);
    EXPECT_EQ(editor->windowTitle(), "Custom Sheet Sizes");
    EXPECT_EQ(rowsOf(editor->ListBox1()), (QStringList{"Letterhead|210|297", "Poster|500|700"}));
    EXPECT_EQ(editor->ListBox1()->topLevelItem(0)->textAlignment(1) & Qt::AlignRight, Qt::AlignRight);
    for (TextField* field : {editor->nimi(), editor->leveys(), editor->korkeus()})
        EXPECT_TRUE(field->text().isEmpty());
    EXPECT_FALSE(editor->PushButton2()->isEnabled());
    EXPECT_TRUE(editor->PushButton1()->isEnabled());
    EXPECT_TRUE(editor->PushButton3()->isEnabled());
    EXPECT_EQ(editor->StaticText3()->text(), "Name");
    EXPECT_EQ(editor->StaticText1()->text(), "Width");
    EXPECT_EQ(editor->StaticText2()->text(), "Height");
    EXPECT_EQ(editor->PushButton1()->text(), "Add");
    EXPECT_EQ(editor->PushButton2()->text(), "Remove");
    EXPECT_EQ(editor->PushButton3()->text(), "Close");

    const QList<QWidget*> order = {editor->nimi(), editor->leveys(), editor->korkeus(), editor->ListBox1(),
        editor->PushButton1(), editor->PushButton2(), editor->PushButton3()};
    EXPECT_EQ(tabOrder(order), order);

    // A later activation lists nothing twice and keeps the edits.
    add(editor, "Extra", "1", "2");
    activate(host);
    activate(editor);
    EXPECT_EQ(editor->ListBox1()->rowCount(), 3);

    // The fields mask their input as the main window's do.
    editor->leveys()->clear();
    editor->leveys()->setFocus();
    QTest::keyClicks(editor->leveys(), "12a3.456789");
    EXPECT_EQ(editor->leveys()->text(), "123.4567");

    // Growing the window stretches the name field and the list; the buttons
    // keep their distance to the bottom edge, the number fields their place.
    const QWidget* content = editor->centralWidget();
    ASSERT_EQ(content->size(), QSize(417, 217));
    EXPECT_EQ(content->minimumSize(), QSize(392, 217));
    const QRect name = editor->nimi()->geometry();
    const QRect list = editor->ListBox1()->geometry();
    const QRect close = editor->PushButton3()->geometry();
    const QRect width = editor->leveys()->geometry();
    editor->resize(editor->width() + 100, editor->height() + 50);
    uitest::settle();
    ASSERT_EQ(content->size(), QSize(517, 267));
    EXPECT_EQ(editor->nimi()->geometry(), name.adjusted(0, 0, 100, 0));
    EXPECT_EQ(editor->ListBox1()->geometry(), list.adjusted(0, 0, 100, 50));
    EXPECT_EQ(editor->PushButton3()->geometry(), close.translated(0, 50));
    EXPECT_EQ(content->height() - editor->PushButton3()->geometry().bottom() - 1, 19);
    EXPECT_EQ(editor->leveys()->geometry(), width);
    const QHeaderView* header = editor->ListBox1()->header();
    EXPECT_NEAR(header->sectionSize(0), 2 * header->sectionSize(1), 2);

    // In inches the list shows the inch texts of the store.
    editor->close();
    uitest::settle();
    App().omatArkkiMitatTyhjenna();
    storeTwoSizes();
    App().mitattuumina = true;
    editor = openEditor(host);
    EXPECT_EQ(rowsOf(editor->ListBox1()).value(0), "Letterhead|8.2677165354|11.6929133858");
}

TEST_F(CustomSizesEditor, AddRemoveAndCloseMakeTheListTheSizesOfEveryMainWindow)
{
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    Window1* other = uitest::openMainWindow();
    Window3* editor = openEditor(host);

    add(editor, "", "700", "500");
    add(editor, "", "700", "500"); // a second equal row is added all the same
    EXPECT_EQ(rowsOf(editor->ListBox1()).mid(2), (QStringList{"700x500|500|700", "700x500|500|700"}));
    // The fields keep their texts.
    EXPECT_EQ(editor->leveys()->text(), "700");

    // A selected row shows in the fields and can be removed, only while it
    // is selected: a Ctrl-click clears the selection.
    select(editor, 0);
    EXPECT_TRUE(editor->PushButton2()->isEnabled());
    EXPECT_EQ(editor->nimi()->text(), "Letterhead");
    EXPECT_EQ(editor->leveys()->text(), "210");
    EXPECT_EQ(editor->korkeus()->text(), "297");
    ListBox* list = editor->ListBox1();
    const QPoint onFirstRow = list->visualItemRect(list->topLevelItem(0)).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, onFirstRow);
    ASSERT_TRUE(list->selectedItems().isEmpty());
    EXPECT_FALSE(editor->PushButton2()->isEnabled());
    EXPECT_EQ(editor->nimi()->text(), "Letterhead");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, onFirstRow);
    EXPECT_TRUE(editor->PushButton2()->isEnabled());
    editor->PushButton2()->click();
    EXPECT_EQ(editor->ListBox1()->rowCount(), 3);
    EXPECT_FALSE(editor->PushButton2()->isEnabled());
    EXPECT_EQ(editor->nimi()->text(), "Letterhead");
    // Remove with nothing selected changes nothing.
    editor->PushButton2_Action();
    EXPECT_EQ(editor->ListBox1()->rowCount(), 3);
    // Nothing reaches the store before the editor closes.
    EXPECT_EQ(storeNames(), (QStringList{"Letterhead", "Poster"}));

    editor->PushButton3()->click();
    uitest::settle();
    EXPECT_TRUE(editors().isEmpty());
    EXPECT_EQ(storeNames(), (QStringList{"Poster", "700x500", "700x500"}));
    const CustomSheetSize added = App().customSizes().rows().value(1);
    EXPECT_EQ(added.widthMm, "500");
    EXPECT_EQ(added.heightMm, "700");
    EXPECT_EQ(added.widthIn, "19.68503937"); // 500 / 25.4
    for (Window1* w : {host, other}) {
        EXPECT_EQ(w->arkkimittataulu()->rowCount(), 3);
        EXPECT_EQ(w->arkkimittataulu()->cell(2, 0), "700x500");
    }
    EXPECT_EQ(host->puArkkikoot()->listCount(), 13);
    EXPECT_EQ(host->puArkkikoot()->rowText(10), "Poster");
    // The custom series of another main window offers the new sizes.
    other->puJarjestelma()->setListIndex(9);
    EXPECT_EQ(other->puJarjKoko()->listCount(), 3);
    EXPECT_EQ(other->puJarjKoko()->rowText(1), "700x500");
}

// A browser that shows the custom sizes' table takes the committed list.
TEST_F(CustomSizesEditor, TheCommitRefillsTheBrowsersShowingTheCustomTable)
{
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    host->puJarjestelma()->setListIndex(9);
    host->puJarjKoko()->setListIndex(0);
    host->BevelButton1()->click();
    uitest::settle();
    const QList<arkkikokoikkuna*> browsers = openWindows<arkkikokoikkuna>();
    ASSERT_EQ(browsers.size(), 1);
    arkkikokoikkuna* custom = browsers[0];
    activate(custom);
    ASSERT_EQ(custom->PagePanel1()->value(), 1);
    ASSERT_EQ(custom->puJarjestelma()->listIndex(), 9);
    ASSERT_EQ(custom->ListBox1()->rowCount(), 2);

    Window3* editor = openEditor(host);
    add(editor, "Flyer", "148", "210");
    select(editor, 0);
    editor->PushButton2()->click();
    editor->PushButton3()->click();
    uitest::settle();

    QStringList names;
    for (int row = 0; row < custom->ListBox1()->rowCount(); ++row)
        names << custom->ListBox1()->cell(row, 0);
    EXPECT_EQ(names, (QStringList{"Poster", "Flyer"}));
    EXPECT_EQ(custom->ListBox1()->cell(1, 1), "148");
}

TEST_F(CustomSizesEditor, ANameTheStoreCannotCarryIsRefusedWithAMessage)
{
    Window1* host = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    for (const char* name : {"R&D", "70,100", "a\tb"}) {
        add(editor, QString::fromLatin1(name), "1", "2");
        EXPECT_EQ(editor->ListBox1()->rowCount(), 0) << name;
    }
    ASSERT_EQ(desktop.messages.size(), 3);
    EXPECT_TRUE(desktop.messages[0].contains("\"&\""));
    EXPECT_TRUE(desktop.messages[1].contains("\",\""));
    EXPECT_TRUE(desktop.messages[2].contains("a tab"));
    add(editor, "R and D", "1", "2");
    EXPECT_EQ(editor->ListBox1()->rowCount(), 1);
}

// Every way of closing commits the list once, the host's among them while
// the host is still open.
TEST_F(CustomSizesEditor, EveryWayOfClosingCommitsTheList)
{
    struct Way {
        const char* label;
        std::function<void(Window3*, Window1*)> close;
    };
    const Way ways[] = {
        {"Close button", [](Window3* e, Window1*) { e->PushButton3()->click(); }},
        {"close box", [](Window3* e, Window1*) { e->close(); }},
        {"File > Close", [](Window3* e, Window1*) { EXPECT_FALSE(dispatch("FileClose", e)); }},
        {"host closing", [](Window3*, Window1* host) { host->close(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.label);
        uitest::closeAllWindows();
        App().omatArkkiMitatTyhjenna();
        Window1* host = uitest::openMainWindow();
        Window1* bystander = uitest::openMainWindow();
        Window3* editor = openEditor(host);
        add(editor, "Way", "3", "4");
        int closes = 0;
        struct Filter : QObject {
            int* count;
            bool eventFilter(QObject*, QEvent* e) override
            {
                if (e->type() == QEvent::Close)
                    ++*count;
                return false;
            }
        } filter;
        filter.count = &closes;
        editor->installEventFilter(&filter);

        way.close(editor, host);
        uitest::settle();
        EXPECT_TRUE(editors().isEmpty());
        EXPECT_EQ(closes, 1);
        EXPECT_EQ(storeNames(), QStringList{"Way"});
        EXPECT_EQ(bystander->arkkimittataulu()->cell(0, 0), "Way");
    }

    // An editor closed before it was ever shown keeps the sizes it was
    // opened on.
    uitest::closeAllWindows();
    App().omatArkkiMitatTyhjenna();
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    auto* unseen = new Window3;
    unseen->IsantaIkkuna = host;
    unseen->close();
    uitest::settle();
    EXPECT_EQ(storeNames(), (QStringList{"Letterhead", "Poster"}));
}

TEST_F(CustomSizesEditor, TheCommandBringsTheOpenEditorForwardInsteadOfASecondOne)
{
    Window1* host = uitest::openMainWindow();
    Window1* other = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    add(editor, "Mine", "1", "2");
    activate(other);
    EXPECT_FALSE(dispatch("sivukoot", other));
    uitest::settle();
    EXPECT_EQ(editors(), QList<Window3*>{editor});
    EXPECT_TRUE(editor->isActiveWindow());
    EXPECT_EQ(editor->IsantaIkkuna, host);
    EXPECT_EQ(editor->ListBox1()->rowCount(), 1);
    EXPECT_FALSE(dispatch("sivukoot", host));
    EXPECT_EQ(editors(), QList<Window3*>{editor});
}

// The editor has no default and no cancel button: Return presses only the
// button that has the focus.
TEST_F(CustomSizesEditor, ReturnPressesOnlyTheFocusedButtonAndEscapeNone)
{
    Window1* host = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    add(editor, "Row", "1", "2");
    select(editor, 0);
    editor->ListBox1()->clearSelection();
    for (QWidget* w : std::initializer_list<QWidget*>{editor->nimi(), editor->leveys(), editor->korkeus(),
             editor->ListBox1(), editor->PushButton1(), editor->PushButton3()}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        if (!qobject_cast<PushButton*>(w)) {
            QTest::keyClick(w, Qt::Key_Return);
            QTest::keyClick(w, Qt::Key_Enter);
        }
        uitest::settle();
        EXPECT_EQ(editors(), QList<Window3*>{editor});
        EXPECT_EQ(editor->ListBox1()->rowCount(), 1);
    }
    EXPECT_FALSE(editor->PushButton1()->isDefault());
    EXPECT_FALSE(editor->PushButton3()->isDefault());

    QTest::keyClick(editor->PushButton1(), Qt::Key_Return); // Add
    EXPECT_EQ(editor->ListBox1()->rowCount(), 2);
    QTest::keyClick(editor->PushButton3(), Qt::Key_Enter); // Close
    uitest::settle();
    EXPECT_TRUE(editors().isEmpty());
    EXPECT_EQ(App().customSizes().rows().size(), 2);
}

TEST_F(CustomSizesEditor, AUnitSwitchWhileItIsOpenConvertsItsRows)
{
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    add(editor, "Added", "100", "50.8");
    select(editor, 2);

    host->pumittayksikot()->setListIndex(1); // to inches
    ASSERT_TRUE(App().mitattuumina);
    const ListBox* list = editor->ListBox1();
    EXPECT_EQ(list->cell(0, 1), "8.2677165354");
    EXPECT_EQ(list->cell(2, 1), "2");
    EXPECT_EQ(list->cell(2, 2), "3.937007874"); // 100 / 25.4
    // Back to millimetres: the texts as they were.
    host->pumittayksikot()->setListIndex(0);
    EXPECT_EQ(rowsOf(list), (QStringList{"Letterhead|210|297", "Poster|500|700", "Added|50.8|100"}));

    host->pumittayksikot()->setListIndex(1);
    editor->close();
    uitest::settle();
    // Committed in inches: the millimetres come from the inch texts.
    const QList<CustomSheetSize> rows = App().customSizes().rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].widthIn, "8.2677165354");
    EXPECT_NEAR(numbers::toReal(rows[0].widthMm), 210, 1e-6);
    EXPECT_DOUBLE_EQ(numbers::toReal(rows[2].widthMm), 50.8);
    EXPECT_DOUBLE_EQ(numbers::toReal(rows[2].heightMm), 100);
}

// The width and height fields follow a unit switch as the list does, so Add
// stores the size they show; the name and a field left empty stay as they
// are.
TEST_F(CustomSizesEditor, AUnitSwitchConvertsTheWidthAndHeightFieldsSoAddStoresWhatTheyShow)
{
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    host->pumittayksikot()->setListIndex(1); // to inches
    Window3* editor = openEditor(host);
    select(editor, 1); // Poster, 500 x 700 mm
    ASSERT_EQ(editor->leveys()->text(), "19.68503937");
    ASSERT_EQ(editor->korkeus()->text(), "27.5590551181");

    host->pumittayksikot()->setListIndex(0); // to millimetres
    EXPECT_EQ(editor->nimi()->text(), "Poster");
    EXPECT_EQ(editor->leveys()->text(), "500");
    EXPECT_EQ(editor->korkeus()->text(), "700");
    add(editor, "Poster copy", editor->leveys()->text(), editor->korkeus()->text());
    EXPECT_EQ(rowsOf(editor->ListBox1()).last(), "Poster copy|500|700");

    // Typed in millimetres, an empty height: to inches and back.
    editor->leveys()->setText("10");
    editor->korkeus()->clear();
    host->pumittayksikot()->setListIndex(1);
    EXPECT_EQ(editor->leveys()->text(), "0.3937007874");
    EXPECT_EQ(editor->korkeus()->text(), "");
    host->pumittayksikot()->setListIndex(0);
    EXPECT_EQ(editor->leveys()->text(), "10");
    EXPECT_EQ(editor->korkeus()->text(), "");

    editor->close();
    uitest::settle();
    const QList<CustomSheetSize> rows = App().customSizes().rows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[2], (CustomSheetSize{"Poster copy", "500", "700", "19.68503937", "27.55905512"}));
}

// A number too long for its column is drawn rounded to the decimals that
// fit, four at least, and a column too narrow even for that takes room from
// the names, as wide as its widest number needs, also when a smaller size
// was added after it: nothing is cut short. The size itself stays exact: the
// fields, the millimetres after a switch back and the commit have it as
// typed, with a decimal comma as in a comma locale.
TEST_F(CustomSizesEditor, NumbersTooLongForTheirColumnAreDrawnRoundedNotCutShort)
{
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    struct Restore {
        QLocale locale;
        ~Restore() { QLocale::setDefault(locale); }
    } restore{before};

    Window1* host = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    editor->nimi()->setText("Poster");
    editor->leveys()->setFocus();
    QTest::keyClicks(editor->leveys(), "500");
    editor->korkeus()->setFocus();
    QTest::keyClicks(editor->korkeus(), "700,5");
    editor->PushButton1()->click();
    // As long as the fields take: too long for a quarter of the list also
    // in millimetres.
    add(editor, "Largest", "9999.9999", "9999.9999");
    add(editor, "A6", "105", "148");
    uitest::settle();
    ListBox* list = editor->ListBox1();
    ASSERT_EQ(rowsOf(list), (QStringList{"Poster|500|700.5", "Largest|9999.9999|9999.9999", "A6|105|148"}));
    EXPECT_TRUE(uitest::drawsItsCellsUncut(list));

    host->pumittayksikot()->setListIndex(1); // to inches
    uitest::settle();
    ASSERT_EQ(rowsOf(list), (QStringList{"Poster|19.68503937|27.57874016", "Largest|393.7007835|393.7007835",
                                "A6|4.133858268|5.826771654"}));
    EXPECT_TRUE(uitest::drawsItsCellsUncut(list));
    select(editor, 0);
    EXPECT_EQ(editor->leveys()->text(), "19.68503937");
    EXPECT_EQ(editor->korkeus()->text(), "27.57874016");
    // With room enough every number is drawn whole.
    editor->resize(editor->width() + 300, editor->height());
    uitest::settle();
    const QStringList drawn = uitest::DrawnTexts(list->viewport()).texts();
    EXPECT_EQ(drawn.join('|'), rowsOf(list).join('|'));
    editor->resize(editor->width() - 300, editor->height());
    uitest::settle();

    host->pumittayksikot()->setListIndex(0); // back to millimetres
    uitest::settle();
    EXPECT_EQ(rowsOf(list), (QStringList{"Poster|500|700.5", "Largest|9999.9999|9999.9999", "A6|105|148"}));
    EXPECT_TRUE(uitest::drawsItsCellsUncut(list));
    editor->close();
    uitest::settle();
    EXPECT_EQ(App().customSizes().rows().value(0),
        (CustomSheetSize{"Poster", "500", "700.5", "19.68503937", "27.57874016"}));
}

// ---- The list's columns of numbers -----------------------------------------

// The texts a list draws, one per cell, in row order.
QStringList drawnCells(ListBox* list)
{
    return uitest::DrawnTexts(list->viewport()).texts();
}

// The narrowest width in which the list's plain column 0 draws `text` whole:
// the width the style itself needs for it.
int wholeWidth(ListBox* list, const QString& text)
{
    list->setCell(0, 0, text);
    int narrow = 1;
    int wide = 400;
    list->header()->resizeSection(0, wide);
    EXPECT_EQ(drawnCells(list).value(0), text);
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        list->header()->resizeSection(0, middle);
        (drawnCells(list).value(0) == text ? wide : narrow) = middle;
    }
    return wide;
}

// A column of numbers draws a number whole in a cell just as wide as the
// style needs for it, rounded in one a pixel narrower; and it needs for its
// numbers just the width of their roundings to four decimals.
TEST(NumberColumns, ANumberIsDrawnWholeWhereItJustFitsAndItsColumnNeedsItsFourDecimalsOnly)
{
    ListBox list(2);
    list.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list.header()->setStretchLastSection(false);
    list.setNumberColumn(1);
    list.addRow(QString());
    list.resize(1000, 80);
    list.show();
    uitest::settle();
    struct Case {
        const char* whole;
        const char* fewest; // to four decimals
    };
    const Case cases[] = {
        {"12.3456789", "12.3457"},
        {"393.7007835", "393.7008"},
        {"-19.68503937", "-19.685"},
        {"0.393700787401574803", "0.3937"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.whole);
        const QString whole = QString::fromLatin1(c.whole);
        list.setCell(0, 1, whole);
        const int wholeFits = wholeWidth(&list, whole);
        const int fewestFits = wholeWidth(&list, QString::fromLatin1(c.fewest));
        EXPECT_EQ(list.numbersWidth(1), fewestFits);

        list.header()->resizeSection(0, 400);
        list.setCell(0, 0, whole);
        list.header()->resizeSection(1, wholeFits);
        EXPECT_EQ(drawnCells(&list).value(1), whole);
        list.header()->resizeSection(1, wholeFits - 1);
        EXPECT_NE(drawnCells(&list).value(1), whole);
        EXPECT_TRUE(uitest::drawsItsCellsUncut(&list));
        list.header()->resizeSection(1, list.numbersWidth(1));
        EXPECT_EQ(drawnCells(&list).value(1), c.fewest);
    }
}

// A list as the editor's: names, widths, heights. The columns share the list
// by their percentages, but that a column of numbers too narrow takes the
// room it lacks, and no more, from the names first, then from the other
// column as far as its own numbers spare it.
TEST(NumberColumns, AColumnTooNarrowTakesTheRoomItsRoundedNumbersLackAndNoneAnotherNeeds)
{
    using namespace dialoglayout;
    QWidget content;
    content.resize(400, 100);
    Controls controls;
    controls.build(&content,
        {{.name = "list", .kind = Kind::ListBox, .place = QRect(0, 0, 400, 100),
            .anchors = Left | Top | Right | Bottom, .columnPercents = {50, 25, 25}, .numberColumns = {1, 2}}});
    auto* list = controls.get<ListBox>("list");
    ASSERT_NE(list, nullptr);
    list->addRow(QStringLiteral("Poster"));
    content.show();
    uitest::settle();

    using Widths = std::array<int, 3>;
    // The percentages' shares of a list `v` wide.
    const auto shares = [](int v) { return Widths{v * 50 / 100, v * 25 / 100, v - v * 50 / 100 - v * 25 / 100}; };
    struct Case {
        const char* name;
        const char* width;
        const char* height;
        // The list's width and the columns' widths, from the least widths
        // of the number columns.
        std::function<int(int, int)> listWidth;
        bool heightsTooNarrow; // at their share
        std::function<Widths(int, int, int)> widths;
        QStringList drawn; // empty: not looked at
    };
    const Case cases[] = {
        {"the widths too narrow", "393.7007835", "1", [](int n1, int) { return 3 * n1; }, false,
            [&shares](int v, int n1, int) {
                const Widths share = shares(v);
                return Widths{share[0] - (n1 - share[1]), n1, share[2]};
            },
            {"Poster", "393.7008", "1"}},
        {"both too narrow, with room for both", "393.7007835", "27.5590551181",
            [](int n1, int n2) { return (n1 + n2) * 3 / 2; }, true,
            [](int v, int n1, int n2) { return Widths{v - n1 - n2, n1, n2}; }, {"Poster", "393.7008", "27.5591"}},
        // The widths come first; the heights get what is left.
        {"both too narrow, with room for the first", "393.7007835", "27.5590551181",
            [](int n1, int n2) { return n1 + n2 / 2; }, true, [](int v, int n1, int) { return Widths{0, n1, v - n1}; },
            {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        list->setCell(0, 1, QString::fromLatin1(c.width));
        list->setCell(0, 2, QString::fromLatin1(c.height));
        const int n1 = list->numbersWidth(1);
        const int n2 = list->numbersWidth(2);
        const int v = c.listWidth(n1, n2);
        content.resize(v + list->width() - list->viewport()->width(), content.height());
        uitest::settle();
        ASSERT_EQ(list->viewport()->width(), v);
        // The widths too narrow at their share.
        const Widths share = shares(v);
        ASSERT_LT(share[1], n1);
        ASSERT_EQ(share[2] < n2, c.heightsTooNarrow);
        const Widths expected = c.widths(v, n1, n2);
        EXPECT_EQ((Widths{list->columnWidth(0), list->columnWidth(1), list->columnWidth(2)}), expected);
        if (!c.drawn.isEmpty()) {
            EXPECT_EQ(drawnCells(list), c.drawn);
        }
    }
}

// Each close commits the listed unit as it stands and writes the other in
// the plain form: a size keeps its texts however often the editor is opened
// and closed, in either unit.
TEST_F(CustomSizesEditor, SizesKeepTheirTextsThroughOpensAndClosesInEitherUnit)
{
    Window1* host = uitest::openMainWindow();
    Window3* editor = openEditor(host);
    add(editor, "A4", "210", "297");
    host->pumittayksikot()->setListIndex(1); // to inches
    add(editor, "Letter", "8.5", "11");
    editor->close();
    uitest::settle();
    for (int round = 0; round < 4; ++round) {
        host->pumittayksikot()->setListIndex(round % 2);
        Window3* again = openEditor(host);
        ASSERT_NE(again, nullptr);
        again->close();
        uitest::settle();
    }
    EXPECT_EQ(App().customSizes().rows(), (QList<CustomSheetSize>{{"A4", "210", "297", "8.267716535", "11.69291339"},
                                              {"Letter", "215.9", "279.4", "8.5", "11"}}));
}

TEST_F(CustomSizesEditor, TheHostsSizeMenuKeepsItsSizeByName)
{
    storeTwoSizes();
    Window1* host = uitest::openMainWindow();
    PopupMenu* menu = host->puArkkikoot();
    struct Case {
        int chosen;
        int removed;
        int after;
        const char* text;
    };
    const Case cases[] = {
        {11, 0, 10, "Poster"}, // the size moved up a row
        {10, 0, -1, ""},       // the size is gone
        {1, 1, 1, "A3"},       // a standard size keeps its row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        App().omatArkkiMitatTyhjenna();
        storeTwoSizes();
        host->lisaaomatmitatvalikkoon();
        menu->setListIndex(c.chosen);
        Window3* editor = openEditor(host);
        select(editor, c.removed);
        editor->PushButton2()->click();
        editor->close();
        uitest::settle();
        EXPECT_EQ(menu->listIndex(), c.after);
        EXPECT_EQ(menu->text(), c.text);
    }
}

// A main window that shows the custom series offers the new sizes at once
// and keeps its chosen size, so no row names another size.
TEST_F(CustomSizesEditor, MainWindowsShowingTheCustomSeriesKeepTheirSize)
{
    storeTwoSizes();
    Window1* onPoster = uitest::openMainWindow();
    Window1* onLetterhead = uitest::openMainWindow();
    Window1* onIsoA = uitest::openMainWindow();
    for (Window1* w : {onPoster, onLetterhead})
        w->puJarjestelma()->setListIndex(9);
    onIsoA->puJarjKoko()->setListIndex(6);
    onLetterhead->puJarjKoko()->setListIndex(0);
    onPoster->puJarjKoko()->setListIndex(1);
    const double isoAWidth = onIsoA->painoarkinleveys;
    ASSERT_EQ(onPoster->painoarkinleveys, 500);
    ASSERT_EQ(App().arkinkokoindeksi, (Choice{9, 1}));

    Window3* editor = openEditor(onPoster);
    select(editor, 0);
    editor->PushButton2()->click();
    add(editor, "Wide", "900", "600");
    editor->close();
    uitest::settle();

    EXPECT_EQ(onPoster->puJarjKoko()->listCount(), 2);
    EXPECT_EQ(onPoster->puJarjKoko()->listIndex(), 0);
    EXPECT_EQ(onPoster->puJarjKoko()->text(), "Poster");
    EXPECT_EQ(onPoster->painoarkinleveys, 500);
    EXPECT_EQ(onPoster->painoarkinkorkeus, 700);
    // The size chosen is gone: none is chosen, and no sheet.
    EXPECT_EQ(onLetterhead->puJarjKoko()->rowText(1), "Wide");
    EXPECT_EQ(onLetterhead->puJarjKoko()->listIndex(), -1);
    EXPECT_EQ(onLetterhead->painoarkinleveys, 0);
    EXPECT_EQ(onLetterhead->leve(onLetterhead->PagePanel1()->value())->text(), "");
    // A window on a standard series is left alone.
    EXPECT_EQ(onIsoA->puJarjKoko()->listIndex(), 6);
    EXPECT_EQ(onIsoA->painoarkinleveys, isoAWidth);
    // The choice stored last, "Poster", follows it to its new row, so it
    // stands at the next activation of any main window.
    EXPECT_EQ(App().arkinkokoindeksi, (Choice{9, 0}));
    activate(onIsoA);
    EXPECT_EQ(onIsoA->puJarjKoko()->text(), "Poster");
    activate(onPoster);
    EXPECT_EQ(onPoster->puJarjKoko()->text(), "Poster");
}

// Closing the editor changes neither the sheet of a window on a standard
// series nor the sheet choice stored for the next activation of any main
// window, whatever happened to the size chosen in another window: also for a
// standard sheet whose row the store holds too (2A0 is row 1 of ISO A).
TEST_F(CustomSizesEditor, ACommitLeavesAStandardSheetAndTheStoredChoiceAlone)
{
    struct Sheet {
        const char* name;
        int row; // in ISO A
        double width;
        double height;
    };
    const Sheet sheets[] = {{"A4", 6, 210, 297}, {"2A0", 1, 1189, 1682}};
    struct Case {
        const char* label;
        int removed; // the row removed in the editor, -1 none
        int posterRow; // the row chosen after in the window on "Poster"
    };
    const Case cases[] = {
        {"no change", -1, 1},
        {"another size removed", 0, 0},
        {"the size chosen in the other window removed", 1, -1},
    };
    for (const Sheet& sheet : sheets) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(sheet.name) + ", " + c.label);
            uitest::closeAllWindows();
            App().omatArkkiMitatTyhjenna();
            storeTwoSizes();
            Window1* onPoster = uitest::openMainWindow();
            Window1* onIsoA = uitest::openMainWindow();
            onPoster->puJarjestelma()->setListIndex(9);
            onPoster->puJarjKoko()->setListIndex(1);
            // The other window comes forward on "Poster", then the user takes
            // the standard sheet.
            activate(onPoster);
            activate(onIsoA);
            onIsoA->puJarjestelma()->setListIndex(0);
            onIsoA->puJarjKoko()->setListIndex(sheet.row);
            ASSERT_EQ(App().arkinkokoindeksi, (Choice{0, sheet.row}));

            Window3* editor = openEditor(onIsoA);
            if (c.removed >= 0) {
                select(editor, c.removed);
                editor->PushButton2()->click();
            }
            editor->PushButton3()->click();
            uitest::settle();

            EXPECT_EQ(App().arkinkokoindeksi, (Choice{0, sheet.row}));
            EXPECT_EQ(onPoster->puJarjKoko()->listIndex(), c.posterRow);
            EXPECT_EQ(onPoster->painoarkinleveys, c.posterRow < 0 ? 0 : 500);
            // Each window takes the standard sheet at its next activation.
            for (Window1* w : {onPoster, onIsoA}) {
                activate(w);
                EXPECT_EQ(w->puJarjKoko()->text(), QString::fromLatin1(sheet.name));
                EXPECT_EQ(w->painoarkinleveys, sheet.width);
                EXPECT_EQ(w->painoarkinkorkeus, sheet.height);
            }
        }
    }
}

// Two sizes of one name: a window keeps the very size it had, through any
// commit that did not remove it, and so does the stored choice.
TEST_F(CustomSizesEditor, AWindowKeepsTheVerySizeItHadAmongSizesOfOneName)
{
    struct Case {
        const char* label;
        std::function<void(Window3*)> edit;
        int rowAfter;
        double width;
        double height;
    };
    auto removeRow = [](int row) {
        return [row](Window3* e) {
            select(e, row);
            e->PushButton2()->click();
        };
    };
    const Case cases[] = {
        {"no change", [](Window3*) {}, 2, 600, 800},
        {"a third of the name added", [](Window3* e) { add(e, "Poster", "500", "700"); }, 2, 600, 800},
        {"the other of the name removed", removeRow(1), 1, 600, 800},
        {"a size before both removed", removeRow(0), 1, 600, 800},
        {"the very size removed", removeRow(2), -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        App().omatArkkiMitatTyhjenna();
        App().omatArkkimitatLisaaTietue("210", "297", "Letterhead", "8.2677165354", "11.6929133858");
        App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.68503937", "27.5590551181");
        App().omatArkkimitatLisaaTietue("600", "800", "Poster", "23.6220472441", "31.4960629921");
        Window1* other = uitest::openMainWindow();
        Window1* w = uitest::openMainWindow();
        w->puJarjestelma()->setListIndex(9);
        w->puJarjKoko()->setListIndex(2);
        ASSERT_EQ(w->painoarkinleveys, 600);

        Window3* editor = openEditor(w);
        c.edit(editor);
        editor->close();
        uitest::settle();

        EXPECT_EQ(w->puJarjKoko()->listIndex(), c.rowAfter);
        EXPECT_EQ(w->painoarkinleveys, c.width);
        EXPECT_EQ(w->painoarkinkorkeus, c.height);
        EXPECT_EQ(App().arkinkokoindeksi, (Choice{9, c.rowAfter}));
        // The next activation of any main window takes the same size.
        for (Window1* next : {other, w}) {
            activate(next);
            EXPECT_EQ(next->painoarkinleveys, c.width);
            EXPECT_EQ(next->painoarkinkorkeus, c.height);
        }
    }
}

TEST_F(CustomSizesEditor, QuitWithTheEditorOpenKeepsItsSizesForTheNextStart)
{
    uitest::PreferenceFolder prefs;
    Window1* first = uitest::startRun();
    uitest::settle();
    Window3* editor = openEditor(first);
    add(editor, "Kept", "610", "860");
    uitest::quitRun();
    EXPECT_TRUE(prefs.read().contains("\nomatmitat\t610&860&Kept&"));

    Window1* again = uitest::startRun();
    uitest::settle();
    again->puJarjestelma()->setListIndex(9);
    EXPECT_EQ(again->puJarjKoko()->rowText(0), "Kept");
    editor = openEditor(again);
    EXPECT_EQ(rowsOf(editor->ListBox1()), QStringList{"Kept|610|860"});
}

} // namespace
