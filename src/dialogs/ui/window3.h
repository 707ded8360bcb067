#pragma once

#include "dialogs/ui/dialoglayout.h"
#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>

struct CustomSheetSize;
class Window1;

// The custom sheet sizes editor: a name, a width and a height field, the
// list of the user's sizes (name, width, height in the unit in force) and
// the buttons Add, Remove and Close. It works on a copy of the custom sizes
// and, when it closes in whatever way, makes its list the custom sizes of the
// whole application: every main window's custom series, its host's size
// menu and the size browsers that show the custom sizes in their table.
//
// There is at most one editor: the main window's command brings the open one
// forward (openFor). The host is the main window that opened it; closing
// the host closes the editor.
class Window3 : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    Window3();
    ~Window3() override;

    // The open editor brought to the front, or, when none is open, a new one
    // for `host`, shown.
    static Window3* openFor(Window1* host);

    // The main window this editor belongs to; set by the opener before the
    // editor is shown.
    QPointer<Window1> IsantaIkkuna;

    // ---- Control accessors ----------------------------------------------------
    TextField* nimi() const;
    TextField* leveys() const;
    TextField* korkeus() const;
    ListBox* ListBox1() const;
    Label* StaticText1() const;
    Label* StaticText2() const;
    Label* StaticText3() const;
    PushButton* PushButton1() const; // Add
    PushButton* PushButton2() const; // Remove
    PushButton* PushButton3() const; // Close

    // ---- Handlers -------------------------------------------------------------
    // Every key reaches the field; its mask decides what is typed.
    bool leveys_KeyDown(const QString& key);
    bool korkeus_KeyDown(const QString& key);
    // The selection: a selected row shows in the fields and enables Remove.
    void ListBox1_Change();
    // The commit, run once when the editor closes.
    void ListBox1_Close();
    void PushButton1_Action(); // Add
    void PushButton2_Action(); // Remove
    void PushButton3_Action(); // Close
    // At the first activation the list is filled from the custom sizes.
    void Event_Activate();

    // The unit in force has changed: the list shows its sizes in it, and the
    // width and height fields their numbers.
    void yksikkoVaihtui();

    // Registers the window's menu command: File > Close.
    void AddMenuHandlers();
    // Closes this editor; returns false.
    bool _FileClose_Action();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Layout();
    void CreateControls();
    // Fills the list from the custom sizes, the first time only.
    void fill();
    // The list's sizes shown in the unit in force.
    void listInUnit();
    // Appends a size to the list; `origin` is the store row it comes from,
    // -1 for a size added here.
    void appendRow(const CustomSheetSize& size, int origin);

    QWidget* m_content = nullptr;
    dialoglayout::Controls m_controls;
    bool m_filled = false;
    bool m_committed = false;
};
