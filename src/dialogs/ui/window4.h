#pragma once

#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>

// The preferences window. There is never more than one: it is reached
// through implicitInstance().
//
// So far it is the frame that the Preferences command opens: its title, its
// menu bar and File > Close. Its controls come with the preferences window
// itself.
class Window4 : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    // The open preferences window; makes one (not shown yet) when none is open.
    static Window4* implicitInstance();

    // Registers the window's menu command: File > Close.
    void AddMenuHandlers();
    // Closes this window; returns false.
    bool _FileClose_Action();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Window4();
    ~Window4() override;

    static QPointer<Window4> s_implicit;
};
