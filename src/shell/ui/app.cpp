/*
 * Runs the application object, which is itself the shared AppSettings that the preference file
 * reads into and writes from. Event_Open reads the file and builds the sheet-size table; a quit or
 * Event_Close writes it back once. The first main window's page choice and per-page text are
 * written with the settings, so they are captured before windows close. A file that could not be
 * read is never written over, and both read and write failures are shown on screen as well as on
 * standard error. Menu commands are registered by action name and passed on to the preferences
 * window, the desktop or a main window.
 */
#include "shell/ui/app.h"

#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/kieliversiot.h"
#include "shell/ohjetiedosto.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/desktop.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenuBar>
#include <QStandardPaths>
#include <QUrl>
#include <csignal>
#include <cstdio>
#include <utility>

app::app(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Plexiva"));
    setApplicationVersion(QString::fromLatin1(version.shortText));
    // Event_Close runs on aboutToQuit, and m_closed makes a second call a no-op, so the file is
    // written at most once per run.
    connect(this, &QCoreApplication::aboutToQuit, this, &app::Event_Close);
    // A write past the file-size limit (ulimit -f) fails with an error that
    // the preference save handles (the old file kept, the user told), instead
    // of the signal ending the program in the middle of it.
    std::signal(SIGXFSZ, SIG_IGN);
}

app::~app() = default;

app& App()
{
    // Valid only while an app is the QCoreApplication instance; the cast is not checked.
    return *static_cast<app*>(QCoreApplication::instance());
}

void app::Event_Open()
{
    // A fresh Base64 is made on each open; resetForNewRun drops it.
    b64 = std::make_unique<Base64>();
    luepreferenssit();
    luoarkkikoot();
}

void app::Event_Close()
{
    if (m_closed)
        return;
    m_closed = true;
    kirjoitapreferenssit();
}

void app::Event_EnableMenuItems(QMenuBar* bar)
{
    // Does nothing for a null bar or one with no "pref" action.
    if (QAction* pref = bar ? bar->findChild<QAction*>(QStringLiteral("pref")) : nullptr)
        pref->setEnabled(true);
}

// --- Menu commands ---------------------------------------------------------------

const char* const app::kWebSivu = "https://www.plexiva.example/";

void app::_ApplicationAddMenuHandlers()
{
    using menucommands::AddMenuHandler;
    // Each handler is bound by the action's object name.
    AddMenuHandler(this, QStringLiteral("pref"), [this] { return _pref_Action(); });
    AddMenuHandler(this, QStringLiteral("MenuOhjeWebSivulle"), [this] { return _MenuOhjeWebSivulle_Action(); });
    AddMenuHandler(this, QStringLiteral("MenuOhjeReadMe"), [this] { return _MenuOhjeReadMe_Action(); });
    AddMenuHandler(this, QStringLiteral("AppleAbout"), [this] { return _AppleAbout_Action(); });
    AddMenuHandler(this, QStringLiteral("FilekMenuUusi"), [this] { return _FilekMenuUusi_Action(); });
    AddMenuHandler(this, QStringLiteral("sivukoot"), [this] { return _sivukoot_Action(); });
    AddMenuHandler(this, QStringLiteral("EditNaytaArkkikoot"), [this] { return _EditNaytaArkkikoot_Action(); });
}

// The one preferences window, brought forward (also from the minimised
// state) with the choices it holds.
bool app::_pref_Action()
{
    bringForward(Window4::implicitInstance());
    return false;
}

namespace {
// Has the system open a document or web page; tells the user which one when
// it cannot.
void openOrTell(const QUrl& url)
{
    desktop().openUrl(url, [url](const QString& why) {
        desktop().message(QApplication::activeWindow(), ohjetiedosto::notOpenedMessage(url, why));
    });
}
} // namespace

bool app::_MenuOhjeWebSivulle_Action()
{
    openOrTell(QUrl(QString::fromLatin1(kWebSivu)));
    return true;
}

bool app::_MenuOhjeReadMe_Action()
{
    avaaOhjeTiedosto();
    return true;
}

bool app::_AppleAbout_Action()
{
    desktop().about(activeWindow());
    return false;
}

bool app::_FilekMenuUusi_Action()
{
    auto* window = new Window1;
    window->show();
    return true;
}

bool app::_sivukoot_Action()
{
    // When a main window is in front, nothing is done here and false is returned; otherwise the
    // command goes to the implicit main window.
    if (qobject_cast<Window1*>(menucommands::frontWindow()))
        return false;
    return Window1::implicitInstance()->_sivukoot_Action();
}

bool app::_EditNaytaArkkikoot_Action()
{
    if (qobject_cast<Window1*>(menucommands::frontWindow()))
        return false;
    return Window1::implicitInstance()->_EditNaytaArkkikoot_Action();
}

std::optional<QString> app::resourceFolder() const
{
    // A folder set in m_resourceFolder overrides the computed one, and an empty one means there is
    // none; unset, it is derived from the program's folder.
    if (m_resourceFolder) {
        if (m_resourceFolder->isEmpty())
            return std::nullopt;
        return m_resourceFolder;
    }
    return ohjetiedosto::resourceFolder(applicationDirPath());
}

void app::avaaOhjeTiedosto()
{
    // The number in the message tells which step failed: 1 no resource folder, 2 no document path,
    // 3 no file at that path.
    const QString notAvailable = QStringLiteral("The read me file is not available. [%1]");
    const std::optional<QString> resources = resourceFolder();
    if (!resources) {
        desktop().message(activeWindow(), notAvailable.arg(1));
        return;
    }
    const std::optional<QString> document = ohjetiedosto::documentPath(
        *resources, kieliversiot::LocalResurssiKansio(), kieliversiot::LocalReadMeTiedosto());
    if (!document) {
        desktop().message(activeWindow(), notAvailable.arg(2));
        return;
    }
    if (!QFileInfo::exists(*document)) {
        desktop().message(activeWindow(), notAvailable.arg(3));
        return;
    }
    openOrTell(QUrl::fromLocalFile(*document));
}

void app::SuljeOhjelma()
{
    quit();
}

void app::luoarkkikoot()
{
    // Ten width/height pairs, copied in table order into rows 0 to 9 of arkkimitat.
    static constexpr std::int64_t sizes[10][2] = {
        {210, 297}, {297, 420}, {420, 594}, {594, 841}, {841, 1189},
        {250, 353}, {353, 500}, {500, 707}, {707, 1000}, {1000, 1414},
    };
    for (int r = 0; r < 10; ++r)
        arkkimitat[r] = {sizes[r][0], sizes[r][1]};
}

void app::omatArkkiMitatTyhjenna()
{
    // The model and every open main window's table are emptied together so that they stay in step.
    m_customSizes.clear();
    for (Window1* w : mainWindows())
        w->arkkimittataulu()->removeAllRows();
}

void app::omatArkkimitatLisaaTietue(const QString& widthMm, const QString& heightMm, const QString& name,
    const QString& widthIn, const QString& heightIn)
{
    const CustomSheetSize size{name, widthMm, heightMm, widthIn, heightIn};
    // The size goes to the model and to the table of each open main window.
    m_customSizes.add(size);
    for (Window1* w : mainWindows())
        w->addCustomSizeRow(size);
}

QString app::taulustringina(const QString& tableName) const
{
    // Any other table name gives empty text, which customSizesLine turns into no line at all.
    if (tableName != QLatin1String("omatarkkimitat"))
        return {};
    return customsizes::toText(m_customSizes.rows());
}

void app::stringitauluksi(const QString& line)
{
    // Parsed sizes are added to those already held, each through omatArkkimitatLisaaTietue, so
    // open windows show them too.
    for (const CustomSheetSize& s : customsizes::fromPreferenceLine(line))
        omatArkkimitatLisaaTietue(s.widthMm, s.heightMm, s.name, s.widthIn, s.heightIn);
}

QString app::preferenceFilePath() const
{
    // Without m_preferenceDirectory, the file sits in the generic configuration location.
    QString dir = m_preferenceDirectory;
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(dir).filePath(QString::fromLatin1(preferencefile::kFileName));
}

namespace {
preferencefile::WindowLines windowLinesOf(Window1* window)
{
    return {window->PagePanel1()->value(), window->luePagePanelkohtaiset()};
}
} // namespace

void app::luepreferenssit()
{
    QString error;
    const auto content = preferencefile::load(preferenceFilePath(), &error);
    // No content and no error means there was no file: the run starts with defaults, silently.
    if (!content) {
        if (!error.isEmpty()) {
            std::fprintf(stderr, "Plexiva: could not read %s: %s\n", qPrintable(preferenceFilePath()),
                qPrintable(error));
            // What could not be read is not written over at quit.
            m_unreadPreferences = error;
            // Said on screen at once: the window opens with the defaults,
            // and a program started from the desktop's menu has nobody
            // reading its standard error.
            desktop().message(nullptr,
                preferencefile::kAsetuksetLukematta().arg(QDir::toNativeSeparators(preferenceFilePath()), error));
        }
        return;
    }
    // "omatmitat" lines fill the custom sizes, and the value of "sivukohtaiset" is kept for
    // takeSavedTabRecords; every other unknown key, "taittovalinta" included, is ignored here.
    preferencefile::read(*content, *this, [this](const QString& key, const QString& line) {
        if (key == QLatin1String("omatmitat"))
            stringitauluksi(line);
        else if (key == QLatin1String("sivukohtaiset"))
            m_savedTabRecords = preferencefile::lineValue(line);
    });
}

void app::kirjoitapreferenssit()
{
    // With no main window open, the lines kept at quit or from the last closing first window are
    // used; when none were kept, the file gets no window lines.
    if (Window1* first = mainWindows().value(0))
        writePreferences(windowLinesOf(first));
    else
        writePreferences(m_keptWindowLines);
}

void app::kirjoitapreferenssit(Window1* window)
{
    writePreferences(windowLinesOf(window));
}

void app::mainWindowClosing(Window1* window)
{
    // During a quit this is skipped, so the lines that event() took while all windows were open
    // are not replaced as windows close one by one.
    if (!m_quitting && mainWindows().value(0) == window)
        m_keptWindowLines = windowLinesOf(window);
}

bool app::event(QEvent* event)
{
    if (event->type() != QEvent::Quit)
        return QApplication::event(event);
    // A quit closes every window before the preference file is written: the
    // first main window's values are taken while it is still open.
    if (Window1* first = mainWindows().value(0))
        m_keptWindowLines = windowLinesOf(first);
    m_quitting = true;
    // Quit closes the windows, and mainWindowClosing sees m_quitting set while they do.
    const bool handled = QApplication::event(event);
    if (!event->isAccepted())
        m_quitting = false; // a window would not close: the program goes on
    return handled;
}

QString app::takeSavedTabRecords()
{
    // Hands the text over once: a second call gets an empty string.
    return std::exchange(m_savedTabRecords, QString());
}

void app::writePreferences(const std::optional<preferencefile::WindowLines>& window)
{
    const QString path = preferenceFilePath();
    const QByteArray content = preferencefile::write(
        *this, {preferencefile::customSizesLine(taulustringina(QStringLiteral("omatarkkimitat")))}, window);
    QString error;
    // Counts attempts, including those refused because the file was unread.
    ++m_preferenceWrites;
    // A file that failed to read at the start is left alone, and the user is told why the settings
    // were not saved.
    if (!m_unreadPreferences.isEmpty())
        error = QStringLiteral("it could not be read at the start (%1), so it was left as it is")
                    .arg(m_unreadPreferences);
    else if (preferencefile::save(path, content, &error))
        return;
    // A lost save is said on screen too: a program started from the
    // desktop's menu has nobody reading its standard error.
    std::fprintf(stderr, "Plexiva: could not write %s: %s\n", qPrintable(path), qPrintable(error));
    desktop().message(nullptr, preferencefile::kAsetuksetTallentamatta().arg(QDir::toNativeSeparators(path), error));
}

void app::registerWindow(QWidget* window)
{
    // A window registered twice is kept once.
    if (!m_windows.contains(window))
        m_windows.append(window);
}

void app::unregisterWindow(QWidget* window)
{
    m_windows.removeAll(window);
}

QList<QWidget*> app::windows() const
{
    QList<QWidget*> open;
    // QPointer entries of destroyed windows read as null and are skipped, so a window deleted
    // without unregistering never appears.
    for (const QPointer<QWidget>& w : m_windows) {
        if (w)
            open.append(w.data());
    }
    return open;
}

QList<Window1*> app::mainWindows() const
{
    QList<Window1*> result;
    // Main windows come in registration order, so value(0) is the earliest still open.
    for (QWidget* w : windows()) {
        if (auto* main = qobject_cast<Window1*>(w))
            result.append(main);
    }
    return result;
}

void app::resetForNewRun()
{
    // Resets the AppSettings part to defaults along with every per-run field; the window list is
    // left as it is.
    static_cast<AppSettings&>(*this) = AppSettings{};
    arkkimitat = {};
    tulostinasetukset.clear();
    b64.reset();
    m_customSizes.clear();
    m_closed = false;
    m_preferenceWrites = 0;
    m_savedTabRecords.clear();
    m_keptWindowLines.reset();
    m_quitting = false;
    m_unreadPreferences.clear();
}
