#include "shell/ui/appwindow.h"

#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"

#include <QMainWindow>

void setUpAppWindow(QMainWindow* window, const QString& title)
{
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(title);
    installMenuBar(window);
    App().registerWindow(window);
}

void bringForward(QWidget* window)
{
    // show(), raise() and activateWindow() leave a minimised window where it
    // is on an X11 desktop; only a change of its state brings it back.
    if (window->isMinimized())
        window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}
