// The custom sizes editor and the preferences window on a desktop with a
// window manager: the close box commits the editor, the command of a
// minimised window brings it back normal, raised and active, and Window >
// Zoom fills the screen with the editor, the one window whose size the user
// can change. What counts is what the X server and the window manager say,
// not what Qt believes.

#include "desktopsupport.h"

#include "dialogs/ui/window3.h"
#include "dialogs/ui/window4.h"
#include "mainwindow/ui/window1.h"
#include "shell/customsizes.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include "qstringprinter.h"

namespace {

using namespace x11test;

QString xprop(const QStringList& arguments)
{
    return runTool(QStringLiteral("xprop"), arguments);
}

QString windowId(const QWidget* w)
{
    return QString::number(w->winId());
}

// The windows named in a root window property that lists windows, in its
// order.
QList<WId> rootWindowList(const char* property)
{
    const QString out = xprop({QStringLiteral("-root"), QString::fromLatin1(property)});
    QList<WId> ids;
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0)
        return ids;
    for (const QString& id : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts))
        ids << WId(id.trimmed().toULongLong(nullptr, 16));
    return ids;
}

// Whether the window manager has the window minimised (iconic).
bool iconic(const QWidget* w)
{
    return xprop({QStringLiteral("-id"), windowId(w), QStringLiteral("WM_STATE")}).contains(QLatin1String("Iconic"));
}

// Whether the window is shown normal, above every other window and active,
// as the X server and the window manager have it.
bool inFrontAndActive(const QWidget* w)
{
    const QList<WId> stacking = rootWindowList("_NET_CLIENT_LIST_STACKING");
    return !iconic(w) && rootWindowList("_NET_ACTIVE_WINDOW") == QList<WId>{w->winId()} && !stacking.isEmpty()
        && stacking.last() == w->winId();
}

// Whether the window manager has the window maximised, both ways.
bool maximised(const QWidget* w)
{
    const QString state = xprop({QStringLiteral("-id"), windowId(w), QStringLiteral("_NET_WM_STATE")});
    return state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_VERT"))
        && state.contains(QLatin1String("_NET_WM_STATE_MAXIMIZED_HORZ"));
}

// The window's Window > Zoom, brought up to date as opening the menu does.
QAction* zoomItem(const QWidget* w)
{
    Q_EMIT findMenuItem(w, QStringLiteral("WindowMenu"))->menu<QMenu*>()->aboutToShow();
    return findMenuItem(w, QStringLiteral("WindowMenuZoomaa"), 0);
}

class Dialogs : public DesktopTest {
protected:
    // A main window, framed and active.
    static Window1* openMainWindow()
    {
        auto* w = new Window1;
        EXPECT_TRUE(showOnDesktop(w));
        return w;
    }

    // The host's Edit > Custom Sheet Sizes: the editor, framed and active.
    static Window3* openEditor(Window1* host)
    {
        host->sivukoot()->trigger();
        Window3* editor = nullptr;
        EXPECT_TRUE(waitUntil([&editor] { return (editor = shownWindow<Window3>()) != nullptr; }));
        EXPECT_TRUE(editor && waitUntilFramed(editor) && waitUntilActive(editor));
        return editor;
    }
};

// The window manager's close box of the editor commits its list as its
// Close button does.
TEST_F(Dialogs, TheEditorsCloseBoxCommitsItsList)
{
    Window1* host = openMainWindow();
    Window3* editor = openEditor(host);
    ASSERT_NE(editor, nullptr);
    editor->nimi()->setText(QStringLiteral("Boxed"));
    editor->leveys()->setText(QStringLiteral("300"));
    editor->korkeus()->setText(QStringLiteral("400"));
    editor->PushButton1()->click();
    ASSERT_EQ(editor->ListBox1()->rowCount(), 1);

    // The close box is the last button at the right end of the title bar.
    const QMargins frame = editor->windowHandle()->frameMargins();
    const QRect outer = editor->frameGeometry();
    const QPoint closeBox(outer.right() - frame.right() - frame.top() / 2, outer.top() + frame.top() / 2);
    click(editor, editor->mapFromGlobal(closeBox));

    EXPECT_TRUE(waitUntil([] { return shownWindow<Window3>() == nullptr; })) << "the close box did not close it";
    ASSERT_EQ(App().customSizes().rows().size(), 1);
    EXPECT_EQ(App().customSizes().rows()[0].name, "Boxed");
    EXPECT_EQ(host->arkkimittataulu()->cell(0, 0), "Boxed");
}

// The command of the custom sizes editor or of the preferences window,
// chosen while its window is minimised, shows that window normal, above
// the others and active.
TEST_F(Dialogs, TheCommandOfAMinimisedWindowBringsItBack)
{
    struct Case {
        const char* label;
        std::function<void(Window1*)> command;
        std::function<QWidget*()> window;
    };
    const Case cases[] = {
        {"Edit > Custom Sheet Sizes", [](Window1* w) { w->sivukoot()->trigger(); },
            [] { return static_cast<QWidget*>(shownWindow<Window3>()); }},
        {"Edit > Preferences... (Ctrl+,)", [](Window1*) { pressKey(QStringLiteral("ctrl+comma")); },
            [] { return static_cast<QWidget*>(shownWindow<Window4>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        uitest::closeAllWindows();
        Window1* main = openMainWindow();
        c.command(main);
        QWidget* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = c.window()) != nullptr; }));
        ASSERT_TRUE(waitUntilFramed(dialog));
        ASSERT_TRUE(waitUntilActive(dialog));

        runTool(QStringLiteral("xdotool"), {QStringLiteral("windowminimize"), QStringLiteral("--sync"), windowId(dialog)});
        ASSERT_TRUE(waitUntil([dialog] { return iconic(dialog) && dialog->isMinimized(); }));
        main->activateWindow();
        ASSERT_TRUE(waitUntilActive(main));

        c.command(main);
        EXPECT_TRUE(waitUntil([dialog] { return inFrontAndActive(dialog); }))
            << "iconic " << iconic(dialog) << ", active "
            << xprop({QStringLiteral("-root"), QStringLiteral("_NET_ACTIVE_WINDOW")}).toStdString() << ", it is "
            << windowId(dialog).toStdString();
        EXPECT_EQ(c.window(), dialog);
        EXPECT_TRUE(waitUntil([dialog] { return !dialog->isMinimized() && dialog->isActiveWindow(); }));
    }
}

// Zoom fills the screen with the custom sizes editor and gives it back its
// size; the main window, the size browser and the preferences window have
// one size, and show Zoom disabled.
TEST_F(Dialogs, ZoomFillsTheScreenWithTheEditorAndIsDisabledInWindowsOfOneSize)
{
    Window1* host = openMainWindow();
    Window3* editor = openEditor(host);
    ASSERT_NE(editor, nullptr);
    const QSize normal = editor->size();
    const QSize screen = editor->screen()->availableGeometry().size();

    QAction* zoom = zoomItem(editor);
    ASSERT_TRUE(zoom->isEnabled());
    zoom->trigger();
    EXPECT_TRUE(waitUntil([editor, screen] {
        return maximised(editor) && editor->width() > screen.width() * 9 / 10
            && editor->height() > screen.height() * 8 / 10;
    })) << editor->width() << "x" << editor->height();
    zoomItem(editor)->trigger();
    EXPECT_TRUE(waitUntil([editor, normal] { return !maximised(editor) && editor->size() == normal; }))
        << editor->width() << "x" << editor->height();

    menucommands::dispatch(QStringLiteral("EditNaytaArkkikoot"), host);
    arkkikokoikkuna* browser = nullptr;
    ASSERT_TRUE(waitUntil([&browser] { return (browser = shownWindow<arkkikokoikkuna>()) != nullptr; }));
    menucommands::dispatch(QStringLiteral("pref"), host);
    Window4* preferences = nullptr;
    ASSERT_TRUE(waitUntil([&preferences] { return (preferences = shownWindow<Window4>()) != nullptr; }));
    for (QWidget* fixed : std::initializer_list<QWidget*>{host, browser, preferences}) {
        SCOPED_TRACE(fixed->metaObject()->className());
        ASSERT_TRUE(waitUntilFramed(fixed));
        EXPECT_FALSE(zoomItem(fixed)->isEnabled());
    }
}

} // namespace
