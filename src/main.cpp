#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char** argv)
{
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    app application(argc, argv);
    // The main window's controls have fixed places and sizes; Qt's own style
    // draws them the same on every desktop, so every caption fits its control.
    QApplication::setStyle(QStringLiteral("Fusion"));

    // Texts in the user's language where the program carries a translation.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("plexiva"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        application.installTranslator(&translator);

    // The menu bar's texts are read once, in the language now in force; the
    // application's own menu commands work from any window and with none.
    MenuBar1::instance();
    application._ApplicationAddMenuHandlers();

    // The settings are read before the first main window opens, so it opens
    // where the user left it and shows what was chosen last.
    application.Event_Open();
    Window1::implicitInstance();
    return application.exec();
}
