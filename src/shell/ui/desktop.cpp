#include "shell/ui/desktop.h"

#include <QApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScreen>

Desktop::~Desktop() = default;

void Desktop::message(QWidget* parent, const QString& text)
{
    QMessageBox::information(parent, QApplication::applicationName(), text);
}

bool Desktop::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

void Desktop::about(QWidget* parent)
{
    QMessageBox::about(parent, QApplication::applicationName(),
        QStringLiteral("<b>%1</b><p>Version %2</p>")
            .arg(QApplication::applicationName(), QApplication::applicationVersion()));
}

bool Desktop::pageSetup(QPrinter& printer)
{
    QPageSetupDialog dialog(&printer, nullptr);
    return dialog.exec() == QDialog::Accepted;
}

bool Desktop::printDialog(QPrinter& printer)
{
    QPrintDialog dialog(&printer, nullptr);
    // Every sheet is printed: a range of pages is not offered.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    return dialog.exec() == QDialog::Accepted;
}

QList<QRect> Desktop::screens() const
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas.append(screen->geometry());
    return areas;
}

namespace {
Desktop* g_standIn = nullptr;
}

Desktop& desktop()
{
    static Desktop real;
    return g_standIn ? *g_standIn : real;
}

void setDesktop(Desktop* standIn)
{
    g_standIn = standIn;
}
