#pragma once

#include <QString>

class QMainWindow;
class QWidget;

// Makes `window` one of the program's windows: titled `title`, with its own
// menu bar (installMenuBar), deleted once closed, and listed in App()'s
// window list. Each window class calls it in its constructor, then registers
// its menu commands.
void setUpAppWindow(QMainWindow* window, const QString& title);

// Brings `window` forward for the user to work in, as the command that
// opened it does when it is chosen again: shown, back from the minimised
// state (a maximised window stays maximised), raised and active.
void bringForward(QWidget* window);
