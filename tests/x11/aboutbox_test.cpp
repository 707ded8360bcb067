// The About box on a desktop with a window manager, whose frame draws the
// box's title: the box is wide enough for the title and for its own text.

#include "desktopsupport.h"

#include "mainwindow/ui/window1.h"
#include "shell/ui/desktop.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

class AboutBox : public DesktopTest {};

// The title bar of on-desktop.sh's window manager (openbox with its stock
// settings) writes the title in Sans Bold 8 pt beside the window's icon and
// its minimise, maximise and close buttons: four squares of about the title
// bar's height, with a fifth for their spacing and the title's padding.
TEST_F(AboutBox, IsWideEnoughForItsTitleAndItsText)
{
    auto* main = new Window1;
    ASSERT_TRUE(showOnDesktop(main));
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        QMessageBox* box = nullptr;
        EXPECT_TRUE(waitUntil([&box] {
            return (box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr;
        }));
        if (!box)
            return;
        seen = true;
        EXPECT_TRUE(waitUntilFramed(box));
        EXPECT_EQ(box->windowTitle(), QApplication::applicationName());

        QFont titleFont(QStringLiteral("Sans"));
        titleFont.setPointSize(8);
        titleFont.setBold(true);
        const int titleBar = box->windowHandle()->frameMargins().top();
        const int titleNeeds = QFontMetrics(titleFont).horizontalAdvance(box->windowTitle()) + 5 * titleBar;
        EXPECT_GE(box->frameGeometry().width(), titleNeeds) << "title bar " << titleBar << " pixels high";

        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        EXPECT_NE(label, nullptr);
        if (label) {
            QTextDocument text;
            text.setDefaultFont(label->font());
            text.setDocumentMargin(0);
            text.setHtml(label->text());
            EXPECT_TRUE(text.toPlainText().contains(QApplication::applicationVersion()));
            EXPECT_LE(text.idealWidth(), label->contentsRect().width());
            EXPECT_LE(text.size().height(), label->contentsRect().height());
        }
        box->accept();
    });
    Desktop().about(main);
    EXPECT_TRUE(seen);
}

} // namespace
