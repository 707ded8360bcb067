#pragma once

#include <QtGlobal>

class QAction;
class WindowMenuItem;

// The menu-item accessors every window class carries: one per entry of
// MenuBar1, named as the entry, returning that entry of the window's own
// menu bar (for a menu, the action of its title). The three Window menu
// commands are an indexed set and take the index (0).
//
// A window class gets them by deriving from this class beside its Qt window
// class, which must be a QMainWindow with a bar from installMenuBar():
//
//     class Window4 : public QMainWindow, public MenuItemAccessors { ... };
//
// An accessor gives nullptr when the window has no menu bar or the bar has no
// such entry (a wrong index).
class MenuItemAccessors {
public:
    virtual ~MenuItemAccessors();

    // File
    QAction* kMenuArkistoMenu() const;
    QAction* FilekMenuUusi() const;
    QAction* FileClose() const;
    QAction* UntitledSeparator() const;
    QAction* FilePageSetUp() const;
    QAction* FilePrint() const;
    QAction* kMenuArkistokMenuLopeta() const; // the Quit item
    // Edit
    QAction* kMenuMuokkausMenu() const;
    QAction* kMenuMuokkauskMenuPeru() const;
    QAction* UntitledMenu1() const;
    QAction* kMenuMuokkauskMenuLeikkaa() const;
    QAction* kMenuMuokkauskMenuKopioi() const;
    QAction* kMenuMuokkauskMenuSijoita() const;
    QAction* kMenuMuokkauskMenuTyhjenna() const;
    QAction* UntitledMenu0() const;
    QAction* EditSelectAll() const;
    QAction* UntitledMenu2() const;
    QAction* sivukoot() const;
    QAction* EditNaytaArkkikoot() const;
    QAction* pref() const;       // the Preferences item
    QAction* AppleAbout() const; // the About item
    // Window
    WindowMenuItem* WindowMenu() const;
    QAction* WindowMenuPienenna(qint64 index) const;
    QAction* WindowMenuZoomaa(qint64 index) const;
    QAction* UntitledSeparator1() const;
    QAction* WindowMenuTuoKaikkiEteen(qint64 index) const;
    QAction* UntitledSeparator2() const;
    // Help
    QAction* HelpMenu() const;
    QAction* MenuOhjeReadMe() const;
    QAction* MenuOhjeWebSivulle() const;

private:
    QAction* item(const char* name) const;
    QAction* item(const char* name, qint64 index) const;
};
