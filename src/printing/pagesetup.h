#pragma once

#include <QString>
#include <optional>

// The page setup of a run (paper, orientation, margins and the printer) as
// one text, the form in which the application keeps it between a page setup
// and the next print. The text is the program's own:
//
//     PlexivaPageSetup/1;printer=Office%20Laser;paper=A4;size=210,297;sizeunit=mm;
//     orientation=portrait;margins=10,12.5,10,12.5;marginunit=mm
//
// (one line) fields joined by ";", each "name=value", values percent-encoded
// so that a printer name may hold any character.
namespace pagesetup {

// The units a paper size or the margins are given in.
enum class Unit { Millimeter, Point, Inch, Pica, Didot, Cicero };

struct PageSetup {
    QString printerName{};               // empty: the default printer
    QString paperKey{};                  // the paper's standard name ("A4"); empty for a paper of its own size
    double paperWidth = 0;               // the paper in portrait, in paperUnit
    double paperHeight = 0;
    Unit paperUnit = Unit::Millimeter;
    bool landscape = false;
    double marginLeft = 0;               // in marginUnit
    double marginTop = 0;
    double marginRight = 0;
    double marginBottom = 0;
    Unit marginUnit = Unit::Millimeter;

    bool operator==(const PageSetup&) const = default;
};

QString toText(const PageSetup& setup);

// The setup a text holds, or nothing when the text is not a page setup of
// this form: another heading, a missing or unreadable field, a paper that is
// not larger than 0, a margin below 0 or a number that is not finite.
// Fields of other names are passed over.
std::optional<PageSetup> fromText(const QString& text);

} // namespace pagesetup
