#pragma once

#include "shell/customsizes.h"

#include <QChar>
#include <QList>
#include <QString>
#include <cstdint>
#include <optional>

// The arithmetic and checks of the custom sheet sizes editor: the row that
// Add makes of the three fields, the store record that a listed row becomes
// when the editor commits, and the characters a size name may not hold.
namespace customsizeedit {

// One row of the editor's list: the name and the two numbers as text, in
// the unit in force, exactly as typed or as the store holds them.
struct ListRow {
    QString name;
    QString width;
    QString height;

    bool operator==(const ListRow&) const = default;
};

// The row Add makes of the field texts. The numbers are taken as typed, but
// for a decimal comma, which is written "." ("27,5" gives "27.5"). An empty
// name becomes width "x" height. The smaller number (empty text reads 0) goes
// first; with equal numbers the height field's text comes first.
ListRow addedRow(const QString& name, const QString& width, const QString& height);

// The store record of a listed row whose numbers are in inches (`inches`) or
// millimetres: the unit in force keeps the texts as listed, the other unit's
// texts are computed (25.4 millimetres to the inch) and written in the plain
// form of geometry::plainText, as the unit switch writes lengths: 8.5 in
// gives "215.9" mm, and a size listed in either unit and committed in the
// other comes back as it was ("210" mm through "8.267716535" in).
CustomSheetSize committedSize(const ListRow& row, bool inches);

// A store record as the editor lists it in the unit in force.
ListRow listedRow(const CustomSheetSize& size, bool inches);

// The text of the width or height field once the unit has switched to
// inches (`inches`) or millimetres: the length converted as the unit switch
// converts a main window's length fields (geometry::convertedText), so that
// Add stores the size the field shows. A field left empty stays empty.
QString fieldInUnit(const QString& text, bool inches);

// Where the sizes of the store stand after a commit. `origins` holds, for
// each row of the committed list, the store row it was listed from (-1 for a
// row added in the editor); the result holds, for each of the `storeRows`
// rows of the store before the commit, its row after it, or -1 when the
// editor removed it.
QList<int> rowsAfterCommit(const QList<int>& origins, int storeRows);

// The row of the custom series that, after a commit that moved the store's
// rows as `rowsAfter` tells, names the very size that `row` named before:
// -1 when that size was removed. A row the store did not hold (-1, none
// chosen, among them) stays as it is.
std::int64_t rowAfterCommit(const QList<int>& rowsAfter, std::int64_t row);

// The first character of `name` that the stored text of the sizes or the
// size menus cannot carry ("&" and "§" separate the stored fields and
// records, "," the entries of the size menu, tabs and line ends the lines of
// the preference file); none when the name can be stored.
std::optional<QChar> refusedCharacter(const QString& name);

// The message that tells the user why a name holding `character` is not
// added.
QString refusedCharacterMessage(QChar character);

} // namespace customsizeedit
