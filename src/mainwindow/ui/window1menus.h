#pragma once

class Window1;

// The main window's menus.
//
// A main window calls installMainWindowMenus(this) in its constructor: that
// gives it its menu bar, registers its menu commands and its enable-items
// event. The commands are kept by the window (menucommands.h) and go with
// it.
//
// To offer the menu-item accessors (FilePrint(), AppleAbout(), ...), the
// window class derives from MenuItemAccessors beside QMainWindow.
namespace window1menus {

void installMainWindowMenus(Window1* window);

// Registers the window's commands under their menu-item names: "FileClose",
// "sivukoot" and "EditNaytaArkkikoot". "FilePrint" and "FilePageSetUp"
// come with printing.
void AddMenuHandlers(Window1* window);

// Closes the window (and, through its close event, the windows it hosts);
// returns true.
bool _FileClose_Action(Window1* window);
// Opens a new custom sizes editor hosted by the window; returns false.
bool _sivukoot_Action(Window1* window);
// Opens a new size browser hosted by the window; returns false.
bool _EditNaytaArkkikoot_Action(Window1* window);

// The window's enable-items event: enables About and File > Print.
void Event_EnableMenuItems(Window1* window);

} // namespace window1menus
