#include "mainwindow/ui/window1.h"

#include "shell/kieliversiot.h"
#include "shell/ui/app.h"

#include <QCloseEvent>

QPointer<Window1> Window1::s_implicit;

Window1::Window1()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(kieliversiot::kIkkunaPlexiva());
    m_arkkimittataulu = new ListBox(5, this);
    m_arkkimittataulu->setVisible(false);
    // A new main window starts with the sizes the application holds.
    for (const CustomSheetSize& s : App().customSizes().rows())
        addCustomSizeRow(s);
    App().registerWindow(this);
}

Window1::~Window1()
{
    App().unregisterWindow(this);
}

void Window1::addCustomSizeRow(const CustomSheetSize& size)
{
    m_arkkimittataulu->addRow(size.name);
    const int row = m_arkkimittataulu->rowCount() - 1;
    m_arkkimittataulu->setCell(row, 1, size.widthMm);
    m_arkkimittataulu->setCell(row, 2, size.heightMm);
    m_arkkimittataulu->setCell(row, 3, size.widthIn);
    m_arkkimittataulu->setCell(row, 4, size.heightIn);
}

Window1* Window1::implicitInstance()
{
    if (!s_implicit) {
        s_implicit = new Window1;
        s_implicit->show();
    }
    return s_implicit.data();
}

void Window1::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted()) {
        App().unregisterWindow(this);
        if (s_implicit == this)
            s_implicit = nullptr;
    }
}
