// The main window's life: where it opens, what its activations and moves
// do, what closes with it, its menu commands (print, page setup, close, the
// windows it hosts) and the arrow keys.

#include "dialogs/ui/window3.h"
#include "mainwindow/ui/window1.h"
#include "printing/pagesetup.h"
#include "printing/ui/printersetup.h"
#include "printing/ui/tulostusmoduli.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "shell/ui/windowplace.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "printedpdf.h"
#include "uitestsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>

namespace {

using menucommands::dispatch;

class MainWindowFrame : public uitest::FreshRunTest {
protected:
    void SetUp() override
    {
        FreshRunTest::SetUp();
        App()._ApplicationAddMenuHandlers();
    }
    void TearDown() override
    {
        tulostusmoduli::setPrintObserver(nullptr);
        FreshRunTest::TearDown();
    }

    static Window1* openWindow() { return uitest::openMainWindow(); }

    template <class W>
    static QList<W*> open()
    {
        QList<W*> found;
        for (QWidget* w : App().windows()) {
            if (auto* typed = qobject_cast<W*>(w))
                found.append(typed);
        }
        return found;
    }

    uitest::PreferenceFolder prefs;
    uitest::RecordingDesktop desktop;
};

// ---- Opening ---------------------------------------------------------------------

TEST_F(MainWindowFrame, ANewWindowOpensByTheLastMainWindowOrAtTheStoredPlace)
{
    // A screen left of the main screen, so that a negative left is on one.
    const QList<QRect> twoScreens = {QRect(-1280, 0, 1280, 1024), QRect(0, 0, 1920, 1080)};
    struct Case {
        const char* label;
        QList<QPoint> mainWindows; // places of the main windows open, in order
        bool browserLast;          // a size browser opened after them
        std::int64_t storedTop;
        std::int64_t storedLeft;
        QList<QRect> screens;
        std::optional<QPoint> expected; // nothing: where the toolkit puts it
    };
    const Case cases[] = {
        {"first start", {}, false, 0, 0, twoScreens, std::nullopt},
        {"stored top 0: the stored left is not used either", {}, false, 0, 300, twoScreens, std::nullopt},
        {"stored top below 0", {}, false, -5, 300, twoScreens, std::nullopt},
        {"stored place", {}, false, 120, -300, twoScreens, QPoint(-300, 120)},
        {"stored left 0", {}, false, 120, 0, twoScreens, QPoint(0, 120)},
        {"next to the last main window, whatever is stored", {{100, 80}}, false, 50, 300, twoScreens, QPoint(102, 82)},
        {"left from the store, top from the window", {{0, 80}}, false, 50, 300, twoScreens, QPoint(300, 82)},
        {"left from the window, top from the store", {{100, 0}}, false, 50, 300, twoScreens, QPoint(102, 50)},
        {"only the last main window counts", {{100, 80}, {200, 150}}, false, 0, 0, twoScreens, QPoint(202, 152)},
        {"other windows are passed over", {{100, 80}}, true, 0, 0, twoScreens, QPoint(102, 82)},
        {"a window at 0, 0 and nothing stored", {{0, 0}}, false, 0, 0, twoScreens, std::nullopt},
        {"the screen of the stored place is gone", {}, false, 120, -300, {QRect(0, 0, 1920, 1080)}, std::nullopt},
        {"stored place beyond every screen", {}, false, 5000, 5000, twoScreens, std::nullopt},
        {"a gone screen drops only the stored coordinate", {{100, 0}}, false, 2000, 300, twoScreens,
            QPoint(102, 0)},
        {"a stored place far out of range", {}, false, 120, std::int64_t(1) << 40, twoScreens, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        App().resetForNewRun();
        desktop.screenAreas = c.screens;
        for (const QPoint& p : c.mainWindows) {
            auto* w = new Window1;
            windowplace::moveContentTo(*w, p);
        }
        if (c.browserLast) {
            auto* browser = new arkkikokoikkuna;
            browser->move(500, 400);
        }
        App().ikkunantop = c.storedTop;
        App().ikkunanleft = c.storedLeft;

        auto* w = new Window1;
        if (c.expected) {
            EXPECT_TRUE(w->testAttribute(Qt::WA_Moved));
            EXPECT_EQ(windowplace::contentTopLeft(*w), *c.expected);
        } else {
            EXPECT_FALSE(w->testAttribute(Qt::WA_Moved)) << w->x() << "," << w->y();
        }
    }
}

TEST_F(MainWindowFrame, FileNewTwiceGivesThreeWindowsEachBelowAndRightOfTheLast)
{
    Window1* first = openWindow();
    windowplace::moveContentTo(*first, QPoint(100, 80));
    uitest::settle();
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(first->FilekMenuUusi() != nullptr);
        first->FilekMenuUusi()->trigger();
        uitest::settle();
    }
    const QList<Window1*> mains = App().mainWindows();
    ASSERT_EQ(mains.size(), 3);
    EXPECT_EQ(mains[0], first);
    EXPECT_EQ(windowplace::contentTopLeft(*mains[1]), QPoint(102, 82));
    EXPECT_EQ(windowplace::contentTopLeft(*mains[2]), QPoint(104, 84));
    for (Window1* w : mains) {
        EXPECT_TRUE(w->isVisible());
        // Each has its own menu bar above its fixed content.
        ASSERT_NE(w->FilePrint(), nullptr);
        EXPECT_EQ(w->size(), QSize(640, 666 + w->menuBar()->height()));
    }
    EXPECT_NE(mains[1]->FilePrint(), mains[2]->FilePrint());
}

// ---- Activation and moves ------------------------------------------------------------

// Records the page-size computations a window asks for.
class CountingWindow : public Window1 {
public:
    void paivitakoot(std::int64_t tab) override
    {
        recomputed.append(tab);
        Window1::paivitakoot(tab);
    }
    QList<std::int64_t> recomputed;
};

TEST_F(MainWindowFrame, TheFirstActivationOpensTheWindowFullyAndEveryActivationRecomputesThePageShown)
{
    auto* w = new CountingWindow;
    EXPECT_FALSE(w->onkokonaanauki);
    w->sivurakennepopup()->setListIndex(3);
    w->recomputed.clear();
    w->show();
    uitest::settle();
    ASSERT_TRUE(w->isActiveWindow());
    EXPECT_TRUE(w->onkokonaanauki);
    ASSERT_FALSE(w->recomputed.isEmpty());
    EXPECT_EQ(w->recomputed.last(), 3);

    // A second window starts afresh, whatever the first's state.
    Window1* second = openWindow();
    EXPECT_TRUE(second->isActiveWindow());
    w->recomputed.clear();
    w->activateWindow();
    uitest::settle();
    ASSERT_TRUE(w->isActiveWindow());
    ASSERT_FALSE(w->recomputed.isEmpty());
    EXPECT_EQ(w->recomputed.last(), 3);
}

TEST_F(MainWindowFrame, AMoveIsStoredOnlyOnceTheWindowIsFullyOpen)
{
    desktop.screenAreas = QList<QRect>{QRect(0, 0, 1920, 1080)};
    App().ikkunantop = 40;
    App().ikkunanleft = 30;
    auto* w = new Window1;
    EXPECT_EQ(windowplace::contentTopLeft(*w), QPoint(30, 40));
    windowplace::moveContentTo(*w, QPoint(50, 60)); // while it opens
    EXPECT_EQ(App().ikkunantop, 40);
    EXPECT_EQ(App().ikkunanleft, 30);
    w->show();
    uitest::settle();
    ASSERT_TRUE(w->onkokonaanauki);
    EXPECT_EQ(App().ikkunantop, 40);
    EXPECT_EQ(App().ikkunanleft, 30);

    windowplace::moveContentTo(*w, QPoint(70, 90));
    uitest::settle();
    EXPECT_EQ(App().ikkunantop, 90);
    EXPECT_EQ(App().ikkunanleft, 70);

    // A window opened by File > New stores nothing until its own first
    // activation; after it, the window moved last decides.
    auto* second = new Window1;
    EXPECT_FALSE(second->onkokonaanauki);
    EXPECT_TRUE(second->focusnimi.isEmpty());
    EXPECT_EQ(second->painoarkinleveys, 0);
    windowplace::moveContentTo(*second, QPoint(300, 200));
    uitest::settle();
    EXPECT_EQ(App().ikkunantop, 90);
    second->show();
    uitest::settle();
    windowplace::moveContentTo(*second, QPoint(310, 210));
    uitest::settle();
    EXPECT_EQ(App().ikkunantop, 210);
    EXPECT_EQ(App().ikkunanleft, 310);
}

// ---- Closing ----------------------------------------------------------------------------

// Notes the windows that close, in order.
class CloseRecorder : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close)
            closed.append(watched);
        return false;
    }
    QList<QObject*> closed;
};

TEST_F(MainWindowFrame, CloseClosesTheFrontWindowWithTheWindowsItHostsLastOpenedFirst)
{
    Window1* host = openWindow();
    Window1* other = openWindow();
    EXPECT_FALSE(dispatch("EditNaytaArkkikoot", host));
    EXPECT_FALSE(dispatch("sivukoot", host));
    EXPECT_FALSE(dispatch("EditNaytaArkkikoot", other));
    EXPECT_FALSE(host->_EditNaytaArkkikoot_Action());
    const QList<arkkikokoikkuna*> browsers = open<arkkikokoikkuna>();
    const QList<Window3*> editors = open<Window3>();
    ASSERT_EQ(browsers.size(), 3);
    ASSERT_EQ(editors.size(), 1);
    EXPECT_EQ(browsers[1]->IsantaIkkuna, other);
    CloseRecorder recorder;
    for (QWidget* w : App().windows())
        w->installEventFilter(&recorder);
    const int writes = App().preferenceWrites();

    host->FileClose()->trigger();
    uitest::settle();
    // The host's own close comes first; it closes its windows from the last
    // opened to the first.
    EXPECT_EQ(recorder.closed, (QList<QObject*>{host, browsers[2], editors[0], browsers[0]}));
    EXPECT_EQ(App().windows(), (QList<QWidget*>{other, browsers[1]}));
    EXPECT_TRUE(other->isVisible());
    EXPECT_TRUE(browsers[1]->isVisible());
    EXPECT_EQ(App().preferenceWrites(), writes);

    // A window that hosts nothing closes alone.
    Window1* alone = openWindow();
    alone->installEventFilter(&recorder);
    recorder.closed.clear();
    EXPECT_TRUE(alone->_FileClose_Action());
    uitest::settle();
    EXPECT_EQ(recorder.closed, QList<QObject*>{alone});
    EXPECT_EQ(App().windows(), (QList<QWidget*>{other, browsers[1]}));
}

// ---- Menu commands -------------------------------------------------------------------------

TEST_F(MainWindowFrame, TheWindowRegistersItsFiveCommands)
{
    Window1* w = openWindow();
    for (const char* name : {"FilePrint", "FilePageSetUp", "FileClose", "sivukoot", "EditNaytaArkkikoot"})
        EXPECT_TRUE(menucommands::hasMenuHandler(w, name)) << name;
    for (const char* name : {"FilekMenuUusi", "pref", "AppleAbout", "MenuOhjeReadMe", "MenuOhjeWebSivulle"})
        EXPECT_FALSE(menucommands::hasMenuHandler(w, name)) << name;
}

TEST_F(MainWindowFrame, PrintCallsThePrinterOfTheModelShownOnly)
{
    uitest::RecordingDesktop desktop; // both dialogs cancelled: nothing is printed
    Window1* w = openWindow();
    Window1* other = openWindow();
    struct Call {
        QString printer;
        bool flag;
        Window1* window;
    };
    QList<Call> calls;
    tulostusmoduli::setPrintObserver(
        [&](const char* printer, bool flag, Window1* window) { calls.append({printer, flag, window}); });
    const char* printers[] = {"nelisivuinenTulostimelle", "kasisivuinenTulostimelle", "kasiLiuskaTulostimelle",
        "kakstoistasivuinenTulostimelle", "PkuustoistaTulostimelle"};
    for (int tab = 0; tab < 5; ++tab) {
        SCOPED_TRACE(tab);
        calls.clear();
        w->sivurakennepopup()->setListIndex(tab);
        EXPECT_FALSE(dispatch("FilePrint", w));
        ASSERT_EQ(calls.size(), 1);
        EXPECT_EQ(calls[0].printer, printers[tab]);
        EXPECT_TRUE(calls[0].flag);
        EXPECT_EQ(calls[0].window, w);
    }
    calls.clear();
    other->FilePrint()->trigger();
    ASSERT_EQ(calls.size(), 1);
    EXPECT_EQ(calls[0].printer, "nelisivuinenTulostimelle");
    EXPECT_EQ(calls[0].window, other);
}

// The paper, orientation and margins a kept setup text gives back.
QPageLayout layoutOf(const QString& kept)
{
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat); // takes every paper
    pagesetup::restoreLayout(printer, kept);
    return printer.pageLayout();
}

// The stand-ins choose A4 and Letter, which every printer takes: the page
// setup dialog is for the machine's default printer.
TEST_F(MainWindowFrame, PageSetupKeepsTheChosenSetupForTheRun)
{
    Window1* w = openWindow();
    Window1* other = openWindow();

    // Cancelled while nothing is kept: nothing is kept.
    EXPECT_FALSE(w->_FilePageSetUp_Action());
    EXPECT_EQ(desktop.pageSetups, 1);
    EXPECT_TRUE(App().tulostinasetukset.isEmpty());

    // Confirmed: A4 landscape with margins.
    const QPageLayout a4(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(15, 16, 17, 18),
        QPageLayout::Millimeter);
    desktop.onPageSetup = [&](QPrinter& printer) { return printer.setPageLayout(a4); };
    EXPECT_FALSE(dispatch("FilePageSetUp", w));
    const QString kept = App().tulostinasetukset;
    ASSERT_TRUE(pagesetup::fromText(kept).has_value()) << kept.toStdString();
    EXPECT_EQ(layoutOf(kept).pageSize().id(), QPageSize::A4);
    EXPECT_EQ(layoutOf(kept).orientation(), QPageLayout::Landscape);
    EXPECT_EQ(layoutOf(kept).margins(QPageLayout::Millimeter), QMarginsF(15, 16, 17, 18));

    // The next page setup, from any main window, opens on the kept setup;
    // cancelling it keeps that.
    std::optional<QPageLayout> shown;
    desktop.onPageSetup = [&](QPrinter& printer) {
        shown = printer.pageLayout();
        return false;
    };
    EXPECT_FALSE(dispatch("FilePageSetUp", other));
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->pageSize().id(), QPageSize::A4);
    EXPECT_EQ(shown->orientation(), QPageLayout::Landscape);
    EXPECT_EQ(shown->margins(QPageLayout::Millimeter), QMarginsF(15, 16, 17, 18));
    EXPECT_EQ(App().tulostinasetukset, kept);

    // A new setup replaces it (the key a printer gives Letter may be its own,
    // "AnsiA"); a new run forgets it.
    desktop.onPageSetup = [](QPrinter& printer) {
        printer.setPageSize(QPageSize(QPageSize::Letter));
        printer.setPageOrientation(QPageLayout::Portrait);
        return true;
    };
    w->_FilePageSetUp_Action();
    EXPECT_EQ(layoutOf(App().tulostinasetukset).pageSize().id(), QPageSize::Letter);
    EXPECT_EQ(layoutOf(App().tulostinasetukset).orientation(), QPageLayout::Portrait);
    EXPECT_EQ(desktop.pageSetups, 4);
    App().resetForNewRun();
    EXPECT_TRUE(App().tulostinasetukset.isEmpty());
}

// ---- Qt's own page setup dialog -----------------------------------------------------------

// What the user does in Qt's page setup dialog: takes a paper from its list
// or the landscape orientation (or changes nothing), then confirms or cancels.
struct PageSetupUser {
    std::optional<QPageSize::PageSizeId> paper;
    bool landscape = false;
    bool confirms = true;
};

// Plays `user` in the page setup dialog that shows next, the paper list
// stepped with the arrow keys; `opensOn` gets the paper it shows first.
void inQtsPageSetup(PageSetupUser user, std::optional<QPageSize>* opensOn = nullptr)
{
    QTimer::singleShot(0, [user, opensOn] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        auto* sizes = dialog->findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
        auto* landscape = dialog->findChild<QAbstractButton*>(QStringLiteral("landscape"));
        if (!sizes || !landscape) {
            ADD_FAILURE() << "Qt's page setup dialog has no paper list or orientation";
            dialog->reject();
            return;
        }
        if (opensOn)
            *opensOn = sizes->currentData().value<QPageSize>();
        if (user.paper) {
            int row = -1;
            for (int i = 0; i < sizes->count() && row < 0; ++i) {
                if (sizes->itemData(i).value<QPageSize>().id() == *user.paper)
                    row = i;
            }
            EXPECT_GE(row, 0) << QPageSize::name(*user.paper).toStdString() << " is not listed";
            for (int step = 0; row >= 0 && sizes->currentIndex() != row && step < sizes->count(); ++step)
                QTest::keyClick(sizes, sizes->currentIndex() < row ? Qt::Key_Down : Qt::Key_Up);
        }
        if (user.landscape)
            landscape->click();
        if (user.confirms)
            dialog->accept();
        else
            dialog->reject();
    });
}

// Qt's dialog tells a choice of paper, orientation or margins from none.
TEST_F(MainWindowFrame, QtsPageSetupDialogTellsWhetherTheUserChoseThePaper)
{
    struct Case {
        const char* label;
        PageSetupUser user;
        bool paperChosen;
        QPageSize::PageSizeId paperAfter;
    };
    const Case cases[] = {
        {"OK at once", {std::nullopt, false, true}, false, QPageSize::A3},
        {"another paper", {QPageSize::A4, false, true}, true, QPageSize::A4},
        {"landscape", {std::nullopt, true, true}, true, QPageSize::A3},
        {"another paper, then cancelled", {QPageSize::A4, false, false}, false, QPageSize::A3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        QPrinter printer;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setPageSize(QPageSize(QPageSize::A3));
        std::optional<QPageSize> opensOn;
        inQtsPageSetup(c.user, &opensOn);
        bool paperChosen = !c.paperChosen;
        Desktop real;
        EXPECT_EQ(real.pageSetup(printer, paperChosen), c.user.confirms);
        EXPECT_EQ(paperChosen, c.paperChosen);
        ASSERT_TRUE(opensOn.has_value());
        EXPECT_EQ(opensOn->id(), QPageSize::A3);
        EXPECT_EQ(printer.pageLayout().pageSize().id(), c.paperAfter);
    }
}

// File > Page Setup in Qt's own dialog: each paper confirmed there is the
// paper printed on, and OK without a change, or a change cancelled, keeps it.
TEST_F(MainWindowFrame, EachPaperChosenInQtsPageSetupDialogIsThePaperPrintedOn)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    desktop.qtPageSetup = true;
    desktop.userChoosesPaper = false;
    desktop.onPrintDialog = [&](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    // File > Print, on A3.
    const auto printsOnA3 = [&](Window1* w) -> ::testing::AssertionResult {
        QFile::remove(pdf);
        dispatch("FilePrint", w);
        const QSizeF points = printedpdf::readPdf(pdf).pageSize;
        if (std::abs(points.width() - 842) < 1 && std::abs(points.height() - 1191) < 1)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "printed on " << points.width() << " x " << points.height();
    };
    Window1* w = openWindow();

    // A4, then A3: the second opens on A4, and the print is on A3.
    inQtsPageSetup({QPageSize::A4});
    dispatch("FilePageSetUp", w);
    std::optional<QPageSize> opensOn;
    inQtsPageSetup({QPageSize::A3}, &opensOn);
    dispatch("FilePageSetUp", w);
    ASSERT_TRUE(opensOn.has_value());
    EXPECT_EQ(opensOn->id(), QPageSize::A4);
    EXPECT_TRUE(printsOnA3(w));

    // OK without a change, and A5 taken and cancelled, keep A3.
    inQtsPageSetup({});
    dispatch("FilePageSetUp", w);
    EXPECT_TRUE(printsOnA3(w));
    inQtsPageSetup({QPageSize::A5, false, false});
    dispatch("FilePageSetUp", w);
    EXPECT_TRUE(printsOnA3(w));
    EXPECT_EQ(desktop.pageSetups, 4);
    EXPECT_EQ(desktop.printDialogs, 3);
    EXPECT_TRUE(desktop.messages.isEmpty());
}

TEST_F(MainWindowFrame, APrinterSetupGoesIntoTextAndBack)
{
    // Printers that print to a PDF file take every paper and margin.
    QPrinter printer;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter), QPageLayout::Landscape,
        QMarginsF(1.5, 2, 3, 4), QPageLayout::Millimeter));
    const QString text = pagesetup::textOf(printer);

    QPrinter again;
    again.setOutputFormat(QPrinter::PdfFormat);
    pagesetup::restore(again, text);
    EXPECT_EQ(again.pageLayout().pageSize().definitionSize(), QSizeF(100, 150));
    EXPECT_EQ(again.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(again.pageLayout().margins(QPageLayout::Millimeter), QMarginsF(1.5, 2, 3, 4));
    EXPECT_EQ(pagesetup::textOf(again), text);

    // A text that is no setup, or names a printer that is not there, leaves
    // the printer's choices as they are.
    QPrinter untouched;
    untouched.setOutputFormat(QPrinter::PdfFormat);
    const QString before = pagesetup::textOf(untouched);
    pagesetup::restore(untouched, QStringLiteral("not a page setup"));
    EXPECT_EQ(pagesetup::textOf(untouched), before);
    pagesetup::PageSetup elsewhere = *pagesetup::fromText(text);
    elsewhere.printerName = QStringLiteral("A printer that is not there");
    pagesetup::restore(untouched, pagesetup::toText(elsewhere));
    EXPECT_EQ(untouched.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(untouched.pageLayout().pageSize().definitionSize(), QSizeF(100, 150));
}

// A kept paper comes back as the paper of its size, also where the printer
// it was chosen for names it otherwise than the standard names of papers do.
TEST_F(MainWindowFrame, AKeptPaperComesBackAsThePaperOfItsSize)
{
    struct Case {
        const char* key;
        QSizeF size;
        pagesetup::Unit unit;
        QPageSize::PageSizeId paper;
    };
    const Case cases[] = {
        {"A4", {210, 297}, pagesetup::Unit::Millimeter, QPageSize::A4},
        {"Letter", {612, 792}, pagesetup::Unit::Point, QPageSize::Letter},
        {"AnsiA", {612, 792}, pagesetup::Unit::Point, QPageSize::Letter},
        {"B5", {516, 729}, pagesetup::Unit::Point, QPageSize::JisB5}, // the standard name of JIS B5
        {"B5", {176, 250}, pagesetup::Unit::Millimeter, QPageSize::B5}, // ISO B5, as a printer may call it
        // Papers of the size of another standard paper stay what they were.
        {"A4Small", {210, 297}, pagesetup::Unit::Millimeter, QPageSize::A4Small},
        {"A4Small", {595, 842}, pagesetup::Unit::Point, QPageSize::A4Small},
        {"EnvISOB5", {176, 250}, pagesetup::Unit::Millimeter, QPageSize::EnvelopeB5},
        {"", {100, 150}, pagesetup::Unit::Millimeter, QPageSize::Custom},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.size.width()));
        pagesetup::PageSetup setup;
        setup.paperKey = QString::fromLatin1(c.key);
        setup.paperWidth = c.size.width();
        setup.paperHeight = c.size.height();
        setup.paperUnit = c.unit;
        const QPageSize paper = layoutOf(pagesetup::toText(setup)).pageSize();
        EXPECT_EQ(paper.id(), c.paper);
        const QSizeF points = paper.size(QPageSize::Point);
        const QSizeF kept = QPageSize(c.size, QPageSize::Unit(int(c.unit)), QString(), QPageSize::ExactMatch)
                                .size(QPageSize::Point);
        EXPECT_NEAR(points.width(), kept.width(), 1);
        EXPECT_NEAR(points.height(), kept.height(), 1);
    }
}

// ---- Arrow keys ----------------------------------------------------------------------------

// Sends a key press to the widget with the keyboard focus in `w` (else to
// `w`), as the user's typing does; returns whether something consumed it.
bool press(Window1* w, int key)
{
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
    QWidget* target = w->focusWidget() ? w->focusWidget() : w;
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

TEST_F(MainWindowFrame, ArrowKeysReadTheKeyOfTheEventAndLeaveItToQt)
{
    Window1* w = openWindow();
    w->arkinmargiTop()->setFocus();
    ASSERT_EQ(w->focusWidget(), w->arkinmargiTop());
    // One sheet: neither arrow moves; the key goes on, unconsumed.
    EXPECT_EQ(w->arkki4()->listCount(), 1);
    EXPECT_FALSE(press(w, Qt::Key_Up));
    EXPECT_FALSE(press(w, Qt::Key_Down));
    EXPECT_EQ(w->arkki4()->listIndex(), 0);
    // The window's handler alone, with other keys.
    for (const QString& key : {QString(QChar(30)), QString(QChar(31)), QStringLiteral("a"), QString()})
        EXPECT_FALSE(w->Event_KeyDown(key));
    EXPECT_EQ(w->arkki4()->listIndex(), 0);
}

TEST_F(MainWindowFrame, ArrowKeysStepTheSheetOfTheModelShownWithinItsSheets)
{
    Window1* w = openWindow();
    w->sivurakennepopup()->setListIndex(4);
    w->sivumaara16()->setListIndex(4); // five sheets
    w->sivumaara4()->setListIndex(2);  // three sheets on the 4-page model
    ASSERT_EQ(w->arkki16()->listCount(), 5);
    w->arkinmargiTop()->setFocus();

    EXPECT_FALSE(press(w, Qt::Key_Up));
    EXPECT_EQ(w->arkki16()->listIndex(), 0);
    press(w, Qt::Key_Down);
    press(w, Qt::Key_Down);
    EXPECT_EQ(w->arkki16()->listIndex(), 2);
    // The diagram shows sheet 3.
    EXPECT_EQ(w->Sivu1_16()->text(), "33");
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(press(w, Qt::Key_Down));
    EXPECT_EQ(w->arkki16()->listIndex(), 4);
    for (int i = 0; i < 6; ++i)
        press(w, Qt::Key_Up);
    EXPECT_EQ(w->arkki16()->listIndex(), 0);
    // The other models' sheets stayed where they were.
    EXPECT_EQ(w->arkki4()->listIndex(), 0);
    EXPECT_EQ(w->arkki4()->listCount(), 3);
}

} // namespace
