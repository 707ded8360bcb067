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

void Window1::sivurakennepopup_Change()
{
    PagePanel1()->setValue(sivurakennepopup()->listIndex());
}
