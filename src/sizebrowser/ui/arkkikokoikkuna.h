#pragma once

#include "shell/ui/menuitemaccessors.h"

#include <QMainWindow>
#include <QPointer>
#include <cstdint>

class PagePanel;
class PopupMenu;
class Window1;

// The sheet-size browser. A main window opens any number of them, each for
// itself as its host; closing the host closes them.
//
// So far it is the frame that the main window's command opens: its title,
// its menu bar, its host and File > Close. The drawing of the series, the
// size table, Edit > Copy and the remembered position come with the browser
// itself.
class arkkikokoikkuna : public QMainWindow, public MenuItemAccessors {
    Q_OBJECT
public:
    arkkikokoikkuna();
    ~arkkikokoikkuna() override;

    // The main window this browser belongs to; set by the opener before the
    // browser is shown.
    QPointer<Window1> IsantaIkkuna;

    // Brings the display in line with the host's current series and size.
    // Every main window calls it on every open browser after a size change.
    virtual void paivitaNykyinenArkki();

    // The two-page panel: page 0 the sheet view, page 1 the size table.
    PagePanel* PagePanel1() const;
    // The series shown (row 9: the custom sizes).
    PopupMenu* puJarjestelma() const;
    // Refills the size table with the sizes of a series.
    void taytaTaulukko(std::int64_t series);

    // Registers the window's menu command: File > Close.
    void AddMenuHandlers();
    // Closes this browser; returns false.
    bool _FileClose_Action();

protected:
    void closeEvent(QCloseEvent* event) override;
};
