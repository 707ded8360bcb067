/*
 * Each accessor turns its own name into the entry name and looks that entry up, on every call, in
 * the menu bar of the window this object is part of, through findMenuItem.
 */
#include "shell/ui/menuitemaccessors.h"

#include "shell/ui/menubar1.h"

#include <QWidget>

// Virtual, so the class is polymorphic and dynamic_cast can cross from it to the QWidget side of
// the window.
MenuItemAccessors::~MenuItemAccessors() = default;

// dynamic_cast gives nullptr when this object is not part of a QWidget.
QAction* MenuItemAccessors::item(const char* name) const
{
    // The window this object is part of.
    return findMenuItem(dynamic_cast<const QWidget*>(this), QString::fromLatin1(name));
}

QAction* MenuItemAccessors::item(const char* name, qint64 index) const
{
    return findMenuItem(dynamic_cast<const QWidget*>(this), QString::fromLatin1(name), index);
}

// #name makes the accessor's own name the looked-up entry name: FileClose() finds "FileClose".
#define PLEXIVA_MENU_ITEM(name)                                                                                    \
    QAction* MenuItemAccessors::name() const { return item(#name); }
// Indexed form: WindowMenuZoomaa(0) looks up "WindowMenuZoomaa" with index 0.
#define PLEXIVA_INDEXED_MENU_ITEM(name)                                                                            \
    QAction* MenuItemAccessors::name(qint64 index) const { return item(#name, index); }

PLEXIVA_MENU_ITEM(kMenuArkistoMenu)
PLEXIVA_MENU_ITEM(FilekMenuUusi)
PLEXIVA_MENU_ITEM(FileClose)
PLEXIVA_MENU_ITEM(UntitledSeparator)
PLEXIVA_MENU_ITEM(FilePageSetUp)
PLEXIVA_MENU_ITEM(FilePrint)
PLEXIVA_MENU_ITEM(kMenuArkistokMenuLopeta)
PLEXIVA_MENU_ITEM(kMenuMuokkausMenu)
PLEXIVA_MENU_ITEM(kMenuMuokkauskMenuPeru)
PLEXIVA_MENU_ITEM(UntitledMenu1)
PLEXIVA_MENU_ITEM(kMenuMuokkauskMenuLeikkaa)
PLEXIVA_MENU_ITEM(kMenuMuokkauskMenuKopioi)
PLEXIVA_MENU_ITEM(kMenuMuokkauskMenuSijoita)
PLEXIVA_MENU_ITEM(kMenuMuokkauskMenuTyhjenna)
PLEXIVA_MENU_ITEM(UntitledMenu0)
PLEXIVA_MENU_ITEM(EditSelectAll)
PLEXIVA_MENU_ITEM(UntitledMenu2)
PLEXIVA_MENU_ITEM(sivukoot)
PLEXIVA_MENU_ITEM(EditNaytaArkkikoot)
PLEXIVA_MENU_ITEM(pref)
PLEXIVA_MENU_ITEM(AppleAbout)
PLEXIVA_INDEXED_MENU_ITEM(WindowMenuPienenna)
PLEXIVA_INDEXED_MENU_ITEM(WindowMenuZoomaa)
PLEXIVA_MENU_ITEM(UntitledSeparator1)
PLEXIVA_INDEXED_MENU_ITEM(WindowMenuTuoKaikkiEteen)
PLEXIVA_MENU_ITEM(UntitledSeparator2)
PLEXIVA_MENU_ITEM(HelpMenu)
PLEXIVA_MENU_ITEM(MenuOhjeReadMe)
PLEXIVA_MENU_ITEM(MenuOhjeWebSivulle)

#undef PLEXIVA_MENU_ITEM
#undef PLEXIVA_INDEXED_MENU_ITEM

WindowMenuItem* MenuItemAccessors::WindowMenu() const
{
    // qobject_cast gives nullptr when the entry is missing or its action is not a WindowMenuItem.
    return qobject_cast<WindowMenuItem*>(item("WindowMenu"));
}
