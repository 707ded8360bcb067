#include "geometry/lengthtext.h"
#include "shell/numbers.h"

#include <QRandomGenerator>
#include <QStringList>
#include <cmath>
#include <gtest/gtest.h>
#include "qstringprinter.h"

using geometry::plainText;
using geometry::sizeText;
using geometry::TextForm;
using geometry::textAtMost;

namespace {

TEST(LengthText, PlainTextIsShortAndWholeNumbersHaveNoPoint)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {25, "25"},
        {-5, "-5"},
        {12.7, "12.7"},
        {0.1 + 0.2, "0.3"},
        {0.5, "0.5"},
        {1234.5678, "1234.5678"},
        {21 / 25.4, "0.8267716535"},
        {29.7 / 25.4, "1.169291339"},
        {1e-12, "0"},
        {-1e-12, "0"},
        {1e20, "1e+20"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plainText(c.value), c.text) << c.value;
}

TEST(LengthText, PlainTextReadsBackCloseToTheValue)
{
    QRandomGenerator random(7);
    for (int i = 0; i < 20000; ++i) {
        const double value = (random.generateDouble() - 0.3) * std::pow(10.0, random.bounded(-3, 8));
        const double back = numbers::toReal(plainText(value));
        EXPECT_NEAR(back, value, std::max(5e-10 * std::abs(value), 5e-11)) << value;
    }
}

TEST(LengthText, SizeTextHasAtMostFourDecimals)
{
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {148.5, "148.5"},
        {74.25, "74.25"},
        {105, "105"},
        {-5, "-5"},
        {-91.5, "-91.5"},
        {0.5, "0.5"},
        {11.75 / 3, "3.9167"},
        {1234.56789, "1234.5679"},
        {104.99999, "105"},
        {-0.00001, "0"},
        {0, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sizeText(c.value), c.text) << c.value;
}

// What a field too narrow for its number shows: the number rounded, never
// cut, and anything else as it stands.
TEST(LengthText, RoundedTextRoundsTheDecimalsOfAPlainNumberOnly)
{
    const struct {
        const char* text;
        int decimals;
        const char* shown;
    } cases[] = {
        {"0.3937007874", 4, "0.3937"},
        {"0.3937007874", 6, "0.393701"},
        {"0.2952755906", 5, "0.29528"},
        {"4.8611111111", 4, "4.8611"},
        {"0.1181102362", 4, "0.1181"},
        {"123.4567", 4, "123.4567"},     // no more decimals than that: as it stands
        {"5.50", 4, "5.50"},
        {"9.99996", 4, "10"},            // the carry reaches the whole number
        {"-1.99996", 4, "-2"},
        {"0.39370", 4, "0.3937"},        // trailing zeros left out
        {"-0.00001", 4, "0"},            // no "-0"
        {"3,14159", 4, "3,1416"},        // the decimal sign as written
        {".123456", 4, "0.1235"},
        {"1669.6544", 2, "1669.65"},
        {"12", 4, "12"},
        {"", 4, ""},
        {"1e-7", 4, "1e-7"},
        {"abc", 4, "abc"},
        {"1.2.3", 0, "1.2.3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(geometry::roundedText(QString::fromLatin1(c.text), c.decimals), c.shown) << c.text << " " << c.decimals;
}

// A number in a room of so many characters: whole when it fits, else the
// most decimals that fit, four at least, or as few as the place takes.
TEST(LengthText, AShownNumberKeepsTheDecimalsThatFitAndNoFewerThanItsPlaceTakes)
{
    const struct {
        const char* text;
        int room;
        const char* shown;
        int fewest = geometry::kFewestShownDecimals;
    } cases[] = {
        {"19.68503937", 11, "19.68503937"},
        {"19.68503937", 8, "19.68504"},
        {"19.68503937", 6, "19.685"},      // four decimals, the trailing zero left out
        {"19.68503937", 2, "19.685"},      // no fewer even without room
        {"27,57874016", 7, "27,5787"},     // the decimal sign as written
        {"9999.9999", 5, "9999.9999"},
        {"9.99996", 2, "10"},
        {"Poster", 2, "Poster"},
        // A place that takes fewer, down to none.
        {"19.68503937", 4, "19.7", 1},
        {"253999.99746", 10, "253999.997", 0},
        {"253999.99746", 9, "254000", 0}, // as it is to one or two decimals
        {"253999.99746", 7, "254000", 0},
        {"253999.99746", 2, "254000", 0},
    };
    for (const auto& c : cases) {
        QStringList asked;
        auto fits = [&asked, room = c.room](const QString& t) {
            asked << t;
            return t.size() <= room;
        };
        const QString shown = geometry::shownNumber(QString::fromLatin1(c.text), fits, c.fewest);
        EXPECT_EQ(shown, c.shown) << c.text << " in " << c.room;
        // The longest asked first, the one shown last.
        EXPECT_EQ(asked.first(), c.text);
        EXPECT_EQ(asked.last(), shown);
        for (qsizetype i = 1; i < asked.size(); ++i)
            EXPECT_LT(asked[i].size(), asked[i - 1].size()) << c.text;
    }
}

TEST(LengthText, LimitsAreWrittenSoTheyReadBackWithin)
{
    EXPECT_EQ(textAtMost(29.7, TextForm::Size), "29.7");
    EXPECT_EQ(textAtMost(21, TextForm::Size), "21");
    EXPECT_EQ(textAtMost(450 / 25.4 / 10, TextForm::Size), "1.7716"); // nearest would be 1.7717
    EXPECT_EQ(textAtMost(0.825, TextForm::Size), "0.825");
    EXPECT_EQ(textAtMost(500.3 / 10, TextForm::Size), "50.03");       // not 50.0299 for arithmetic noise
    EXPECT_EQ(textAtMost(110, TextForm::Plain), "110");
    EXPECT_EQ(textAtMost(2.9 - 1.18e-9, TextForm::Plain), "2.8999999988"); // plain text would say 2.9
    EXPECT_EQ(textAtMost(-0.3, TextForm::Plain), "-0.3");

    QRandomGenerator random(11);
    for (int i = 0; i < 20000; ++i) {
        const double limit = (random.generateDouble() - 0.2) * std::pow(10.0, random.bounded(-3, 6));
        const QString size = textAtMost(limit, TextForm::Size);
        const QString plain = textAtMost(limit, TextForm::Plain);
        EXPECT_FALSE(geometry::isAbove(numbers::toReal(size), limit)) << limit << " " << size.toStdString();
        EXPECT_FALSE(geometry::isAbove(numbers::toReal(plain), limit)) << limit << " " << plain.toStdString();
        EXPECT_NEAR(numbers::toReal(size), limit, 1.0001e-4) << limit;
        EXPECT_NEAR(numbers::toReal(plain), limit, std::max(1e-9 * std::abs(limit), 1.0001e-10)) << limit;
    }
}

TEST(LengthText, AboveMeansBeyondArithmeticNoise)
{
    EXPECT_FALSE(geometry::isAbove(numbers::toReal("50.03"), 500.3 / 10));
    EXPECT_FALSE(geometry::isAbove(29.7, 29.7));
    EXPECT_TRUE(geometry::isAbove(50.0301, 50.03));
    EXPECT_TRUE(geometry::isAbove(1e-9, 0));
    EXPECT_FALSE(geometry::isAbove(-1, 0));
}

} // namespace
