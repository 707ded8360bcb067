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

} // namespace pagesetup
