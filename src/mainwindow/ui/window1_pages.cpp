// Switching the model page: the "Sheet composition" pop-up chooses the page
// of PagePanel1, and a change of page recomputes the page sizes of the model
// now shown. Row i of the pop-up is page i; nothing else sets either, so the
// two stay equal.

#include "mainwindow/ui/window1.h"

void Window1::PagePanel1_Open()
{
}

void Window1::PagePanel1_Change()
{
    paivitakoot(PagePanel1()->value());
}

void Window1::sivurakennepopup_GotFocus()
{
}

// A field being edited on the page that goes out of sight gives the keyboard
// focus to the window itself (its LostFocus runs), so that no control of the
// page shown next takes it and Up and Down keep stepping the sheets.
void Window1::sivurakennepopup_Change()
{
    const QWidget* shown = PagePanel1()->currentWidget();
    if (shown && shown->isAncestorOf(focusWidget()))
        setFocus(Qt::OtherFocusReason);
    PagePanel1()->setValue(sivurakennepopup()->listIndex());
}
