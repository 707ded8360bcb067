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
