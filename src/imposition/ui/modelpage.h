#pragma once

#include "imposition/imposition.h"

#include <QList>

class Window1;
class PopupMenu;
class RadioButton;
class CheckBox;
class Label;
class TextField;

// The controls of one model page of a main window (tab = the page's model
// index, 0 = 4 pages ... 4 = 16 pages) and the job they set up. The window's
// numbering handlers and the printers read a page through these, so what is
// printed is numbered from the same values as what the screen shows.
//
// Every function takes a tab 0 .. 4; for another tab the controls are
// nullptr and the lists empty.
namespace modelpage {

PopupMenu* pageCountPopup(const Window1& window, int tab);
PopupMenu* sheetPopup(const Window1& window, int tab);
RadioButton* perfectBoundRadio(const Window1& window, int tab);
RadioButton* saddleStitchedRadio(const Window1& window, int tab);
TextField* startPageField(const Window1& window, int tab);

// The page labels of the diagram: label K at index K - 1.
QList<Label*> pageLabels(const Window1& window, int tab);

// The extra half sheet: its check box, place radio member 0 or 1 and page
// labels (label K at index K - 1). Only the 8-page (tab 1) and 16-page
// (tab 4) models have one; the others give nullptr and an empty list.
CheckBox* halfSheetCheckBox(const Window1& window, int tab);
RadioButton* halfSheetPlaceRadio(const Window1& window, int tab, int member);
QList<Label*> halfSheetLabels(const Window1& window, int tab);

// What the page is set to, read from its controls as they are: the binding
// radio, the page-count row, the starting page field's text (read
// leniently), the half sheet's check box and place, the folding mode.
imposition::Job job(const Window1& window, int tab);

// The selected row of the page's sheet pop-up (-1 when none).
int sheetRow(const Window1& window, int tab);

} // namespace modelpage
