// The size browser window, offscreen: opening from its host, the two views,
// the series button, the custom sizes, following the host, closing with it,
// Edit > Copy, the pointer texts and the remembered place.

#include "dialogs/ui/window3.h"
#include "dialogs/ui/window4.h"
#include "drawntexts.h"
#include "mainwindow/ui/window1.h"
#include "qstringprinter.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "shell/ui/windowplace.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "sizebrowser/ui/clarkkiuniversal.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kIsoA = 0, kIsoB = 1, kJisB = 6, kCanP = 7, kNonMetric = 8, kCustom = 9;
constexpr int kA3 = 5, kA4 = 6, kA10 = 12;

class SizeBrowser : public uitest::FreshRunTest {
protected:
    static QList<arkkikokoikkuna*> browsers()
    {
        QList<arkkikokoikkuna*> list;
        for (QWidget* w : App().windows())
            if (auto* browser = qobject_cast<arkkikokoikkuna*>(w))
                list << browser;
        return list;
    }

    // A main window showing the sheet as a user chooses it.
    static Window1* host(int series, int size)
    {
        Window1* w = uitest::openMainWindow();
        choose(w, series, size);
        return w;
    }

    static void choose(Window1* w, int series, int size)
    {
        if (w->puJarjestelma()->listIndex() == series)
            w->puJarjestelma()->setListIndex(series == 0 ? 1 : 0);
        w->puJarjestelma()->setListIndex(series);
        w->puJarjKoko()->setListIndex(size);
    }

    // "Show" in the host: the browser opened, shown and activated.
    static arkkikokoikkuna* show(Window1* host)
    {
        host->BevelButton1()->click();
        uitest::settle();
        arkkikokoikkuna* browser = browsers().last();
        browser->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(browser));
        return browser;
    }

    static QString info(arkkikokoikkuna* b) { return b->StaticText1()->text(); }

    static void pointAt(arkkikokoikkuna* b, int x, int y)
    {
        QMouseEvent move(QEvent::MouseMove, QPointF(x, y), b->Canvas1()->mapToGlobal(QPointF(x, y)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b->Canvas1(), &move);
    }

    static void leave(arkkikokoikkuna* b)
    {
        QEvent leaveEvent(QEvent::Leave);
        QCoreApplication::sendEvent(b->Canvas1(), &leaveEvent);
    }

    static QStringList column(arkkikokoikkuna* b, int c)
    {
        QStringList cells;
        for (int row = 0; row < b->ListBox1()->rowCount(); ++row)
            cells << b->ListBox1()->cell(row, c);
        return cells;
    }

    uitest::RecordingDesktop desktop;
};

TEST_F(SizeBrowser, ShowOpensABrowserOnTheHostsSheet)
{
    Window1* w = host(kIsoA, kA4);
    // Before it is shown the browser stands on ISO A's sheet view.
    auto* fresh = new arkkikokoikkuna;
    EXPECT_EQ(fresh->PagePanel1()->value(), 0);
    EXPECT_TRUE(fresh->Siirtopainike(0)->value());
    EXPECT_FALSE(fresh->Siirtopainike(1)->value());
    EXPECT_EQ(fresh->puJarjestelma()->listIndex(), 0);
    EXPECT_EQ(fresh->otsi(0)->text(), "");
    fresh->close();

    arkkikokoikkuna* b = show(w);
    EXPECT_EQ(b->IsantaIkkuna, w);
    EXPECT_EQ(b->windowTitle(), "Sheet size");
    EXPECT_EQ(b->centralWidget()->size(), QSize(550, 461));
    EXPECT_EQ(b->Siirtopainike(0)->text(), "Sheet");
    EXPECT_EQ(b->Siirtopainike(1)->text(), "Table");
    EXPECT_EQ(b->otsi(3)->text(), "x");
    EXPECT_EQ(b->otsi(4)->text(), "Aspect Ratio");
    EXPECT_EQ(b->Canvas1()->size(), QSize(490, 340));
    EXPECT_EQ(b->Canvas1()->left(), 13);
    EXPECT_EQ(b->Canvas1()->top(), 52);
    EXPECT_EQ(b->ListBox1()->left(), 175);
    EXPECT_EQ(b->Canvas4()->top(), 101);
    ASSERT_EQ(b->BevelButton1()->rowCount(), 9);
    EXPECT_EQ(b->BevelButton1()->rowText(8), "Non metric");
    ASSERT_EQ(b->puJarjestelma()->listCount(), 10);
    EXPECT_EQ(b->puJarjestelma()->rowText(9), "Custom");
    EXPECT_FALSE(b->puJarjestelma()->isVisibleTo(b));

    // The activation brought it to the host's sheet.
    EXPECT_EQ(b->BevelButton1()->caption(), "ISO A");
    EXPECT_EQ(b->Canvas1()->jarjestelmanumero, kIsoA);
    EXPECT_TRUE(b->Canvas1()->naytaArkki);
    EXPECT_EQ(b->Canvas1()->arkinnumero, 4);
    EXPECT_EQ(info(b), "A4   210 mm x 297 mm\n");
    EXPECT_EQ(b->PagePanel1()->value(), 0);
}

// Return held down on a focused "Show" (on a desktop that leaves the focus
// there while the browser opens): the press opens one browser, its repeats
// none, and none of them reaches the main window.
TEST_F(SizeBrowser, ReturnHeldOnShowOpensOneBrowserAndGoesNoFurther)
{
    Window1* w = host(kIsoA, kA4);
    BevelButton* showButton = w->BevelButton1();
    uitest::ReturnPresses atWindow(w);
    for (const bool repeat : {false, true, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"), repeat);
        QApplication::sendEvent(showButton, &press);
        uitest::settle();
    }
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    QApplication::sendEvent(showButton, &release);
    uitest::settle();
    EXPECT_EQ(browsers().size(), 1);
    EXPECT_EQ(atWindow.presses, 0);
}

TEST_F(SizeBrowser, EitherViewButtonTurnsToTheOtherView)
{
    arkkikokoikkuna* b = show(host(kIsoA, kA4));
    b->Siirtopainike(0)->click(); // "Sheet" on the sheet view
    EXPECT_EQ(b->PagePanel1()->value(), 1);
    EXPECT_FALSE(b->Siirtopainike(0)->value());
    EXPECT_TRUE(b->Siirtopainike(1)->value());
    EXPECT_EQ(b->ListBox1()->rowCount(), 13);
    EXPECT_EQ(b->otsi(0)->text(), "Sheet");
    EXPECT_EQ(b->otsi(1)->text(), "mm");
    EXPECT_EQ(b->otsi(2)->text(), "mm");
    EXPECT_EQ(b->ListBox1()->cell(6, 1), "210");

    b->Siirtopainike(1)->click(); // "Table" on the table view
    EXPECT_EQ(b->PagePanel1()->value(), 0);
    EXPECT_TRUE(b->Siirtopainike(0)->value());
    EXPECT_FALSE(b->Siirtopainike(1)->value());
    b->Siirtopainike(1)->click();
    EXPECT_EQ(b->PagePanel1()->value(), 1);
    EXPECT_TRUE(b->Siirtopainike(1)->value());
}

TEST_F(SizeBrowser, TheSeriesButtonChangesTheBrowserOnly)
{
    Window1* w = host(kIsoA, kA4);
    arkkikokoikkuna* b = show(w);
    b->BevelButton1()->choose(kJisB);
    EXPECT_EQ(b->BevelButton1()->caption(), "JIS B");
    EXPECT_EQ(b->Canvas1()->jarjestelmanumero, kJisB);
    EXPECT_EQ(info(b), "");
    EXPECT_TRUE(b->Siirtopainike(0)->value());
    EXPECT_EQ(w->puJarjestelma()->listIndex(), kIsoA);
    EXPECT_EQ(w->puJarjKoko()->listIndex(), kA4);

    // On the table view the table follows; the drawing keeps its series
    // until the view turns back.
    b->Siirtopainike(0)->click();
    b->BevelButton1()->choose(kCanP);
    EXPECT_EQ(column(b, 0), QStringList({"P1", "P2", "P3", "P4", "P5", "P6"}));
    EXPECT_EQ(b->Canvas1()->jarjestelmanumero, kJisB);
    b->Siirtopainike(1)->click();
    EXPECT_EQ(b->Canvas1()->jarjestelmanumero, kCanP);
    // Not the host's series: no refresh from the host.
    EXPECT_EQ(b->BevelButton1()->caption(), "CAN 2-9.60M");

    // Back to the host's series and the sheet view: the host's sheet again.
    b->BevelButton1()->choose(kIsoB);
    b->Siirtopainike(0)->click();
    b->BevelButton1()->choose(kIsoA);
    b->Siirtopainike(0)->click();
    EXPECT_EQ(info(b), "A4   210 mm x 297 mm\n");

    // A menu closed without a choice changes nothing.
    b->BevelButton1()->choose(-1);
    b->BevelButton1()->choose(9);
    EXPECT_EQ(b->puJarjestelma()->listIndex(), kIsoA);
}

TEST_F(SizeBrowser, AHostOnItsCustomSizesTurnsTheBrowserToTheirTable)
{
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.68503937007874", "27.559");
    Window1* w = host(kIsoA, kA4);
    arkkikokoikkuna* b = show(w);
    choose(w, kCustom, 0);
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    EXPECT_EQ(b->PagePanel1()->value(), 1);
    EXPECT_EQ(b->puJarjestelma()->listIndex(), kCustom);
    EXPECT_FALSE(b->Siirtopainike(0)->isEnabled());
    EXPECT_FALSE(b->Siirtopainike(1)->isEnabled());
    EXPECT_TRUE(b->Siirtopainike(1)->value());
    EXPECT_FALSE(b->AspectTausta(0)->isVisibleTo(b));
    EXPECT_FALSE(b->AspectTausta(1)->isVisibleTo(b));
    EXPECT_EQ(b->BevelButton1()->caption(), "Custom");
    EXPECT_EQ(column(b, 0), QStringList({"Poster"}));
    EXPECT_EQ(column(b, 1), QStringList({"500"}));

    // A copied custom row is headed "Custom", not by the last standard series.
    b->ListBox1()->selectRow(0);
    b->_kMenuMuokkauskMenuKopioi_Action();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Custom — Poster: 500 mm  ×  700 mm"));

    App().mitattuumina = true;
    b->taytaTaulukko(kCustom);
    EXPECT_EQ(column(b, 1), QStringList({"19.68503937007874"}));
    EXPECT_EQ(b->otsi(1)->text(), "inch");
    App().mitattuumina = false;

    b->BevelButton1()->choose(kIsoB);
    EXPECT_EQ(b->PagePanel1()->value(), 1);
    EXPECT_TRUE(b->Siirtopainike(0)->isEnabled());
    EXPECT_TRUE(b->Siirtopainike(1)->isEnabled());
    EXPECT_TRUE(b->AspectTausta(0)->isVisibleTo(b));
    EXPECT_TRUE(b->AspectTausta(1)->isVisibleTo(b));
    EXPECT_EQ(b->ListBox1()->rowCount(), 13);
    EXPECT_EQ(b->ListBox1()->cell(0, 0), "4B0");
}

// Custom sizes added in millimetres, shown in inches: the store holds their
// inch texts whole, and the table draws a number too long for its column
// rounded to the decimals that fit, never cut short with an ellipsis. The
// cells and the copied lines keep the whole texts. In millimetres too nothing
// is cut: the largest size typed in inches, too long for its column there
// even at four decimals, is drawn with fewer.
TEST_F(SizeBrowser, CustomSizesInInchesAreDrawnRoundedNotCutShortAndCopiedWhole)
{
    struct Case {
        const char* name;
        const char* widthMm;
        const char* heightMm;
        const char* widthIn; // as the store holds them
        const char* heightIn;
    };
    // Added through the editor, which writes the inch texts.
    const Case added[] = {
        {"Poster", "500", "700", "19.68503937", "27.55905512"},
        {"Tiny", "8.5", "11", "0.3346456693", "0.433070866"},
        {"Largest", "9999.9999", "9999.9999", "393.7007835", "393.7007835"},
    };
    // As a preference file may hold it, its inch texts in full.
    const Case stored = {"Old poster", "500", "700", "19.68503937007874", "27.559055118110237"};
    // As large as the editor takes, typed in inches.
    const Case inInches = {"Wall", "253999.9975", "253999.9975", "9999.9999", "9999.9999"};

    Window1* w = host(kIsoA, kA4);
    const auto addInEditor = [w](std::initializer_list<Case> sizes, bool inches) {
        Window3* editor = Window3::openFor(w);
        editor->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
        for (const Case& c : sizes) {
            editor->nimi()->setText(QString::fromLatin1(c.name));
            editor->leveys()->setText(QString::fromLatin1(inches ? c.widthIn : c.widthMm));
            editor->korkeus()->setText(QString::fromLatin1(inches ? c.heightIn : c.heightMm));
            editor->PushButton1()->click();
        }
        editor->close();
        uitest::settle();
    };
    addInEditor({added[0], added[1], added[2]}, false);
    App().omatArkkimitatLisaaTietue(QString::fromLatin1(stored.widthMm), QString::fromLatin1(stored.heightMm),
        QString::fromLatin1(stored.name), QString::fromLatin1(stored.widthIn), QString::fromLatin1(stored.heightIn));
    w->pumittayksikot()->setListIndex(1); // inches
    addInEditor({inInches}, true);

    choose(w, kCustom, 0);
    arkkikokoikkuna* b = show(w);
    ASSERT_EQ(b->PagePanel1()->value(), 1);
    SizeTable* table = b->ListBox1();
    QStringList lines;
    int row = 0;
    for (const Case& c : {added[0], added[1], added[2], stored, inInches}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(table->cell(row, 0), c.name);
        EXPECT_EQ(table->cell(row, 1), c.widthIn);
        EXPECT_EQ(table->cell(row, 2), c.heightIn);
        lines << QString::fromUtf8("Custom — %1: %2 inch  ×  %3 inch").arg(c.name, c.widthIn, c.heightIn);
        ++row;
    }
    ASSERT_EQ(table->rowCount(), row);
    EXPECT_TRUE(uitest::drawsItsCellsUncut(table));
    // The whole texts of the earlier version are too long for the column.
    EXPECT_NE(uitest::DrawnTexts(table->viewport()).texts().value(3 * 3 + 1), stored.widthIn);

    table->selectAll();
    QGuiApplication::clipboard()->clear();
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), lines.join('\n'));

    w->pumittayksikot()->setListIndex(0); // millimetres
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    b->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(b));
    ASSERT_EQ(table->cell(2, 1), "9999.9999");
    ASSERT_EQ(table->cell(4, 0), inInches.name);
    EXPECT_EQ(table->cell(4, 1), inInches.widthMm);
    EXPECT_EQ(table->cell(4, 2), inInches.heightMm);
    // Too long for the column at four decimals, as a cell of its own shows.
    EXPECT_TRUE(uitest::drawsItsCellsUncut(table, 0));
    EXPECT_NE(uitest::DrawnTexts(table->viewport()).texts().value(4 * 3 + 1), inInches.widthMm);
    table->clearSelection();
    table->selectRow(4);
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Custom — Wall: 253999.9975 mm  ×  253999.9975 mm"));
}

// The table's columns of numbers round a number just where a plain cell of
// the same width would cut it: they measure it in the room the table's style
// draws a cell text in, its padding taken off. So a number is drawn whole in
// a column just wide enough for a plain cell to draw it whole, and rounded,
// uncut, in one a pixel narrower.
TEST(SizeTableNumbers, ANumberIsRoundedJustWhereAPlainCellWouldCutIt)
{
    SizeTable table(2);
    table.setNumberColumn(1);
    table.addRow(QString());
    table.resize(900, 80);
    table.show();
    uitest::settle();
    const auto drawn = [&table] { return uitest::DrawnTexts(table.viewport()).texts(); };
    for (const char* number : {"19.68503937", "0.3346456693", "393.7007835", "27.559055118110237"}) {
        SCOPED_TRACE(number);
        const QString text = QString::fromLatin1(number);
        // The narrowest plain column that draws the number whole.
        table.setCell(0, 0, text);
        table.setCell(0, 1, QString());
        int narrow = 1;
        int wide = 400;
        table.setColumnWidth(0, wide);
        ASSERT_EQ(drawn(), QStringList{text});
        while (wide - narrow > 1) {
            const int middle = (narrow + wide) / 2;
            table.setColumnWidth(0, middle);
            (drawn() == QStringList{text} ? wide : narrow) = middle;
        }
        table.setColumnWidth(0, 400);
        table.setCell(0, 1, text);
        table.setColumnWidth(1, wide);
        EXPECT_EQ(drawn().value(1), text);
        table.setColumnWidth(1, wide - 1);
        EXPECT_NE(drawn().value(1), text);
        EXPECT_TRUE(uitest::drawsItsCellsUncut(&table));
    }
}

TEST_F(SizeBrowser, FourteenCustomSizesScrollInTheTable)
{
    for (int i = 1; i <= 14; ++i)
        App().omatArkkimitatLisaaTietue(QString::number(100 + i), "300", QStringLiteral("Size %1").arg(i), "4", "12");
    Window1* w = host(kIsoA, kA4);
    arkkikokoikkuna* b = show(w);
    choose(w, kCustom, 0);
    b->Event_Activate();
    uitest::settle();
    ASSERT_EQ(b->ListBox1()->rowCount(), 14);
    EXPECT_EQ(b->ListBox1()->verticalHeader()->defaultSectionSize(), 22);
    QScrollBar* bar = b->ListBox1()->verticalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_FALSE(b->ListBox1()->horizontalScrollBar()->isVisible());
    b->ListBox1()->scrollToBottom();
    const QRect last = b->ListBox1()->visualRect(b->ListBox1()->model()->index(13, 0));
    EXPECT_TRUE(b->ListBox1()->viewport()->rect().contains(last.center()));
}

TEST_F(SizeBrowser, TheHostsSizeChangeRefillsTheTableAndMovesTheMark)
{
    Window1* w = host(kIsoA, kA4);
    arkkikokoikkuna* b = show(w);
    b->Siirtopainike(0)->click();
    b->ListBox1()->selectRow(3);
    App().mitattuumina = true;
    w->puJarjKoko()->setListIndex(kA3);
    EXPECT_EQ(b->ListBox1()->cell(kA3, 1), "11.750");
    EXPECT_TRUE(b->ListBox1()->selectedRowNumbers().isEmpty());
    EXPECT_EQ(b->otsi(1)->text(), "inch");
    EXPECT_EQ(b->Canvas1()->arkinnumero, 3);
    EXPECT_EQ(info(b), "A3   11.750\" x 16.500\"\n");
    App().mitattuumina = false;

    // No size chosen in the host: no text and no sheet named.
    b->Siirtopainike(0)->click();
    w->puJarjKoko()->setListIndex(-1);
    EXPECT_EQ(info(b), "");
    leave(b);
    EXPECT_EQ(info(b), "");

    // A10 marked, then the browser on the non-metric series: the pointer
    // leaving names nothing rather than a sheet the series does not have.
    w->puJarjKoko()->setListIndex(kA10);
    EXPECT_EQ(info(b), "A10   26 mm x 37 mm\n");
    b->BevelButton1()->choose(kNonMetric);
    pointAt(b, 100, 200);
    EXPECT_EQ(info(b), "Broadsheet / C   432 mm x 559 mm");
    leave(b);
    EXPECT_EQ(info(b), "");
    b->Canvas1()->repaint();
}

TEST_F(SizeBrowser, ThePointerNamesThePieceUnderItAndLeavingNamesTheHostsSheet)
{
    Window1* w = host(kJisB, 0);
    arkkikokoikkuna* b = show(w);
    EXPECT_EQ(info(b), "\nB0   1030 mm x 1456 mm\n");
    pointAt(b, 300, 100);
    EXPECT_EQ(b->Canvas1()->arkkikokopaulaute, 1);
    EXPECT_EQ(b->Canvas1()->Xpaikka, 300);
    EXPECT_EQ(info(b), "\nB1   728 mm x 1030 mm\n");
    pointAt(b, 480, 330);
    EXPECT_EQ(b->Canvas1()->arkkikokopaulaute, -1);
    EXPECT_EQ(info(b), "");
    leave(b);
    EXPECT_FALSE(b->Canvas1()->kursoriOnSisalla);
    EXPECT_EQ(info(b), "\nB0   1030 mm x 1456 mm\n");
    EXPECT_EQ(b->Canvas1()->arkkikokopaulaute, -1);

    // The unit is read for every text.
    App().mitattuumina = true;
    pointAt(b, 300, 100);
    EXPECT_EQ(info(b), "\nB1   28.661\" x 40.551\"\n");
    App().mitattuumina = false;

    choose(w, kCanP, 2);
    EXPECT_EQ(info(b), "P3   280 mm x 430 mm");
}

TEST_F(SizeBrowser, TwoHostsEachWithTheirOwnBrowser)
{
    Window1* a = host(kIsoA, kA4);
    arkkikokoikkuna* ofA = show(a);
    Window1* c = host(kCanP, 2);
    arkkikokoikkuna* ofC = show(c);
    EXPECT_EQ(info(ofC), "P3   280 mm x 430 mm");
    choose(a, kIsoB, 0);
    EXPECT_EQ(info(ofA), "4B0   2000 mm x 2828 mm\n");
    EXPECT_EQ(ofA->Canvas1()->arkinnumero, -2);
    EXPECT_EQ(info(ofC), "P3   280 mm x 430 mm");
    EXPECT_EQ(ofC->BevelButton1()->caption(), "CAN 2-9.60M");

    // Closing a host closes its browsers and no other.
    ofA->Siirtopainike(0)->click();
    show(a);
    a->close();
    uitest::settle();
    EXPECT_EQ(browsers(), QList<arkkikokoikkuna*>({ofC}));
    // File > Close closes the browser in front only.
    ofC->FileClose()->trigger();
    uitest::settle();
    EXPECT_TRUE(browsers().isEmpty());
    EXPECT_TRUE(App().windows().contains(c));
}

TEST_F(SizeBrowser, ABrowserWithoutHostActsOnNothing)
{
    auto* b = new arkkikokoikkuna;
    b->Event_Activate();
    b->paivitaNykyinenArkki();
    b->taytaTaulukko(kCustom);
    EXPECT_EQ(b->ListBox1()->rowCount(), 0);
    EXPECT_EQ(b->otsi(0)->text(), "Sheet");
    b->Siirtopainike(0)->click();
    b->Siirtopainike(1)->click();
    EXPECT_EQ(b->PagePanel1()->value(), 0);
    EXPECT_EQ(b->puJarjestelma()->listIndex(), 0);
}

TEST_F(SizeBrowser, EditCopyThroughTheMenuWithTheTableFocused)
{
    arkkikokoikkuna* b = show(host(kIsoA, kA4));
    b->Siirtopainike(1)->click();
    SizeTable* table = b->ListBox1();
    QGuiApplication::clipboard()->setText("kept");
    table->setFocus();
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept"); // nothing selected

    table->selectRow(kA4);
    table->selectionModel()->select(
        table->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    ASSERT_EQ(table->selectedRowNumbers(), QList<int>({2, kA4}));
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
        QString::fromUtf8("ISO A — A0: 841 mm  ×  1189 mm\nISO A — A4: 210 mm  ×  297 mm"));

    // The table's own Ctrl+C is the same command.
    QGuiApplication::clipboard()->setText("kept");
    table->clearSelection();
    table->selectRow(kA3);
    QTest::keyClick(table, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("ISO A — A3: 297 mm  ×  420 mm"));
    EXPECT_TRUE(b->_kMenuMuokkauskMenuKopioi_Action());
}

// The table keeps its rows while the series button or the host turns the
// browser to another series on the sheet view; a copied row names the
// series whose rows the table shows.
TEST_F(SizeBrowser, CopiedRowsNameTheSeriesOfTheTable)
{
    Window1* w = host(kIsoA, kA4);
    arkkikokoikkuna* b = show(w);
    b->Siirtopainike(1)->click();
    b->ListBox1()->selectRow(kA4);
    b->Siirtopainike(0)->click();
    b->BevelButton1()->choose(kJisB);
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("ISO A — A4: 210 mm  ×  297 mm"));

    choose(w, kCanP, 2);
    ASSERT_EQ(b->BevelButton1()->caption(), "CAN 2-9.60M");
    QGuiApplication::clipboard()->clear();
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("ISO A — A4: 210 mm  ×  297 mm"));

    // Once the table shows the host's series, its rows are named after it.
    b->Siirtopainike(0)->click();
    b->ListBox1()->selectRow(0);
    b->kMenuMuokkauskMenuKopioi()->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("CAN 2-9.60M — P1: 560 mm  ×  860 mm"));
}

// Preferences > unit > OK while a browser shows its table: when the browser
// is next in front, its table and what it copies are as a browser opened
// then shows them, in the unit in force, with the same rows selected.
TEST_F(SizeBrowser, TheTableFollowsAUnitSwitchAtTheNextActivation)
{
    App()._ApplicationAddMenuHandlers();
    App().omatArkkimitatLisaaTietue("711.2", "1016", "28x40 Press", "28", "40");
    const auto tableShown = [](Window1* w) {
        arkkikokoikkuna* b = show(w);
        if (b->PagePanel1()->value() == 0)
            b->Siirtopainike(1)->click();
        return b;
    };
    const auto copied = [](arkkikokoikkuna* b, int row) {
        b->ListBox1()->clearSelection();
        b->ListBox1()->selectRow(row);
        QGuiApplication::clipboard()->clear();
        b->kMenuMuokkauskMenuKopioi()->trigger();
        return QGuiApplication::clipboard()->text();
    };
    struct Case {
        bool inchesBefore;
        int series, size, row;
    };
    for (const Case& c : {Case{true, kCustom, 0, 0}, Case{false, kNonMetric, 4, 4}}) {
        SCOPED_TRACE(c.series);
        App().mitattuumina = c.inchesBefore;
        Window1* w = host(c.series, c.size);
        arkkikokoikkuna* b = tableShown(w);
        EXPECT_TRUE(copied(b, c.row).endsWith(c.inchesBefore ? " inch" : " mm"));

        menucommands::dispatch(QStringLiteral("pref"), nullptr);
        uitest::settle();
        auto* preferences = qobject_cast<Window4*>(QApplication::activeWindow());
        ASSERT_TRUE(preferences);
        preferences->rbmitat(c.inchesBefore ? 0 : 1)->click();
        preferences->PBPref(1)->click();
        uitest::settle();
        ASSERT_EQ(App().mitattuumina, !c.inchesBefore);

        b->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(b));
        EXPECT_EQ(b->otsi(1)->text(), c.inchesBefore ? "mm" : "inch");
        EXPECT_EQ(b->otsi(2)->text(), b->otsi(1)->text());
        EXPECT_EQ(b->ListBox1()->selectedRowNumbers(), QList<int>({c.row}));
        QGuiApplication::clipboard()->clear();
        b->kMenuMuokkauskMenuKopioi()->trigger();
        const QString line = QGuiApplication::clipboard()->text();
        EXPECT_TRUE(line.endsWith(c.inchesBefore ? " mm" : " inch")) << line.toStdString();

        arkkikokoikkuna* opened = tableShown(w);
        EXPECT_EQ(column(b, 1), column(opened, 1));
        EXPECT_EQ(column(b, 2), column(opened, 2));
        EXPECT_EQ(line, copied(opened, c.row));
        uitest::closeAllWindows();
    }
}

// Host on A1, the pointer moved from the empty part of the drawing onto the
// band: the first paint after it, which also redraws the host's sheet
// plain, leaves the outline whole and comes out as every later paint.
TEST_F(SizeBrowser, ThePaintAfterThePointerEntersKeepsTheOutlineWhole)
{
    arkkikokoikkuna* b = show(host(kIsoA, 3));
    uitest::settle();
    pointAt(b, 450, 330);
    pointAt(b, 360, 100);
    ASSERT_EQ(b->Canvas1()->arkkikokopaulaute, 0);
    const QImage first = b->Canvas1()->grab().toImage();
    EXPECT_EQ(first.pixel(355, 100), qRgb(0, 0, 0)); // the right edge of the 356 x 252 sheet
    EXPECT_EQ(first.pixel(300, 100), qRgb(0xAA, 0xAA, 0xAA));
    EXPECT_TRUE(first == b->Canvas1()->grab().toImage()) << "the next paint differs";
}

// The piece under the pointer stays grey after the pointer has left.
TEST_F(SizeBrowser, TheHighlightStaysWhenThePointerLeaves)
{
    arkkikokoikkuna* b = show(host(kIsoA, kA4));
    pointAt(b, 300, 100);
    const QImage pointed = b->Canvas1()->grab().toImage();
    ASSERT_EQ(pointed.pixel(300, 100), qRgb(0xAA, 0xAA, 0xAA));
    leave(b);
    EXPECT_EQ(b->Canvas1()->arkkikokopaulaute, 1);
    EXPECT_EQ(b->Canvas1()->grab().toImage().pixel(300, 100), qRgb(0xAA, 0xAA, 0xAA));
}

TEST_F(SizeBrowser, TheBrowserOpensWhereTheLastOneWasLeft)
{
    App().aikkunatop = 120;
    App().aikkunaleft = 40;
    auto* b = new arkkikokoikkuna;
    EXPECT_EQ(windowplace::contentTopLeft(*b), QPoint(40, 120));
    b->show();
    uitest::settle();
    windowplace::moveContentTo(*b, QPoint(300, 200));
    uitest::settle();
    EXPECT_EQ(App().aikkunatop, 200);
    EXPECT_EQ(App().aikkunaleft, 300);
    b->close();
    uitest::settle();
    EXPECT_EQ(App().aikkunatop, 200);

    // A stored place on no screen is not used; nor a stored top of 0.
    desktop.screenAreas = QList<QRect>{QRect(0, 0, 1000, 800)};
    App().aikkunatop = 200;
    App().aikkunaleft = -800;
    auto* off = new arkkikokoikkuna;
    EXPECT_NE(windowplace::contentTopLeft(*off), QPoint(-800, 200));
    App().aikkunatop = 0;
    App().aikkunaleft = 300;
    auto* unplaced = new arkkikokoikkuna;
    EXPECT_NE(windowplace::contentTopLeft(*unplaced).x(), 300);
}

} // namespace
