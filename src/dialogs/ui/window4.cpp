#include "dialogs/ui/window4.h"

#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/menucommands.h"

#include <QCloseEvent>

QPointer<Window4> Window4::s_implicit;

Window4::Window4()
{
    setUpAppWindow(this, kieliversiot::kIkkunatAsetukset());
    AddMenuHandlers();
}

Window4::~Window4()
{
    App().unregisterWindow(this);
}

Window4* Window4::implicitInstance()
{
    if (!s_implicit)
        s_implicit = new Window4;
    return s_implicit.data();
}

void Window4::AddMenuHandlers()
{
    menucommands::AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool Window4::_FileClose_Action()
{
    close();
    return false;
}

void Window4::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        App().unregisterWindow(this);
        if (s_implicit == this)
            s_implicit = nullptr;
    }
}
