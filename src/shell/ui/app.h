#pragma once

#include "geometry/pagesize.h"
#include "shell/base64.h"
#include "shell/customsizes.h"
#include "shell/preferences.h"

#include <QApplication>
#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

class QMenuBar;
class Window1;

// The application object: the settings that all windows share (see
// AppSettings), the custom sheet sizes, the list of open windows and the
// application-wide events. Reached everywhere through App().
class app : public QApplication, public AppSettings {
    Q_OBJECT
public:
    app(int& argc, char** argv);
    ~app() override;

    // The version record.
    struct Version {
        int major;
        int minor;
        int bug;
        int nonRelease; // build number
        int stageCode;  // 3: final release
        const char* shortText;
        const char* longText;
    };
    static constexpr Version version{2, 3, 1, 28, 3, "2.3.1", "Plexiva 2.3.1 (build 28)"};

    // Events of the application.
    void Event_Open();   // before the first main window is made
    void Event_Close();  // at quit; writes the preference file once
    // Before a window's menus show: enables Preferences in its menu bar.
    void Event_EnableMenuItems(QMenuBar* bar);

    // The application's menu commands. They work whatever window is in
    // front and with no window open.
    void _ApplicationAddMenuHandlers(); // registers the seven below
    bool _pref_Action();                // the one preferences window
    bool _MenuOhjeWebSivulle_Action();  // the program's web page
    bool _MenuOhjeReadMe_Action();      // the read-me document
    bool _AppleAbout_Action();          // the About box
    bool _FilekMenuUusi_Action();       // a further main window
    // Custom Sheet Sizes and Sheet size from a window other than a main
    // window: a custom sizes editor or size browser for the implicit main
    // window (Window1::implicitInstance, opened when none is). With a main
    // window in front they leave the command to that window's own handler.
    bool _sivukoot_Action();
    bool _EditNaytaArkkikoot_Action();
    // Opens the read-me document with its default application, or tells why
    // it is not available or that the system could not open it.
    void avaaOhjeTiedosto();
    // Quits the program.
    void SuljeOhjelma();

    // The program's web page.
    static const char* const kWebSivu;

    // The folder of the program's data files (the read-me document in its
    // language folders): "resources" next to the executable, else
    // "../share/plexiva" from it (installed), or none when neither exists.
    // setResourceFolder puts another folder in its place (an empty text:
    // none); std::nullopt brings the real one back.
    std::optional<QString> resourceFolder() const;
    void setResourceFolder(std::optional<QString> folder) { m_resourceFolder = std::move(folder); }

    // Page geometry with the sheet margins in force (see geometry/pagesize.h).
    geometry::SheetMargins sheetMargins() const { return geometry::sheetMarginsOf(*this); }
    double arkinkayttoleveys(double w) const { return geometry::arkinkayttoleveys(w, sheetMargins()); }
    double arkinkayttokorkeus(double h) const { return geometry::arkinkayttokorkeus(h, sheetMargins()); }
    double leve4(double a, double b, double c) const { return geometry::leve4(a, b, c, sheetMargins()); }
    double kork4(double a, double b) const { return geometry::kork4(a, b, sheetMargins()); }
    double leve8(double a, double b, double c) const { return geometry::leve8(a, b, c, sheetMargins()); }
    double kork8(double a, double b) const { return geometry::kork8(a, b, sheetMargins()); }
    double leve8l(double a, double b, double c) const { return geometry::leve8l(a, b, c, sheetMargins()); }
    double kork8l(double a, double b) const { return geometry::kork8l(a, b, sheetMargins()); }
    double leve12(double a, double b, double c) const { return geometry::leve12(a, b, c, sheetMargins()); }
    double kork12(double a, double b) const { return geometry::kork12(a, b, sheetMargins()); }
    double leve16(double a, double b, double c) const { return geometry::leve16(a, b, c, sheetMargins()); }
    double kork16(double a, double b) const { return geometry::kork16(a, b, sheetMargins()); }

    // Standard sheet sizes of ten ISO sheets (A4..A0, B4..B0) in mm.
    void luoarkkikoot();

    // The custom-size store. It belongs to the application, so it outlives
    // any main window; every open main window's hidden list mirrors it.
    void omatArkkiMitatTyhjenna();
    void omatArkkimitatLisaaTietue(const QString& widthMm, const QString& heightMm, const QString& name,
        const QString& widthIn, const QString& heightIn);
    QString taulustringina(const QString& tableName) const;
    void stringitauluksi(const QString& line);
    const CustomSizeStore& customSizes() const { return m_customSizes; }

    QString totuusarvonumerona(bool value) const { return preferencefile::totuusarvonumerona(value); }

    // The preference file. A file that is there but could not be read at
    // the start is not written over; the quit then tells why the settings
    // were not saved, on screen and on standard error, as it does when a
    // save fails. At quit it is written with the model page and
    // the per-model values of the first main window open when the quit began
    // (or, when the last main window was closed before, of the one that was
    // first as it closed); kirjoitapreferenssit(window) writes it with those
    // of `window`.
    void luepreferenssit();
    void kirjoitapreferenssit();
    void kirjoitapreferenssit(Window1* window);
    // Called by a main window as it closes: while it is the first one open,
    // its model page and per-model values are kept for the writer at quit.
    void mainWindowClosing(Window1* window);
    // The per-model values read from the preference file ("sivukohtaiset"),
    // handed once, to the first main window of the run: the first call gives
    // them and every later call an empty text.
    QString takeSavedTabRecords();
    QString preferenceFilePath() const;
    void setPreferenceDirectory(const QString& directory) { m_preferenceDirectory = directory; }

    // Open windows of every kind, in the order they were opened. A window
    // registers itself when it is made and leaves the list when it closes.
    void registerWindow(QWidget* window);
    void unregisterWindow(QWidget* window);
    QList<QWidget*> windows() const;
    QList<Window1*> mainWindows() const;

    // Properties beside the stored settings.
    std::array<std::array<std::int64_t, 2>, 10> arkkimitat{};
    QString tulostinasetukset;      // page setup of this run; never saved
    std::unique_ptr<Base64> b64;

    // How many times the preference file has been written in this run.
    int preferenceWrites() const { return m_preferenceWrites; }

    // Back to the state of a fresh start, for tests that go through a start,
    // a quit and a new start within one process.
    void resetForNewRun();

protected:
    bool event(QEvent* event) override;

private:
    CustomSizeStore m_customSizes;
    QList<QPointer<QWidget>> m_windows;
    QString m_preferenceDirectory;
    std::optional<QString> m_resourceFolder;
    bool m_closed = false;
    int m_preferenceWrites = 0;
    QString m_savedTabRecords;
    std::optional<preferencefile::WindowLines> m_keptWindowLines;
    bool m_quitting = false;
    QString m_unreadPreferences; // why the file could not be read at the start

    void writePreferences(const std::optional<preferencefile::WindowLines>& window);
};

// The application object.
app& App();
