#pragma once

#include "shell/ui/pictures.h"

#include <QString>
#include <functional>

class QPrinter;
class Window1;

// The printers of the five imposition models: each prints the models of
// every sheet of the job set on its model's page of `window`. File > Print
// calls the one of the model page shown, with `flag` true (no printer reads
// it).
//
// A print: a starting page still being typed on the model page is applied
// first (as when its field is left), so the print shows what the screen then
// shows; the page setup dialog while the run has no confirmed page setup
// (App().tulostinasetukset), else that setup; the print dialog, whose cancel
// ends the print with nothing printed and nothing said, and after which the
// kept paper holds unless another was chosen in the dialog; then the pages
// laid out by printing/printlayout.h, drawn in points from the paper's
// corner, scaled down as a whole when wider than the paper's printable
// width. A printer or file that cannot be printed to is reported in a
// message that names it, and the cause where it is known.
namespace tulostusmoduli {

void nelisivuinenTulostimelle(bool flag, Window1* window);       // 4 pages
void kasisivuinenTulostimelle(bool flag, Window1* window);       // 8 pages
void kasiLiuskaTulostimelle(bool flag, Window1* window);         // 8 pages strip
void kakstoistasivuinenTulostimelle(bool flag, Window1* window); // 12 pages
void PkuustoistaTulostimelle(bool flag, Window1* window);        // 16 pages

// Draws the printout of model page `tab` of `window` on `printer`, as it is
// set up, without dialogs: what the printers do once both dialogs are
// confirmed. A print to a file is made in memory (printing/ui/printfile.h)
// and replaces the file only whole (shell/wholefile.h): a link is followed,
// and anything but a regular file is left as it is. Returns false when the
// printer could not be printed to (begin, a new page or the end failed) or
// the file could not be written, then with `why` the cause where it is
// known; nothing is reported here.
bool printModel(QPrinter& printer, Window1& window, int tab, QString* why = nullptr);

// The diagram picture a printout draws under that name (the picture the
// main windows show); none for a name of no picture.
Picture pictureNamed(const QString& name);

// The name of a model page's print job, in the print queue and as the PDF
// file's default name: "Plexiva - 16 pages".
QString jobName(int tab);

// For tests: called with the printer's name ("kakstoistasivuinenTulostimelle"),
// its flag and its window each time a printer starts. None by default.
using PrintObserver = std::function<void(const char* printer, bool flag, Window1* window)>;
void setPrintObserver(PrintObserver observer);

} // namespace tulostusmoduli
