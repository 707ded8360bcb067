#pragma once

#include <QString>

class QPrinter;

// The page setup of a printer in the program's text form (printing/pagesetup.h),
// as the application keeps it in app.tulostinasetukset for the rest of a run.
namespace pagesetup {

// The paper, orientation, margins and printer name of `printer` as text.
QString textOf(const QPrinter& printer);

// Puts the setup a text holds into `printer`. A text that holds no setup
// leaves the printer as it is; a printer name that is not among the
// system's printers now leaves the printer chosen as it is.
void restore(QPrinter& printer, const QString& text);

// Puts only the paper, orientation and margins of a setup text into
// `printer`, whatever printer or file it prints to. A text that holds no
// setup leaves the printer as it is.
void restoreLayout(QPrinter& printer, const QString& text);

// The page setup dialog of the run for `printer`. It opens on the setup kept
// for the run (App().tulostinasetukset) when there is one. Confirmed, its
// setup is kept for the rest of the run, unless the user changed nothing
// there: then the kept setup stays, and `printer` holds it, whatever paper
// the dialog showed. Returns whether the dialog was confirmed.
bool choose(QPrinter& printer);

} // namespace pagesetup
