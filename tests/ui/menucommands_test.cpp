#include "dialogs/ui/window3.h"
#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"
#include "uitestsupport.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace {

using menucommands::dispatch;

class MenuCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        uitest::closeAllWindows();
        App()._ApplicationAddMenuHandlers();
    }
    void TearDown() override
    {
        uitest::closeAllWindows();
        App().setResourceFolder(std::nullopt);
    }

    // A main window, shown.
    static Window1* mainWindow()
    {
        auto* w = new Window1;
        w->show();
        return w;
    }

    template <class W>
    static QList<W*> open()
    {
        QList<W*> found;
        for (QWidget* w : App().windows()) {
            if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible())
                found.append(typed);
        }
        return found;
    }

    static QString readMePath()
    {
        return QStringLiteral(PLEXIVA_SOURCE_DIR "/resources/en.lproj/Plexiva readme.rtf");
    }

    uitest::RecordingDesktop desktop;
};

// The window in front while a command is chosen: none, or one of each kind.
struct FrontCase {
    const char* label;
    std::function<QWidget*()> make;
};

const QList<FrontCase>& frontCases()
{
    static const QList<FrontCase> cases = {
        {"no window", [] { return static_cast<QWidget*>(nullptr); }},
        {"main window",
            [] {
                auto* w = new Window1;
                w->show();
                return static_cast<QWidget*>(w);
            }},
        {"preferences",
            [] {
                Window4* w = Window4::implicitInstance();
                w->show();
                return static_cast<QWidget*>(w);
            }},
        {"custom sizes editor",
            [] {
                auto* w = new Window3;
                w->show();
                return static_cast<QWidget*>(w);
            }},
        {"size browser",
            [] {
                auto* w = new arkkikokoikkuna;
                w->show();
                return static_cast<QWidget*>(w);
            }},
    };
    return cases;
}

TEST_F(MenuCommands, ApplicationCommandsWorkWhateverWindowIsInFront)
{
    App().setResourceFolder(QStringLiteral(PLEXIVA_SOURCE_DIR "/resources"));
    for (const FrontCase& c : frontCases()) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        desktop.opened.clear();
        desktop.abouts = 0;
        QWidget* front = c.make();

        const qsizetype mains = App().mainWindows().size();
        EXPECT_TRUE(dispatch("FilekMenuUusi", front));
        ASSERT_EQ(App().mainWindows().size(), mains + 1);
        EXPECT_TRUE(App().mainWindows().last()->isVisible());

        EXPECT_FALSE(dispatch("pref", front));
        ASSERT_EQ(open<Window4>().size(), 1);

        EXPECT_FALSE(dispatch("AppleAbout", front));
        EXPECT_EQ(desktop.abouts, 1);

        EXPECT_TRUE(dispatch("MenuOhjeReadMe", front));
        EXPECT_TRUE(dispatch("MenuOhjeWebSivulle", front));
        EXPECT_EQ(desktop.opened,
            (QList<QUrl>{QUrl::fromLocalFile(readMePath()), QUrl(QString::fromLatin1(app::kWebSivu))}));
        EXPECT_TRUE(desktop.messages.isEmpty());
    }
}

TEST_F(MenuCommands, ChoosingAnItemInAWindowsBarSendsTheCommandWithThatWindowInFront)
{
    Window1* main = mainWindow();
    Window4* preferences = Window4::implicitInstance();
    preferences->show();
    // Edit > Preferences in the main window's bar, then File > Close in the
    // preferences window's: only the preferences window closes.
    findMenuItem(main, "pref")->trigger();
    EXPECT_EQ(open<Window4>(), QList<Window4*>{preferences});
    preferences->FileClose()->trigger();
    uitest::settle();
    EXPECT_TRUE(open<Window4>().isEmpty());
    EXPECT_EQ(App().mainWindows(), QList<Window1*>{main});
    EXPECT_TRUE(main->isVisible());
}

TEST_F(MenuCommands, PreferencesTwiceOpensOneWindowAndANewOneOnceItIsClosed)
{
    mainWindow();
    EXPECT_FALSE(App()._pref_Action());
    const QList<Window4*> first = open<Window4>();
    ASSERT_EQ(first.size(), 1);
    EXPECT_EQ(first[0]->windowTitle(), "Preferences");
    App()._pref_Action();
    EXPECT_EQ(open<Window4>(), first);
    EXPECT_EQ(Window4::implicitInstance(), first[0]);

    first[0]->close();
    uitest::settle();
    App()._pref_Action();
    ASSERT_EQ(open<Window4>().size(), 1);
}

TEST_F(MenuCommands, NewOpensAFurtherMainWindowAndKeepsTheOthers)
{
    Window1* first = mainWindow();
    EXPECT_TRUE(App()._FilekMenuUusi_Action());
    EXPECT_TRUE(App()._FilekMenuUusi_Action());
    const QList<Window1*> mains = App().mainWindows();
    ASSERT_EQ(mains.size(), 3);
    EXPECT_EQ(mains[0], first);
    for (Window1* w : mains)
        EXPECT_TRUE(w->isVisible());
}

TEST_F(MenuCommands, ReadMeOpensTheDocumentOrTellsWhyNot)
{
    QTemporaryDir withoutDocument;
    ASSERT_TRUE(QDir(withoutDocument.path()).mkpath("en.lproj"));

    struct Case {
        const char* label;
        std::optional<QString> folder;
        const char* message; // nullptr: the document opens
    };
    const Case cases[] = {
        {"no resource folder", QString(), "The read me file is not available. [1]"},
        {"language folder without the document", withoutDocument.path(), "The read me file is not available. [3]"},
        {"nothing at all in the folder", QDir(withoutDocument.path()).filePath("en.lproj"),
            "The read me file is not available. [3]"},
        {"the program's resources", QStringLiteral(PLEXIVA_SOURCE_DIR "/resources"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        desktop.messages.clear();
        desktop.opened.clear();
        App().setResourceFolder(c.folder);
        EXPECT_TRUE(App()._MenuOhjeReadMe_Action());
        if (c.message) {
            EXPECT_EQ(desktop.messages, QStringList{c.message});
            EXPECT_TRUE(desktop.opened.isEmpty());
        } else {
            EXPECT_TRUE(desktop.messages.isEmpty());
            EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(readMePath())});
        }
    }

    // The document we ship is a real RTF document.
    QFile document(readMePath());
    ASSERT_TRUE(document.open(QIODevice::ReadOnly));
    EXPECT_TRUE(document.readAll().startsWith("{\\rtf1"));
}

// When the system cannot open the read me or the web page (no viewer, no
// browser), a message names the document or the address; a read me that is
// not there keeps its own message and nothing is asked of the system.
TEST_F(MenuCommands, ReadMeAndWebPageTheSystemCannotOpenAreNamedInAMessage)
{
    desktop.opens = false;
    App().setResourceFolder(QStringLiteral(PLEXIVA_SOURCE_DIR "/resources"));
    EXPECT_TRUE(dispatch("MenuOhjeReadMe", nullptr));
    EXPECT_TRUE(dispatch("MenuOhjeWebSivulle", nullptr));
    EXPECT_EQ(desktop.opened,
        (QList<QUrl>{QUrl::fromLocalFile(readMePath()), QUrl(QString::fromLatin1(app::kWebSivu))}));
    EXPECT_EQ(desktop.messages,
        (QStringList{QStringLiteral("The document \"%1\" could not be opened.").arg(readMePath()),
            QStringLiteral("The web page https://www.plexiva.example/ could not be opened.")}));

    desktop.messages.clear();
    desktop.opened.clear();
    App().setResourceFolder(QString());
    EXPECT_TRUE(dispatch("MenuOhjeReadMe", nullptr));
    EXPECT_EQ(desktop.messages, QStringList{"The read me file is not available. [1]"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

// Answers the read-me file name as a translation might.
class ReadMeNameTranslator : public QTranslator {
public:
    explicit ReadMeNameTranslator(QString name)
        : m_name(std::move(name))
    {
    }
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        if (QByteArray(context) == "kieliversiot" && QByteArray(source) == "LocalReadMeTiedosto")
            return m_name;
        return {};
    }

private:
    QString m_name;
};

TEST_F(MenuCommands, ReadMeNamedByATranslationOutsideItsFolderIsNotAvailable)
{
    App().setResourceFolder(QStringLiteral(PLEXIVA_SOURCE_DIR "/resources"));
    ReadMeNameTranslator translator(QStringLiteral("../en.lproj/Plexiva readme.rtf"));
    QCoreApplication::installTranslator(&translator);
    App().avaaOhjeTiedosto();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(desktop.messages, QStringList{"The read me file is not available. [2]"});
    EXPECT_TRUE(desktop.opened.isEmpty());
}

TEST_F(MenuCommands, TheFrontWindowsHandlerComesFirstAndFalseLetsTheApplicationsRun)
{
    Window1* main = mainWindow();
    int calls = 0;
    for (const bool handled : {true, false}) {
        SCOPED_TRACE(handled);
        desktop.abouts = 0;
        menucommands::AddMenuHandler(main, "AppleAbout", [&calls, handled] {
            ++calls;
            return handled;
        });
        EXPECT_EQ(dispatch("AppleAbout", main), handled);
        EXPECT_EQ(desktop.abouts, handled ? 0 : 1);
    }
    EXPECT_EQ(calls, 2);
    // Another window's registrations play no part.
    auto* other = mainWindow();
    desktop.abouts = 0;
    dispatch("AppleAbout", other);
    EXPECT_EQ(desktop.abouts, 1);
    EXPECT_EQ(calls, 2);
}

TEST_F(MenuCommands, CloseClosesTheWindowInFrontWhateverItsKind)
{
    Window1* main = mainWindow();
    Window1* otherMain = mainWindow();
    // The main window's commands for the windows it hosts.
    EXPECT_FALSE(dispatch("EditNaytaArkkikoot", main));
    EXPECT_FALSE(dispatch("sivukoot", main));
    ASSERT_EQ(open<arkkikokoikkuna>().size(), 1);
    ASSERT_EQ(open<Window3>().size(), 1);
    arkkikokoikkuna* browser = open<arkkikokoikkuna>()[0];
    Window3* editor = open<Window3>()[0];
    EXPECT_EQ(browser->IsantaIkkuna, main);
    EXPECT_EQ(editor->IsantaIkkuna, main);
    EXPECT_EQ(browser->windowTitle(), "Sheet size");
    EXPECT_EQ(editor->windowTitle(), "Custom Sheet Sizes");

    // A window of another kind handles Close itself and answers false.
    EXPECT_FALSE(dispatch("FileClose", browser));
    uitest::settle();
    EXPECT_TRUE(open<arkkikokoikkuna>().isEmpty());
    EXPECT_EQ(open<Window3>(), QList<Window3*>{editor});
    EXPECT_FALSE(dispatch("FileClose", editor));
    uitest::settle();
    EXPECT_TRUE(open<Window3>().isEmpty());
    EXPECT_EQ(App().mainWindows().size(), 2);

    EXPECT_TRUE(dispatch("FileClose", otherMain));
    uitest::settle();
    EXPECT_EQ(App().mainWindows(), QList<Window1*>{main});

    // With no window in front there is nothing to close.
    EXPECT_FALSE(dispatch("FileClose", nullptr));
    EXPECT_EQ(App().mainWindows(), QList<Window1*>{main});
}

// The hosts of the custom sizes editors or size browsers open, in the order
// they were opened.
template <class Hosted>
QList<Window1*> hostsOf()
{
    QList<Window1*> hosts;
    for (QWidget* w : App().windows()) {
        if (auto* hosted = qobject_cast<Hosted*>(w); hosted && hosted->isVisible())
            hosts.append(hosted->IsantaIkkuna.data());
    }
    return hosts;
}

// The browser command opens one more browser each time; the editor command
// brings the one open editor forward instead of making a second.
TEST_F(MenuCommands, CustomSizesAndSheetSizeWorkFromEveryWindowForTheImplicitMainWindow)
{
    struct Item {
        const char* name;
        std::function<QList<Window1*>()> hosts;
        bool oneAtATime;
    };
    const Item items[] = {
        {"sivukoot", hostsOf<Window3>, true}, {"EditNaytaArkkikoot", hostsOf<arkkikokoikkuna>, false}};
    for (const Item& item : items) {
        SCOPED_TRACE(item.name);
        uitest::closeAllWindows();
        Window4* preferences = Window4::implicitInstance();
        preferences->show();
        auto choose = [&](QWidget* front) {
            findMenuItem(front, item.name)->trigger();
            uitest::settle();
        };
        // The hosts expected after a further command hosted by `host`.
        QList<Window1*> expected;
        auto chosenFor = [&](Window1* host) {
            if (!item.oneAtATime || expected.isEmpty())
                expected.append(host);
            return expected;
        };

        // No main window open: one opens and hosts the new window.
        choose(preferences);
        ASSERT_EQ(App().mainWindows().size(), 1);
        Window1* first = App().mainWindows()[0];
        EXPECT_TRUE(first->isVisible());
        EXPECT_EQ(item.hosts(), chosenFor(first));

        // Again from the preferences window: the same main window, no new one.
        choose(preferences);
        EXPECT_EQ(App().mainWindows(), QList<Window1*>{first});
        EXPECT_EQ(item.hosts(), chosenFor(first));

        // From a main window in front: that one is the host of what opens.
        Window1* second = mainWindow();
        choose(second);
        EXPECT_EQ(item.hosts(), chosenFor(second));

        // The first main window closed (with the windows it hosts), the other
        // still open: that one serves.
        first->close();
        uitest::settle();
        expected.removeAll(first);
        // (Qt 6.4 compares two empty lists through a null pointer.)
        if (expected.isEmpty())
            ASSERT_TRUE(item.hosts().isEmpty());
        else
            ASSERT_EQ(item.hosts(), expected);
        choose(preferences);
        EXPECT_EQ(App().mainWindows(), QList<Window1*>{second});
        EXPECT_EQ(item.hosts(), chosenFor(second));

        // From a hosted window itself.
        choose(App().windows().last());
        EXPECT_EQ(App().mainWindows(), QList<Window1*>{second});
        EXPECT_EQ(item.hosts(), chosenFor(second));
    }
}

TEST_F(MenuCommands, EditItemsWorkOnTheFocusedField)
{
    auto* window = new Window3;
    window->show();
    QLineEdit* field = window->nimi();
    field->setText(QStringLiteral("hello world"));
    field->setFocus();
    QApplication::clipboard()->clear();

    EXPECT_TRUE(dispatch("EditSelectAll", window));
    EXPECT_EQ(field->selectedText(), "hello world");
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuKopioi", window));
    EXPECT_EQ(QApplication::clipboard()->text(), "hello world");
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuLeikkaa", window));
    EXPECT_EQ(field->text(), "");
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuPeru", window));
    EXPECT_EQ(field->text(), "hello world");
    field->setSelection(5, 6);
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuTyhjenna", window));
    EXPECT_EQ(field->text(), "hello");
    // Clear deletes a selection only: with none, nothing on either side of
    // the cursor.
    field->setCursorPosition(2);
    ASSERT_FALSE(field->hasSelectedText());
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuTyhjenna", window));
    EXPECT_EQ(field->text(), "hello");
    EXPECT_EQ(field->cursorPosition(), 2);
    field->end(false);
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuSijoita", window));
    EXPECT_EQ(field->text(), "hellohello world");

    // A read-only field can be copied from, not changed.
    field->setReadOnly(true);
    field->selectAll();
    EXPECT_FALSE(dispatch("kMenuMuokkauskMenuLeikkaa", window));
    EXPECT_FALSE(dispatch("kMenuMuokkauskMenuSijoita", window));
    EXPECT_EQ(field->text(), "hellohello world");
    EXPECT_TRUE(dispatch("kMenuMuokkauskMenuKopioi", window));
    EXPECT_EQ(QApplication::clipboard()->text(), "hellohello world");

    // Without a focused field the edit items do nothing.
    Window4* plain = Window4::implicitInstance();
    plain->show();
    EXPECT_FALSE(dispatch("kMenuMuokkauskMenuKopioi", plain));
    EXPECT_FALSE(dispatch("EditSelectAll", nullptr));
}

// Select All on a focused table selects every row, as it selects the text
// of a focused field; a list that takes one row at a time has none to do.
TEST_F(MenuCommands, SelectAllSelectsEveryRowOfAFocusedTable)
{
    auto* browser = new arkkikokoikkuna;
    browser->show();
    browser->Siirtopainike(1)->click(); // the table view
    SizeTable* table = browser->ListBox1();
    ASSERT_GT(table->rowCount(), 1);
    table->setFocus();
    EXPECT_TRUE(dispatch("EditSelectAll", browser));
    QList<int> everyRow;
    for (int row = 0; row < table->rowCount(); ++row)
        everyRow << row;
    EXPECT_EQ(table->selectedRowNumbers(), everyRow);

    App().omatArkkimitatLisaaTietue("210", "297", "Letterhead", "8.2677165354", "11.6929133858");
    App().omatArkkimitatLisaaTietue("500", "700", "Poster", "19.68503937", "27.5590551181");
    Window3* editor = Window3::openFor(mainWindow());
    ListBox* list = editor->ListBox1();
    ASSERT_EQ(list->rowCount(), 2);
    list->setFocus();
    EXPECT_FALSE(dispatch("EditSelectAll", editor));
    EXPECT_TRUE(list->selectedItems().isEmpty());
    App().omatArkkiMitatTyhjenna();
}

// Zoom works where the user can change the window's size, the custom sizes
// editor's; the main window, the size browser and the preferences have one
// size, and Zoom does nothing there.
TEST_F(MenuCommands, WindowItemsMinimizeZoomAndBringAllToFront)
{
    Window1* main = mainWindow();
    auto* browser = new arkkikokoikkuna;
    browser->show();
    Window4* preferences = Window4::implicitInstance();
    preferences->show();
    auto* editor = new Window3;
    editor->show();

    EXPECT_TRUE(dispatch("WindowMenuZoomaa", editor));
    EXPECT_TRUE(editor->isMaximized());
    EXPECT_TRUE(dispatch("WindowMenuZoomaa", editor));
    EXPECT_FALSE(editor->isMaximized());
    for (QWidget* fixed : std::initializer_list<QWidget*>{main, browser, preferences}) {
        SCOPED_TRACE(fixed->metaObject()->className());
        EXPECT_FALSE(dispatch("WindowMenuZoomaa", fixed));
        EXPECT_FALSE(fixed->isMaximized());
    }
    preferences->close();
    editor->close();

    EXPECT_TRUE(dispatch("WindowMenuPienenna", browser));
    EXPECT_TRUE(browser->isMinimized());
    EXPECT_FALSE(main->isMinimized());

    EXPECT_TRUE(dispatch("WindowMenuTuoKaikkiEteen", main));
    uitest::settle();
    EXPECT_EQ(QApplication::activeWindow(), main);
    EXPECT_TRUE(browser->isMinimized());

    // Minimize and Zoom need a window.
    EXPECT_FALSE(dispatch("WindowMenuPienenna", nullptr));
    EXPECT_FALSE(dispatch("WindowMenuZoomaa", nullptr));
}

TEST_F(MenuCommands, QuitEndsTheProgramAndWritesThePreferencesOnce)
{
    uitest::PreferenceFolder prefs;
    App().resetForNewRun();
    App().Event_Open();
    Window1* main = mainWindow();
    QTimer::singleShot(0, main, [main] { findMenuItem(main, "kMenuArkistokMenuLopeta")->trigger(); });
    App().exec();
    EXPECT_EQ(App().preferenceWrites(), 1);
    EXPECT_TRUE(prefs.exists());
    App().resetForNewRun();
}

} // namespace
