// Menu shortcuts with real keys: Ctrl+A in the size browser's table selects
// every row, whether the Select All item was last brought up to date with
// the table focused (the item takes the key) or not (the table does).

#include "desktopsupport.h"

#include "mainwindow/ui/window1.h"
#include "shell/ui/app.h"
#include "shell/ui/menubar1.h"
#include "shell/ui/menucommands.h"
#include "sizebrowser/ui/arkkikokoikkuna.h"
#include "sizebrowser/ui/browsercontrols.h"

#include <QMenu>
#include <gtest/gtest.h>

namespace {

using namespace x11test;

class MenuKeys : public DesktopTest {};

TEST_F(MenuKeys, CtrlASelectsEveryRowOfTheBrowsersTable)
{
    auto* host = new Window1;
    host->show();
    ASSERT_TRUE(waitUntilFramed(host));
    menucommands::dispatch(QStringLiteral("EditNaytaArkkikoot"), host);
    auto* browser = qobject_cast<arkkikokoikkuna*>(App().windows().last());
    ASSERT_NE(browser, nullptr);
    ASSERT_TRUE(waitUntilFramed(browser));
    ASSERT_TRUE(waitUntilActive(browser));

    click(browser->Siirtopainike(1)); // the table view
    SizeTable* table = browser->ListBox1();
    ASSERT_TRUE(waitUntil([table] { return table->isVisible() && table->rowCount() > 1; }));
    auto everyRowSelected = [table] { return table->selectedRowNumbers().size() == table->rowCount(); };

    for (const bool refreshed : {false, true}) {
        SCOPED_TRACE(refreshed ? "item brought up to date with the table focused" : "item as the window showed");
        // A row of its own each time, so that the second click is no double click.
        const int row = refreshed ? 3 : 1;
        click(table->viewport(), table->visualRect(table->model()->index(row, 0)).center());
        ASSERT_TRUE(waitUntil([table, row] { return table->hasFocus() && table->selectedRowNumbers() == QList<int>{row}; }));
        if (refreshed) {
            Q_EMIT findMenuItem(browser, QStringLiteral("kMenuMuokkausMenu"))->menu<QMenu*>()->aboutToShow();
            ASSERT_TRUE(findMenuItem(browser, QStringLiteral("EditSelectAll"))->isEnabled());
        }
        pressKey(QStringLiteral("ctrl+a"));
        EXPECT_TRUE(waitUntil(everyRowSelected, 5000)) << table->selectedRowNumbers().size() << " of "
                                                       << table->rowCount();
    }
}

} // namespace
