#include "dialogs/customsizeedit.h"
#include "shell/customsizes.h"
#include "shell/numbers.h"
#include "sizebrowser/sheetseries.h"

#include <gtest/gtest.h>
#include "qstringprinter.h"

using customsizeedit::ListRow;

namespace {

TEST(CustomSizeEdit, AddPutsTheSmallerNumberFirstAndNamesAnUnnamedSize)
{
    struct Case {
        const char* name;
        const char* width;
        const char* height;
        ListRow row;
    };
    const Case cases[] = {
        {"", "700", "500", {"700x500", "500", "700"}},
        {"", "500", "700", {"500x700", "500", "700"}},
        {"Poster", "700", "500", {"Poster", "500", "700"}},
        // Equal numbers: the height field's text first.
        {"", "500", "500.0", {"500x500.0", "500.0", "500"}},
        {"", "", "", {"x", "", ""}},
        // An empty field reads 0, the smaller number.
        {"", "12", "", {"12x", "", "12"}},
        {"  ", "0.5", "10.25", {"  ", "0.5", "10.25"}},
        // A decimal comma is kept as a point, in the name made of the
        // numbers too (the size menus could not carry a comma).
        {"", "300", "27,5", {"300x27.5", "27.5", "300"}},
        {"Card", "8,5", "5", {"Card", "5", "8.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + "|" + c.width + "|" + c.height);
        EXPECT_EQ(customsizeedit::addedRow(c.name, c.width, c.height), c.row);
    }
}

TEST(CustomSizeEdit, CommitKeepsTheUnitInForceAndComputesTheOther)
{
    struct Case {
        ListRow row;
        bool inches;
        double widthMm, heightMm, widthIn, heightIn;
    };
    const Case cases[] = {
        {{"A4", "210", "297"}, false, 210, 297, 210 / 25.4, 297 / 25.4},
        {{"Letter", "8.5", "11"}, true, 215.9, 279.4, 8.5, 11},
        {{"x", "", ""}, false, 0, 0, 0, 0},
        {{"x", "", ""}, true, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row.name.toStdString() + (c.inches ? " in" : " mm"));
        const CustomSheetSize size = customsizeedit::committedSize(c.row, c.inches);
        EXPECT_EQ(size.name, c.row.name);
        // The unit in force keeps its texts exactly as listed.
        EXPECT_EQ(c.inches ? size.widthIn : size.widthMm, c.row.width);
        EXPECT_EQ(c.inches ? size.heightIn : size.heightMm, c.row.height);
        // The other unit's texts, written in the plain form, read back
        // within its ten significant digits.
        auto near = [](const QString& text, double value) {
            EXPECT_NEAR(numbers::toReal(text), value, 5e-10 * value) << text.toStdString();
        };
        near(size.widthMm, c.widthMm);
        near(size.heightMm, c.heightMm);
        near(size.widthIn, c.widthIn);
        near(size.heightIn, c.heightIn);
        // Listed again in either unit, the record gives its own texts.
        EXPECT_EQ(customsizeedit::listedRow(size, c.inches), c.row);
        EXPECT_EQ(customsizeedit::listedRow(size, !c.inches),
            (ListRow{c.row.name, c.inches ? size.widthMm : size.widthIn, c.inches ? size.heightMm : size.heightIn}));
    }
}

// A size's texts from the editor's commit through the preference file's
// text to the size browser's table and the copied line: the unit computed
// is written in the plain form of the unit switch, with no binary rounding
// noise, and opening and closing the editor in either unit changes nothing.
TEST(CustomSizeEdit, ComputedSizeTextsArePlainFromTheCommitToTheCopiedLine)
{
    struct Case {
        ListRow listed;
        bool inches;
        CustomSheetSize stored;
    };
    const Case cases[] = {
        {{"Letter", "8.5", "11"}, true, {"Letter", "215.9", "279.4", "8.5", "11"}},
        {{"Big", "20", "28"}, true, {"Big", "508", "711.2", "20", "28"}},
        {{"Tiny", "0.1", "0.3"}, true, {"Tiny", "2.54", "7.62", "0.1", "0.3"}},
        {{"A4", "210", "297"}, false, {"A4", "210", "297", "8.267716535", "11.69291339"}},
        {{"Poster", "500", "700"}, false, {"Poster", "500", "700", "19.68503937", "27.55905512"}},
        {{"Proof", "123.4567", "450"}, false, {"Proof", "123.4567", "450", "4.8605", "17.71653543"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listed.name.toStdString() + (c.inches ? " in" : " mm"));
        const CustomSheetSize size = customsizeedit::committedSize(c.listed, c.inches);
        EXPECT_EQ(size, c.stored);

        const QList<CustomSheetSize> read =
            customsizes::fromPreferenceLine("omatmitat\t" + customsizes::toText({size}));
        EXPECT_EQ(read, QList<CustomSheetSize>{size});
        // A record stored without its inches gets the same inch texts.
        const QString millimetresOnly = size.widthMm + '&' + size.heightMm + '&' + size.name;
        EXPECT_EQ(customsizes::fromPreferenceLine("omatmitat\t" + millimetresOnly), QList<CustomSheetSize>{size});

        for (const bool inches : {false, true}) {
            const QList<sizebrowser::TableRow> rows = sizebrowser::tableRows(9, inches, read);
            ASSERT_EQ(rows.size(), 1);
            const QString unit = sizebrowser::unitWord(inches);
            const QString width = inches ? size.widthIn : size.widthMm;
            const QString height = inches ? size.heightIn : size.heightMm;
            EXPECT_EQ(sizebrowser::copiedText("Custom", rows, unit),
                "Custom \u2014 " + size.name + ": " + width + ' ' + unit + "  \u00D7  " + height + ' ' + unit);
        }

        // The editor lists the stored texts in the unit in force and commits
        // them again when it closes: any number of times, in either unit.
        CustomSheetSize again = size;
        for (int close = 0; close < 6; ++close) {
            const bool inches = close % 2 == 1;
            again = customsizeedit::committedSize(customsizeedit::listedRow(again, inches), inches);
        }
        EXPECT_EQ(again, size);
    }
}

// The width or height typed in the editor follows a unit switch as the
// main window's lengths do; a field left empty stays empty.
TEST(CustomSizeEdit, AFieldFollowsAUnitSwitchUnlessItIsEmpty)
{
    struct Case {
        const char* text;
        bool inches; // the unit switched to
        const char* converted;
    };
    const Case cases[] = {
        {"500", true, "19.68503937"},
        {"19.68503937", false, "500"},
        {"27.5590551181", false, "700"},
        {"8,5", false, "215.9"},
        {"0", true, "0"},
        {"", true, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.inches ? " to in" : " to mm"));
        EXPECT_EQ(customsizeedit::fieldInUnit(c.text, c.inches), c.converted);
    }
}

// A name holding a separator of the stored text, of the size menu or of the
// preference file's lines would come back as other or broken sizes.
TEST(CustomSizeEdit, NamesThatTheStoreCannotCarryAreRefused)
{
    struct Case {
        const char* name;
        QChar refused; // QChar() when the name is accepted
        const char* said;
    };
    const Case cases[] = {
        {"Poster", QChar(), nullptr},
        {"A4 plus 5 mm / 2", QChar(), nullptr},
        {"R&D", QLatin1Char('&'), "\"&\""},
        {"Big\u00A7small", QChar(0x00A7), "\"\u00A7\""},
        {"70,100", QLatin1Char(','), "\",\""},
        {"tab\there", QLatin1Char('\t'), "a tab"},
        {"two\nlines", QLatin1Char('\n'), "a line end"},
        {"two\rlines", QLatin1Char('\r'), "a line end"},
        // The first one found is named.
        {"a,b&c", QLatin1Char(','), "\",\""},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        SCOPED_TRACE(c.name);
        const std::optional<QChar> refused = customsizeedit::refusedCharacter(name);
        if (c.refused.isNull()) {
            EXPECT_FALSE(refused.has_value());
            continue;
        }
        ASSERT_TRUE(refused.has_value());
        EXPECT_EQ(*refused, c.refused);
        EXPECT_TRUE(customsizeedit::refusedCharacterMessage(*refused).contains(QString::fromUtf8(c.said)));
    }
}

// What the refusal protects: an accepted name survives the stored text.
TEST(CustomSizeEdit, AcceptedNamesComeBackFromTheStoredText)
{
    const QList<CustomSheetSize> sizes = {
        customsizeedit::committedSize({"Poster 70/100 (mm)", "700", "1000"}, false),
        customsizeedit::committedSize({"Letter", "8.5", "11"}, true),
    };
    for (const CustomSheetSize& s : sizes)
        ASSERT_FALSE(customsizeedit::refusedCharacter(s.name).has_value());
    const QString line = QStringLiteral("omatmitat\t") + customsizes::toText(sizes);
    EXPECT_EQ(customsizes::fromPreferenceLine(line), sizes);
}

// A commit of a list that dropped store rows 0 and 2, moved row 3 up and
// added a row: each size chosen before names the same size after, or none.
TEST(CustomSizeEdit, ARowChosenBeforeACommitFollowsItsSize)
{
    const QList<int> rowsAfter = customsizeedit::rowsAfterCommit({1, 3, -1}, 4);
    EXPECT_EQ(rowsAfter, (QList<int>{-1, 0, -1, 1}));
    const struct {
        std::int64_t before;
        std::int64_t after;
    } cases[] = {
        {1, 0}, {3, 1}, {0, -1}, {2, -1},
        {-1, -1}, // none chosen stays none
        {4, 4},   // a row the store did not hold is left as it is
    };
    for (const auto& c : cases)
        EXPECT_EQ(customsizeedit::rowAfterCommit(rowsAfter, c.before), c.after) << c.before;
}

} // namespace
