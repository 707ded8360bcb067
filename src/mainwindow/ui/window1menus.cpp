/*
 * Gives a main window its menus: installMainWindowMenus builds the menu bar, registers three
 * commands by menu-item name and hooks up the enable-items event. Every handler is a lambda that
 * captures the window pointer, so each command acts on the window it was installed on. The two
 * commands that open windows create a new top-level window on each call and point its IsantaIkkuna
 * back at this window.
 */
#include "mainwindow/ui/window1menus.h"

#include "dialogs/ui/window3.h"
#include "mainwindow/ui/window1.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include <QAction>

namespace window1menus {

void installMainWindowMenus(Window1* window)
{
    installMenuBar(window);
    AddMenuHandlers(window);
    menucommands::setEnableMenuItemsHandler(window, [window] { Event_EnableMenuItems(window); });
}

void AddMenuHandlers(Window1* window)
{
    using menucommands::AddMenuHandler;
    AddMenuHandler(window, QStringLiteral("FileClose"), [window] { return _FileClose_Action(window); });
    AddMenuHandler(window, QStringLiteral("sivukoot"), [window] { return _sivukoot_Action(window); });
    AddMenuHandler(
        window, QStringLiteral("EditNaytaArkkikoot"), [window] { return _EditNaytaArkkikoot_Action(window); });
}

bool _FileClose_Action(Window1* window)
{
    window->close();
    return true;
}

bool _sivukoot_Action(Window1* window)
{
    auto* editor = new Window3;
    editor->IsantaIkkuna = window;
    editor->show();
    return false;
}

bool _EditNaytaArkkikoot_Action(Window1* window)
{
    auto* browser = new arkkikokoikkuna;
    browser->IsantaIkkuna = window;
    browser->show();
    return false;
}

void Event_EnableMenuItems(Window1* window)
{
    // Only these two items are changed here. A name that findMenuItem does not find is skipped,
    // and nothing fails.
    for (const char* name : {"AppleAbout", "FilePrint"}) {
        if (QAction* item = findMenuItem(window, QString::fromLatin1(name)))
            item->setEnabled(true);
    }
}

} // namespace window1menus
