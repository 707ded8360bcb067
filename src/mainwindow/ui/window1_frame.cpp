// The main window's frame: its window events, menus and menu actions, placing
// the stored settings into its controls, the side names and the per-tab
// record. The Qt events reach the Event_ methods through window1.cpp.

#include "mainwindow/ui/window1.h"

void Window1::AddMenuHandlers()
{
}

void Window1::Event_Close()
{
}

void Window1::Event_Moved()
{
}

void Window1::Event_Activate()
{
}

void Window1::Event_Open()
{
}

void Window1::Event_EnableMenuItems()
{
}

bool Window1::Event_KeyDown(const QString&)
{
    return false;
}

bool Window1::_FilePrint_Action()
{
    return false;
}

bool Window1::_FilePageSetUp_Action()
{
    return false;
}

bool Window1::_FileClose_Action()
{
    return false;
}

bool Window1::_sivukoot_Action()
{
    return false;
}

bool Window1::_EditNaytaArkkikoot_Action()
{
    return false;
}

void Window1::sijoitapreferenssiarvot()
{
}

QString Window1::luePagePanelkohtaiset()
{
    return {};
}

void Window1::sijoitaPagePanekohtaiset(const QString&)
{
}

void Window1::nimeaPuolet()
{
}

void Window1::kirjoitapreferenssit()
{
}
