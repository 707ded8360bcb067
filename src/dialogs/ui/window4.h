#pragma once

#include "dialogs/ui/dialoglayout.h"
#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>

// The preferences window: how the two sides of a sheet are named, whether
// the per-model values are remembered, and the unit. It opens with the
// settings in force; OK applies the choices, Cancel and every other way of
// closing drop them. There is never more than one: it is reached through
// implicitInstance(). It does not block the other windows; Return presses
// OK (or the button that has the focus) and Escape Cancel.
class Window4 : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    // The open preferences window; makes one (not shown yet) when none is open.
    static Window4* implicitInstance();

    // ---- Control accessors (a set's accessor takes the member index) -----------
    GroupBox* GroupBox1(int index) const;   // 0 side names, 1 unit
    RadioButton* Nimitys(int index) const;  // the side naming choice 0..2
    CheckBox* MuistaPPArvot() const;
    PushButton* PBPref(int index) const;    // 0 Cancel, 1 OK
    RadioButton* rbmitat(int index) const;  // 0 mm, 1 inch

    // ---- Handlers ---------------------------------------------------------------
    // A unit radio opens: "inch" is chosen when inches are in force.
    void rbmitat_Open();
    // The window opens: the side naming and the remember option in force.
    void Event_Open();
    // Cancel (0) closes; OK (1) applies the choices, then closes.
    void PBPref_Action(int index);

    // Registers the window's menu command: File > Close.
    void AddMenuHandlers();
    // Closes this window; returns false.
    bool _FileClose_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Window4();
    ~Window4() override;
    void Layout();
    void CreateControls();

    QWidget* m_content = nullptr;
    dialoglayout::Controls m_controls;

    static QPointer<Window4> s_implicit;
};
