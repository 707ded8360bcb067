#pragma once

#include "mainwindow/ui/controls.h"

#include <QMainWindow>
#include <QPointer>

struct CustomSheetSize;

// The main window. Several may be open at once; each owns its controls.
class Window1 : public QMainWindow {
    Q_OBJECT
public:
    Window1();
    ~Window1() override;

    // The class's implicit instance: the first main window, made (and shown)
    // when none is open.
    static Window1* implicitInstance();

    // The hidden five-column list that mirrors the application's custom
    // sheet sizes: 0 name, 1 width mm, 2 height mm, 3 width in, 4 height in.
    ListBox* arkkimittataulu() const { return m_arkkimittataulu; }
    // Appends one custom size as a row of that list.
    void addCustomSizeRow(const CustomSheetSize& size);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ListBox* m_arkkimittataulu = nullptr;
    static QPointer<Window1> s_implicit;
};
