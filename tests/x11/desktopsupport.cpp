/*
 * Drives the application through the real X server. Input goes out as xdotool runs, and window
 * facts come back from xcb requests on Qt's own connection or from xwininfo. Every wait turns Qt's
 * event loop through QTest::qWaitFor until a condition holds or time runs out. waitUntilFramed and
 * waitUntilActive match Qt's view against the server's, so a window shown with showOnDesktop can
 * take clicks and keys. runTool fails the running test on any tool failure but still returns the
 * output it read.
 */
#include "desktopsupport.h"

#include "dialogs/ui/window4.h"
#include "shell/ui/app.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <memory>
#include <xcb/xcb.h>

namespace x11test {

namespace {

// A pointer move that waits until the pointer is there. xdotool's --sync
// waits for a move, and none comes when the pointer stands there already,
// so it first steps one pixel aside.
QStringList moveTo(QPoint p)
{
    // For (10,20) the pointer goes to (11,21) first, then back to (10,20) with --sync.
    return {QStringLiteral("mousemove"), QString::number(p.x() + 1), QString::number(p.y() + 1),
        QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(p.x()), QString::number(p.y())};
}

// Qt's own connection to the X server: its requests are answered after
// everything Qt has asked of the server before.
xcb_connection_t* server()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    // Null off the xcb platform; the server queries below then answer false.
    return x11 ? x11->connection() : nullptr;
}

// A reply of the X server, freed with the C library as xcb allocates it.
template <class Reply>
using ServerReply = std::unique_ptr<Reply, decltype(&std::free)>;

template <class Reply>
ServerReply<Reply> serverReply(Reply* reply)
{
    // A null reply, as from a failed request, gives an empty pointer, which callers test before
    // use.
    return ServerReply<Reply>(reply, &std::free);
}

} // namespace

bool waitUntil(const std::function<bool()>& done, int ms)
{
    // Events are processed between checks, so window-manager replies and timers move on while
    // waiting.
    return QTest::qWaitFor(done, ms);
}

bool waitUntilFramed(QWidget* window)
{
    // Exposure and the loop below each get up to kReady, so the whole wait can last twice that.
    if (!QTest::qWaitForWindowExposed(window, kReady))
        return false;
    return waitUntil([window] {
        const QWindow* handle = window->windowHandle();
        // The top margin is known only once the window manager has framed the window; the last
        // test catches Qt's geometry lagging behind a move. Each check runs xwininfo.
        return handle && handle->frameMargins().top() > 0 && shownByServer(window)
            && window->geometry().topLeft() == serverContentTopLeft(window);
    });
}

bool hasServerFocus(const QWidget* window)
{
    xcb_connection_t* c = server();
    if (!c)
        return false;
    // The focus must be on this very window id.
    const auto focus = serverReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return focus && focus->focus == xcb_window_t(window->winId());
}

bool shownByServer(const QWidget* window)
{
    xcb_connection_t* c = server();
    if (!c)
        return false;
    const xcb_window_t id = xcb_window_t(window->winId());
    const auto attributes = serverReply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    // Viewable needs the window and all its parents mapped; unmapped or unviewable gives false.
    return attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
}

bool waitUntilActive(QWidget* window, int ms)
{
    return waitUntil([window] { return window->isActiveWindow() && hasServerFocus(window); }, ms);
}

std::string focusName()
{
    const QWidget* f = QApplication::focusWidget();
    return f ? f->objectName().toStdString() + " in " + f->window()->windowTitle().toStdString() : "nothing";
}

bool showOnDesktop(QWidget* window)
{
    window->show();
    // Activation is not waited for when framing fails.
    return waitUntilFramed(window) && waitUntilActive(window);
}

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess tool;
    tool.start(program, arguments);
    const bool finished = tool.waitForFinished(10000);
    const QString out = QString::fromLocal8Bit(tool.readAllStandardOutput());
    // ADD_FAILURE does not stop the test, so the caller goes on with whatever output came.
    if (!finished || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " " << arguments.join(QLatin1Char(' ')).toStdString()
                      << " failed: " << tool.readAllStandardError().toStdString();
    }
    return out;
}

QPoint serverContentTopLeft(const QWidget* window)
{
    const QString info = runTool(QStringLiteral("xwininfo"),
        {QStringLiteral("-id"), QString::number(window->winId())});
    auto field = [&info](const char* name) {
        const QRegularExpression re(QStringLiteral("Absolute upper-left %1:\\s*(-?\\d+)").arg(QLatin1String(name)));
        // A missing field captures nothing and reads as 0; "Absolute upper-left X:  -5" gives -5.
        return re.match(info).captured(1).toInt();
    };
    return QPoint(field("X"), field("Y"));
}

void click(const QWidget* widget, QPoint local)
{
    // (-1,-1) is the default's marker, so that exact local point cannot be clicked.
    if (local == QPoint(-1, -1))
        local = widget->rect().center();
    runTool(QStringLiteral("xdotool"), moveTo(widget->mapToGlobal(local)) + QStringList{QStringLiteral("click"), QStringLiteral("1")});
}

bool chooseWithMouse(QComboBox* box, int row)
{
    click(box);
    QAbstractItemView* list = box->view();
    // A click before the server shows the list would land on the window
    // under it.
    if (!waitUntil([list] { return list->isVisible() && shownByServer(list->window()); }))
        return false;
    // visualRect is in viewport coordinates, hence the viewport as the widget.
    click(list->viewport(), list->visualRect(list->model()->index(row, 0)).center());
    return waitUntil([box, list, row] { return !list->isVisible() && box->currentIndex() == row; });
}

bool drag(QPoint from, QPoint to, const std::function<bool()>& arrived)
{
    QStringList steps = moveTo(from) + QStringList{QStringLiteral("mousedown"), QStringLiteral("1")};
    constexpr int kSteps = 8;
    for (int k = 1; k <= kSteps; ++k)
        steps += QStringList{QStringLiteral("sleep"), QStringLiteral("0.05")} + moveTo(from + (to - from) * k / kSteps);
    runTool(QStringLiteral("xdotool"), steps);
    const bool done = waitUntil(arrived);
    // The button is let go whether or not `arrived` held, so a failed drag leaves no button down.
    runTool(QStringLiteral("xdotool"), {QStringLiteral("mouseup"), QStringLiteral("1")});
    return done;
}

void pressKey(const QString& key)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("key"), key});
}

Window4* openPreferencesByKey()
{
    pressKey(QStringLiteral("ctrl+comma"));
    Window4* preferences = nullptr;
    // The assignment in the check keeps the window found, for the activation wait below.
    EXPECT_TRUE(waitUntil([&preferences] { return (preferences = shownWindow<Window4>()) != nullptr; }));
    EXPECT_TRUE(preferences && waitUntilActive(preferences));
    return preferences;
}

void DesktopTest::SetUp()
{
    FreshRunTest::SetUp();
    App()._ApplicationAddMenuHandlers();
}

} // namespace x11test
