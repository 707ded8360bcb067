#include "dialogs/ui/window3.h"

#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/menucommands.h"

#include <QCloseEvent>

Window3::Window3()
{
    setUpAppWindow(this, kieliversiot::kIkkunaOmatArkkikoot());
    AddMenuHandlers();
}

Window3::~Window3()
{
    App().unregisterWindow(this);
}

void Window3::AddMenuHandlers()
{
    menucommands::AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool Window3::_FileClose_Action()
{
    close();
    return false;
}

void Window3::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        App().unregisterWindow(this);
}
