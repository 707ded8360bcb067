#pragma once

#include "geometry/recomputeguard.h"
#include "mainwindow/ui/controls.h"
#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <string_view>
#include <unordered_map>
#include <vector>

struct CustomSheetSize;

// The main window. Several may be open at once (File > New); each builds its
// own 199 controls from the one layout table when it is constructed and owns
// them. Every part of the program reaches a window's controls through the
// accessors below, named exactly like the controls; a control set's accessor
// takes the member index.
//
// The menu-item accessors (FilePrint(), AppleAbout(), ...) come from
// MenuItemAccessors and reach the entries of the window's own menu bar.
//
// Construction, in this order: the window's own properties and its menu bar
// (Layout), the controls with their captions, pictures and handler bindings
// (CreateControls; building runs no handler), the custom sizes of the
// application's store into `arkkimittataulu`, the menu actions
// (AddMenuHandlers) and the enable-items event, then every control's Open
// handler once, in creation order, then the window's own Open event
// (Event_Open) and last its entry in the application's window list, so that
// Event_Open finds the main windows opened before this one. Handlers are
// virtual: a handler called from the constructor (the Open handlers,
// Event_Open) runs Window1's own version.
//
// The first main window of a run takes the per-model values read from the
// preference file into `pagepanelpreflista`; its first activation applies
// them when the user asked for them to be remembered.
//
// Where the bodies live, one file per part of the program:
//   mainwindow/ui/window1.cpp            construction, accessors, Qt event plumbing
//   mainwindow/ui/window1_layout.cpp     the layout table and its builder
//   mainwindow/ui/window1_pages.cpp      switching the model page
//   mainwindow/ui/window1_frame.cpp      window events, menus, settings placement, per-tab record
//   imposition/ui/window1_imposition.cpp page numbering, half sheets, folding mode
//   geometry/ui/window1_geometry.cpp     page sizes, margins, sheet series and size, units
class Window1 : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    // The class's implicit instance (`Window1.Window1`; C++ cannot name a
    // method like its class): the first main window; once that is closed, the
    // main window activated last (else the one opened last); made and shown
    // when none is open.
    static Window1* implicitInstance();

    // Appends one custom size as a row of `arkkimittataulu` (columns 0 name,
    // 1 and 2 width and height in mm, 3 and 4 in inches).
    void addCustomSizeRow(const CustomSheetSize& size);

    // ---- Properties ---------------------------------------------------------
    double painoarkinleveys = 0;          // chosen sheet's width (short side), unit in force; 0 when none
    double painoarkinkorkeus = 0;         // chosen sheet's height (long side), unit in force; 0 when none
    double arkkialkuluku = 0;             // a page-size field's value when it got the focus
    bool onkokonaanauki = false;          // true once the first activation has placed the settings
    QString focusnimi;                    // name of the focused text field (set name for a set member)
    std::int64_t focusindeksi = 0;        // member index of the focused per-page field, -1 none
    std::int64_t rekursiokierrosnumero = 0; // re-entry counter of paivitakoot
    double vanhamargi = 0;                // page margin when its field got the focus
    QString pagepanelpreflista;           // per-tab record list for the first activation

    // ---- Layout ---------------------------------------------------------------
    // The window's own properties: title, menu bar, content 640 x 666 below
    // the menu bar (not resizable), light grey background.
    virtual void Layout();
    // Builds the 199 controls from the layout table (window1_layout.cpp).
    virtual void CreateControls();

    // ---- Control accessors ----------------------------------------------------
    // Each returns the control itself. A set accessor returns nullptr for an
    // index outside the set (0-4 for the per-page sets, 0-1 for radio pairs).
    virtual Separator* Separator4() const;
    virtual Separator* Separator3() const;
    virtual Separator* Separator2() const;
    virtual PagePanel* PagePanel1() const;
    virtual Canvas* Canvas2() const;
    virtual Label* PuoliA(int index) const;
    virtual Label* PuoliB(int index) const;
    virtual Label* Sivu1_4() const;
    virtual Label* Sivu4_4() const;
    virtual Label* Sivu2_4() const;
    virtual Label* Sivu3_4() const;
    virtual PopupMenu* sivumaara4() const;
    virtual PopupMenu* arkki4() const;
    virtual GroupBox* GroupBox1() const;
    virtual RadioButton* SidontaPerakkain_4() const;
    virtual RadioButton* SidontaSisakkain_4() const;
    virtual Label* StaticText3() const;
    virtual Label* StaticText4() const;
    virtual Canvas* Canvas5() const;
    virtual Label* Sivu1_8() const;
    virtual Label* Sivu4_8() const;
    virtual Label* Sivu5_8() const;
    virtual Label* Sivu8_8() const;
    virtual Canvas* Canvas6() const;
    virtual Label* Sivu2_8() const;
    virtual Label* Sivu3_8() const;
    virtual Label* Sivu7_8() const;
    virtual Label* Sivu6_8() const;
    virtual PopupMenu* sivumaara8() const;
    virtual PopupMenu* arkki8() const;
    virtual Label* StaticText7() const;
    virtual Label* StaticText8() const;
    virtual GroupBox* GroupBox2() const;
    virtual RadioButton* Sidontaperakkain_8() const;
    virtual RadioButton* Sidontasisakkain_8() const;
    virtual Canvas* Canvas8() const;
    virtual Label* Sivu1_8l() const;
    virtual Label* Sivu4_8l() const;
    virtual Label* Sivu5_8l() const;
    virtual Label* Sivu8_8l() const;
    virtual Canvas* Canvas9() const;
    virtual Label* Sivu2_8l() const;
    virtual Label* Sivu3_8l() const;
    virtual Label* Sivu7_8l() const;
    virtual Label* Sivu6_8l() const;
    virtual GroupBox* GroupBox3() const;
    virtual RadioButton* Sidontaperakkain_8l() const;
    virtual RadioButton* Sidontasisakkain_8l() const;
    virtual PopupMenu* sivumaara8l() const;
    virtual PopupMenu* arkki8l() const;
    virtual Label* StaticText11() const;
    virtual Label* StaticText12() const;
    virtual Canvas* Canvas12() const;
    virtual Label* Sivu1_16() const;
    virtual Label* Sivu16_16() const;
    virtual Label* Sivu13_16() const;
    virtual Label* Sivu4_16() const;
    virtual Label* Sivu8_16() const;
    virtual Label* Sivu9_16() const;
    virtual Label* Sivu12_16() const;
    virtual Label* Sivu5_16() const;
    virtual Canvas* Canvas13() const;
    virtual Label* Sivu2_16() const;
    virtual Label* Sivu7_16() const;
    virtual Label* Sivu15_16() const;
    virtual Label* Sivu14_16() const;
    virtual Label* Sivu11_16() const;
    virtual Label* Sivu10_16() const;
    virtual Label* Sivu3_16() const;
    virtual Label* Sivu6_16() const;
    virtual Canvas* Canvas15() const;
    virtual Label* Sivu12_12() const;
    virtual Label* Sivu1_12() const;
    virtual Label* Sivu4_12() const;
    virtual Label* Sivu5_12() const;
    virtual Label* Sivu9_12() const;
    virtual Label* Sivu8_12() const;
    virtual Canvas* Canvas16() const;
    virtual Label* Sivu2_12() const;
    virtual Label* Sivu3_12() const;
    virtual Label* Sivu6_12() const;
    virtual Label* Sivu7_12() const;
    virtual Label* Sivu10_12() const;
    virtual Label* Sivu11_12() const;
    virtual GroupBox* GroupBox4() const;
    virtual RadioButton* Sidontaperakkain_16() const;
    virtual RadioButton* Sidontasisakkain_16() const;
    virtual PopupMenu* sivumaara16() const;
    virtual PopupMenu* arkki16() const;
    virtual Label* StaticText15() const;
    virtual Label* StaticText16() const;
    virtual GroupBox* GroupBox5() const;
    virtual RadioButton* Sidontaperakkain_12() const;
    virtual RadioButton* Sidontasisakkain_12() const;
    virtual PopupMenu* Sivumaara12() const;
    virtual PopupMenu* Arkki12() const;
    virtual Label* StaticText31() const;
    virtual Label* StaticText32() const;
    virtual Label* StaticText18() const;
    virtual Label* StaticText19() const;
    virtual Label* StaticText20() const;
    virtual Label* StaticText21() const;
    virtual Label* StaticText22() const;
    virtual GroupBox* GroupBox11() const;
    virtual RadioButton* RBjarjestys(int index) const;
    virtual Canvas* Canvas3() const;
    virtual Label* LisaArkkiSivu16_1() const;
    virtual Label* LisaArkkiSivu16_2() const;
    virtual Label* LisaArkkiSivu16_3() const;
    virtual Label* LisaArkkiSivu16_4() const;
    virtual Label* LisaArkkiSivu16_5() const;
    virtual Label* LisaArkkiSivu16_6() const;
    virtual Label* LisaArkkiSivu16_7() const;
    virtual Label* LisaArkkiSivu16_8() const;
    virtual CheckBox* CBextraPuoliarkki_8() const;
    virtual Canvas* Canvas14() const;
    virtual Label* LisaArkkiSivu8_1() const;
    virtual Label* LisaArkkiSivu8_2() const;
    virtual Label* LisaArkkiSivu8_3() const;
    virtual Label* LisaArkkiSivu8_4() const;
    virtual GroupBox* GroupBox12() const;
    virtual RadioButton* RBpuoliarkinpaikka_8(int index) const;
    virtual GroupBox* GroupBox13() const;
    virtual RadioButton* RBextraMuoto(int index) const;
    virtual GroupBox* GroupBox14() const;
    virtual RadioButton* RBpuoliarkinpaikka_16(int index) const;
    virtual Label* aloitussivuotsikko(int index) const;
    virtual TextField* Aloitussivukentta(int index) const;
    virtual GroupBox* GroupBox6() const;
    virtual Canvas* Canvas11() const;
    virtual TextField* margi(int index) const;
    virtual TextField* karhe(int index) const;
    virtual TextField* korke(int index) const;
    virtual TextField* leve(int index) const;
    virtual GroupBox* GroupBox10() const;
    virtual Canvas* Canvas1() const;
    virtual GroupBox* GroupBox9() const;
    virtual Canvas* Canvas4() const;
    virtual GroupBox* GroupBox8() const;
    virtual Canvas* Canvas7() const;
    virtual GroupBox* GroupBox7() const;
    virtual Canvas* Canvas10() const;
    virtual CheckBox* CBextraPuoliarkki_16() const;
    virtual Label* StaticText17() const;
    virtual PopupMenu* sivurakennepopup() const;
    virtual PopupMenu* puArkkikoot() const;
    virtual Label* StaticText23() const;
    virtual Label* StaticText24() const;
    virtual TextField* arkinmargiTop() const;
    virtual TextField* arkinmargiBot() const;
    virtual TextField* arkinmargiLe() const;
    virtual TextField* arkinmargiRi() const;
    virtual Label* StaticText25() const;
    virtual Label* StaticText26() const;
    virtual Label* StaticText27() const;
    virtual Label* StaticText28() const;
    virtual PopupMenu* pumittayksikot() const;
    virtual Label* StaticText33() const;
    virtual Separator* Separator1() const;
    virtual ListBox* arkkimittataulu() const;
    virtual PopupMenu* puJarjestelma() const;
    virtual PopupMenu* puJarjKoko() const;
    virtual BevelButton* BevelButton1() const;

    // ---- Control event handlers -------------------------------------------------
    // Handler of event E of control C: C_E. A set's handler receives the member
    // index; a KeyDown handler receives the key (keyText) and returns true when
    // it consumed the key. Bound by the layout; the program calls none directly.
    virtual void PagePanel1_Open();                       // window1_pages.cpp
    virtual void PagePanel1_Change();                     // window1_pages.cpp
    virtual void sivumaara4_Change();                     // imposition from here
    virtual void arkki4_Change();
    virtual void SidontaPerakkain_4_Action();
    virtual void SidontaSisakkain_4_Action();
    virtual void sivumaara8_Change();
    virtual void arkki8_Change();
    virtual void Sidontaperakkain_8_Action();
    virtual void Sidontasisakkain_8_Action();
    virtual void Sidontaperakkain_8l_Action();
    virtual void Sidontasisakkain_8l_Action();
    virtual void sivumaara8l_Change();
    virtual void arkki8l_Change();
    virtual void Sidontaperakkain_16_Action();
    virtual void Sidontasisakkain_16_Action();
    virtual void sivumaara16_Change();
    virtual void arkki16_Change();
    virtual void Sidontaperakkain_12_Action();
    virtual void Sidontasisakkain_12_Action();
    virtual void Sivumaara12_Change();
    virtual void Arkki12_Change();
    virtual void RBjarjestys_Action(int index);
    virtual void CBextraPuoliarkki_8_Action();
    virtual void RBpuoliarkinpaikka_8_Action(int index);
    virtual void RBextraMuoto_Action(int index);
    virtual void RBpuoliarkinpaikka_16_Action(int index);
    virtual void Aloitussivukentta_LostFocus(int index);
    virtual void Aloitussivukentta_Open(int index);
    virtual bool Aloitussivukentta_KeyDown(int index, const QString& key);
    virtual void margi_Open(int index);                   // geometry from here
    virtual void margi_LostFocus(int index);
    virtual void margi_GotFocus(int index);
    virtual void margi_TextChange(int index);
    virtual bool margi_KeyDown(int index, const QString& key);
    virtual void karhe_Open(int index);
    virtual bool karhe_KeyDown(int index, const QString& key);
    virtual void karhe_LostFocus(int index);
    virtual void karhe_GotFocus(int index);
    virtual void karhe_TextChange(int index);
    virtual void korke_Open(int index);
    virtual void korke_LostFocus(int index);
    virtual void korke_GotFocus(int index);
    virtual void korke_TextChange(int index);
    virtual void leve_Open(int index);
    virtual void leve_LostFocus(int index);
    virtual void leve_GotFocus(int index);
    virtual void leve_TextChange(int index);
    virtual void CBextraPuoliarkki_16_Action();           // imposition
    virtual void sivurakennepopup_GotFocus();             // window1_pages.cpp
    virtual void sivurakennepopup_Change();               // window1_pages.cpp
    virtual void puArkkikoot_GotFocus();                  // geometry from here
    virtual void puArkkikoot_Open();
    virtual void puArkkikoot_Change();
    virtual void arkinmargiTop_LostFocus();
    virtual void arkinmargiTop_GotFocus();
    virtual bool arkinmargiTop_KeyDown(const QString& key);
    virtual void arkinmargiTop_TextChange();
    virtual bool arkinmargiBot_KeyDown(const QString& key);
    virtual void arkinmargiBot_LostFocus();
    virtual void arkinmargiBot_GotFocus();
    virtual void arkinmargiBot_TextChange();
    virtual bool arkinmargiLe_KeyDown(const QString& key);
    virtual void arkinmargiLe_LostFocus();
    virtual void arkinmargiLe_GotFocus();
    virtual void arkinmargiLe_TextChange();
    virtual bool arkinmargiRi_KeyDown(const QString& key);
    virtual void arkinmargiRi_LostFocus();
    virtual void arkinmargiRi_GotFocus();
    virtual void arkinmargiRi_TextChange();
    virtual void pumittayksikot_GotFocus();
    virtual void pumittayksikot_Change();
    virtual void puJarjestelma_GotFocus();
    virtual void puJarjestelma_Open();
    virtual void puJarjestelma_Change();
    virtual void puJarjKoko_GotFocus();
    virtual void puJarjKoko_Open();
    virtual void puJarjKoko_Change();
    virtual void BevelButton1_Action();

    // ---- Menus and window events (window1_frame.cpp) ----------------------------
    // Registers the window's menu actions; runs once during construction.
    virtual void AddMenuHandlers();
    // Window events. Open: once, at the end of construction, before the window
    // is in the application's window list. Activate: each time the window
    // becomes the active window. Moved: each move. Close: when the window
    // closes. EnableMenuItems: when the menu items are brought up to date.
    // KeyDown: a key press that no control took; true = consumed.
    virtual void Event_Close();
    virtual void Event_Moved();
    virtual void Event_Activate();
    virtual void Event_Open();
    virtual void Event_EnableMenuItems();
    virtual bool Event_KeyDown(const QString& key);
    // Menu actions; true = handled.
    virtual bool _FilePrint_Action();
    virtual bool _FilePageSetUp_Action();
    virtual bool _FileClose_Action();
    virtual bool _sivukoot_Action();
    virtual bool _EditNaytaArkkikoot_Action();

    // ---- The window's own methods -------------------------------------------------
    virtual void neliperakkain();                         // imposition
    virtual void nelisisakkain();
    virtual void kasiarkki();
    virtual void kasiarkkisisakkain();
    virtual void kasiperakkain();
    virtual void kasiliuskasisakkain();
    virtual void kuustoistperakkain();
    virtual void kuustoistsisakkain();
    virtual void kakstoistaperakkain();
    virtual void kakstoistasisakkain();
    virtual void paivitakoot(std::int64_t tab);           // geometry
    virtual double millittuumiksi(double value);
    virtual double tuumatmilleiksi(double value);
    virtual double millituumalaatumuunnos(double value);
    virtual void lisaaomatmitatvalikkoon();
    virtual void sijoitapreferenssiarvot();               // frame
    virtual double tuumiksijostarvitaan(double value);    // geometry
    virtual QString luePagePanelkohtaiset();              // frame
    virtual void sijoitaPagePanekohtaiset(const QString& lista);
    virtual void nimeaPuolet();

private:
    void muutaS16jarjestys();                             // imposition

protected:
    virtual void naytaKasinLisaArkki(bool show);          // imposition

public:
    virtual void aseta16extraArkinNumerotKohdalleen();    // imposition

protected:
    virtual void nayta16LisaArkki(bool show);             // imposition
    virtual void kirjoitapreferenssit();                  // frame

public:
    virtual void mittaYksikonVaihto(bool inches);         // geometry

private:
    double arkinKoko(std::int64_t series, std::int64_t index, bool longSide, bool inches); // geometry
    // The shared sheet margins into their fields, each held to the sheet the
    // window shows (geometry).
    void placeSharedSheetMargins();

    // Geometry state (window1_geometry.cpp): the re-entry guard of
    // paivitakoot (rekursiokierrosnumero shows its counter) and whether the
    // unit switch is rewriting this window's lengths.
    friend class Window1Geometry;
    geometry::RecomputeGuard m_guard;
    bool m_unitSwitching = false;

public:
    // ---- Introspection for the layout's tests and tools ----------------------------
    // Every control in creation order (1 to 199).
    const std::vector<Control*>& controls() const { return m_controls; }
    // The control registered under a name (and member index for a set); nullptr if none.
    Control* findControl(std::string_view name, int index = -1) const;
    // How many event bindings the layout made.
    int bindingCount() const { return m_bindingCount; }
    // The area below the menu bar that holds the controls.
    QWidget* content() const { return m_content; }
    // For tests: called with the window and the handler's name ("margi_Open")
    // each time a handler bound by the layout is about to run. None by default.
    using HandlerObserver = std::function<void(Window1*, const char* handler)>;
    static void setHandlerObserver(HandlerObserver observer);
    static void noteHandler(Window1* window, const char* handler);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class Window1Builder;

    template <class Kind>
    Kind* single(std::string_view name) const;
    template <class Kind>
    Kind* member(std::string_view name, int index) const;

    QWidget* m_content = nullptr;
    std::vector<Control*> m_controls;
    std::unordered_map<std::string_view, Control*> m_singles;
    std::unordered_map<std::string_view, std::vector<Control*>> m_sets;
    int m_bindingCount = 0;

    static QPointer<Window1> s_implicit;
    static QPointer<Window1> s_lastActivated;
    static HandlerObserver s_handlerObserver;
};
