#pragma once

#include "shell/ui/app.h"
#include "uitestsupport.h"

#include <QList>
#include <QWidget>
#include <gtest/gtest.h>

namespace uitest {

// A fresh run with the application's menu commands registered and a
// recording desktop, for the tests of the custom sizes editor and the
// preferences window.
class DialogTest : public FreshRunTest {
protected:
    void SetUp() override
    {
        FreshRunTest::SetUp();
        App()._ApplicationAddMenuHandlers();
    }

    static void activate(QWidget* w)
    {
        w->activateWindow();
        settle();
        ASSERT_TRUE(w->isActiveWindow());
    }

    // The open windows of one class, in the order they were opened.
    template <class W>
    static QList<W*> openWindows()
    {
        QList<W*> found;
        for (QWidget* w : App().windows()) {
            if (auto* typed = qobject_cast<W*>(w); typed && typed->isVisible())
                found.append(typed);
        }
        return found;
    }

    // The widgets of `among` in the order the Tab key reaches them, from
    // the first of them on.
    static QList<QWidget*> tabOrder(const QList<QWidget*>& among)
    {
        QList<QWidget*> order;
        QWidget* w = among.value(0);
        while (w && !order.contains(w)) {
            if (among.contains(w))
                order.append(w);
            w = w->nextInFocusChain();
        }
        return order;
    }

    RecordingDesktop desktop;
};

} // namespace uitest
