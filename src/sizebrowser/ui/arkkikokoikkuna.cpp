#include "sizebrowser/ui/arkkikokoikkuna.h"

#include "shell/kieliversiot.h"
#include "shell/ui/app.h"
#include "shell/ui/appwindow.h"
#include "shell/ui/menucommands.h"

#include <QCloseEvent>

arkkikokoikkuna::arkkikokoikkuna()
{
    setUpAppWindow(this, kieliversiot::kArkinkokoValikko());
    AddMenuHandlers();
}

arkkikokoikkuna::~arkkikokoikkuna()
{
    App().unregisterWindow(this);
}

// The browser shows no sheet yet, so there is nothing to bring up to date.
void arkkikokoikkuna::paivitaNykyinenArkki()
{
}

// The browser has no panel, series menu or table yet.
PagePanel* arkkikokoikkuna::PagePanel1() const
{
    return nullptr;
}

PopupMenu* arkkikokoikkuna::puJarjestelma() const
{
    return nullptr;
}

void arkkikokoikkuna::taytaTaulukko(std::int64_t)
{
}

void arkkikokoikkuna::AddMenuHandlers()
{
    menucommands::AddMenuHandler(this, QStringLiteral("FileClose"), [this] { return _FileClose_Action(); });
}

bool arkkikokoikkuna::_FileClose_Action()
{
    close();
    return false;
}

void arkkikokoikkuna::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        App().unregisterWindow(this);
}
