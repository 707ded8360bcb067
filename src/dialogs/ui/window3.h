#pragma once

#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>

class Window1;

// The custom sheet sizes editor. A main window opens one for itself and is
// its host; closing the host closes it.
//
// So far it is the frame that the main window's command opens: its title,
// its menu bar, its host and File > Close. Its fields, list and buttons and
// the commit of the sizes when it closes come with the editor itself.
class Window3 : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    Window3();
    ~Window3() override;

    // The main window this editor belongs to; set by the opener before the
    // editor is shown.
    QPointer<Window1> IsantaIkkuna;

    // Registers the window's menu command: File > Close.
    void AddMenuHandlers();
    // Closes this editor; returns false.
    bool _FileClose_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
};
