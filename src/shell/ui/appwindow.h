#pragma once

#include <QString>

class QMainWindow;

// Makes `window` one of the program's windows: titled `title`, with its own
// menu bar (installMenuBar), deleted once closed, and listed in App()'s
// window list. Each window class calls it in its constructor, then registers
// its menu commands.
void setUpAppWindow(QMainWindow* window, const QString& title);
