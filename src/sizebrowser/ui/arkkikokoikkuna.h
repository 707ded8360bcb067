#pragma once

#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

class Window1;
class Control;
class PagePanel;
class PopupMenu;
class Label;
class Separator;
class Rectangle;
class MenuBevelButton;
class PaintCanvas;
class SizeTable;
class clArkkiUniversal;
class QPainter;
namespace browsersets {
class otsi;
class AspectTausta;
class Siirtopainike;
} // namespace browsersets

// The sheet-size browser. A main window opens any number of them, each for
// itself as its host; closing the host closes them.
//
// It shows one series at a time, held by the hidden pop-up puJarjestelma
// (0..8 the standard series, 9 the custom sizes): on page 0 of PagePanel1
// as a drawing of the series' first sheet halved again and again (Canvas1)
// with a text about the sheet under the pointer or the host's sheet
// (StaticText1); on page 1 as a table of the series' sheets (ListBox1) with
// the series' aspect ratios beside it (Canvas4). Every activation, and every
// size change in a main window, brings it back to its host's series and
// sheet. It never changes anything in its host.
class arkkikokoikkuna : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    arkkikokoikkuna();
    ~arkkikokoikkuna() override;

    // The main window this browser belongs to; set by the opener before the
    // browser is shown. Once the host has closed it is null, and what would
    // read the host does nothing.
    QPointer<Window1> IsantaIkkuna;

    // Text constants of the window.
    static QString kArkinNimi(const QString& language = QString());
    static QString kNaytaTaulukkona(const QString& language = QString());
    static QString kAspectRatio(const QString& language = QString());
    static QString kNon_metric(const QString& language = QString());

    // ---- Controls ----
    PagePanel* PagePanel1() const; // page 0 the sheet view, 1 the table view
    clArkkiUniversal* Canvas1() const;
    Rectangle* Rectangle1() const;
    browsersets::otsi* otsi(int index) const;
    Rectangle* Rectangle2() const;
    SizeTable* ListBox1() const;
    browsersets::AspectTausta* AspectTausta(int index) const;
    PaintCanvas* Canvas4() const;
    Label* StaticText1() const;
    PopupMenu* puJarjestelma() const; // the series shown: listIndex() 0..9
    browsersets::Siirtopainike* Siirtopainike(int index) const;
    MenuBevelButton* BevelButton1() const;
    Separator* Separator1() const;

    // ---- Control handlers ----
    void PagePanel1_Change();
    void Canvas1_MouseMove(std::int64_t X, std::int64_t Y);
    void Canvas1_MouseExit();
    void ListBox1_Open();
    void Canvas4_Paint(QPainter& g);
    void StaticText1_Open();
    void puJarjestelma_Open();
    void puJarjestelma_Change();
    void Siirtopainike_Open(int index);
    void Siirtopainike_Action(int index);
    void BevelButton1_Open();
    void BevelButton1_Action();

    // ---- Window events and menu commands ----
    void AddMenuHandlers();
    void Event_Close();
    void Event_Moved();
    void Event_Open();
    void Event_Activate();
    // Closes this browser; returns false.
    bool _FileClose_Action();
    // Puts the selected rows of the table on the clipboard, one line each;
    // returns true.
    bool _kMenuMuokkauskMenuKopioi_Action();

    // ---- Methods ----
    // Fills the table and its headings for a series (9: the host's custom
    // sizes; anything else beyond 0..8: no rows).
    void taytaTaulukko(std::int64_t series);
    // Presses the page button of the page shown.
    void tarkistaSiirtopainikkeenValue();
    // Brings the browser to its host's series and sheet. Every main window
    // calls it on every open browser after a size change.
    virtual void paivitaNykyinenArkki();
    // The three aspect-ratio views, drawn on Canvas4.
    void naytaISOaspectRatio(QPainter& g, const QString& prefix);
    void naytaCANaspectRatio(QPainter& g);
    void naytaNonMetricAspectRatio(QPainter& g);
    // The start of every info text: a line end for JIS B.
    QString alkurivi() const;
    static double arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend class BrowserBuilder;
    void Layout();
    void CreateControls();

    Control* findControl(std::string_view name, int index = -1) const;
    // The series shown and the host's series, size and custom sizes.
    std::int64_t series() const;
    // The name of a series as the series button shows it ("Custom" for the
    // custom sizes).
    QString seriesCaption(std::int64_t s) const;
    // Makes s the series of the series button and of the hidden pop-up.
    void selectSeries(std::int64_t s);
    // Fills the table again when the unit has changed since its last fill,
    // keeping the rows selected.
    void showTableInUnitInForce();
    void setInfoText(const QString& text);
    void markHostSheet(std::int64_t s, std::int64_t n);

    QWidget* m_content = nullptr;
    std::vector<Control*> m_controls;
    std::unordered_map<std::string_view, std::vector<Control*>> m_byName;
    // The series whose rows the table holds (none before the first fill),
    // and the unit of their sizes. The table keeps them while the browser
    // shows another series on its sheet view.
    std::optional<std::int64_t> m_tableSeries;
    bool m_tableInches = false;
};
