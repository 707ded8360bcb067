#pragma once

#include <functional>

class Window1;

// The printers of the five imposition models: each prints the models of
// every sheet of the job set on its model's page of `window`. File > Print
// calls the one of the model page shown, with `flag` true (no printer reads
// it).
//
// So far each printer only reports that it was asked to print (see
// setPrintObserver); the page setup, the print dialog and the drawing of the
// sheets come with printing.
namespace tulostusmoduli {

void nelisivuinenTulostimelle(bool flag, Window1* window);       // 4 pages
void kasisivuinenTulostimelle(bool flag, Window1* window);       // 8 pages
void kasiLiuskaTulostimelle(bool flag, Window1* window);         // 8 pages strip
void kakstoistasivuinenTulostimelle(bool flag, Window1* window); // 12 pages
void PkuustoistaTulostimelle(bool flag, Window1* window);        // 16 pages

// For tests: called with the printer's name ("kakstoistasivuinenTulostimelle"),
// its flag and its window each time a printer starts. None by default.
using PrintObserver = std::function<void(const char* printer, bool flag, Window1* window)>;
void setPrintObserver(PrintObserver observer);

} // namespace tulostusmoduli
