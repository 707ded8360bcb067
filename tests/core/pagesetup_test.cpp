/*
 * Checks the one-line text form of a page setup. toText writes a versioned header followed by
 * key=value fields joined with semicolons. fromText reads that text back, and gives nothing for
 * text it cannot accept. The tests pin the exact text, require every setup to come back equal, and
 * list texts that must be refused.
 */
#include "printing/pagesetup.h"

#include <gtest/gtest.h>

namespace {

using pagesetup::PageSetup;
using pagesetup::Unit;

PageSetup a4()
{
    PageSetup s;
    s.printerName = QStringLiteral("Office Laser");
    s.paperKey = QStringLiteral("A4");
    s.paperWidth = 210;
    s.paperHeight = 297;
    s.marginLeft = 10;
    s.marginTop = 12.5;
    s.marginRight = 10;
    s.marginBottom = 12.5;
    return s;
}

TEST(PageSetupText, TheTextForm)
{
    // a4() sets no units or orientation, so the text shows the defaults, mm and portrait. The
    // space in the printer name is written as %20.
    EXPECT_EQ(pagesetup::toText(a4()),
        "PlexivaPageSetup/1;printer=Office%20Laser;paper=A4;size=210,297;sizeunit=mm;orientation=portrait;"
        "margins=10,12.5,10,12.5;marginunit=mm");
}

TEST(PageSetupText, EverySetupComesBackAsItWas)
{
    PageSetup custom;
    custom.paperWidth = 0.1 + 0.2;
    custom.paperHeight = 1e6 / 3;
    custom.paperUnit = Unit::Point;
    custom.landscape = true;
    custom.marginLeft = 0;
    custom.marginTop = 1.0 / 7;
    custom.marginRight = 2;
    custom.marginBottom = 1e-9;
    custom.marginUnit = Unit::Cicero;
    PageSetup oddName = a4();
    // The names hold a semicolon, an equals sign, a percent sign, non-ASCII letters and a tab. The
    // text form must therefore escape its own separators and keep the tab out.
    oddName.printerName = QStringLiteral(u"Dru;cker=100%&\u00a7 K\u00fcche\ttab");
    oddName.paperKey = QStringLiteral("Custom;=");
    for (Unit unit : {Unit::Millimeter, Unit::Point, Unit::Inch, Unit::Pica, Unit::Didot, Unit::Cicero}) {
        PageSetup s = a4();
        s.paperUnit = unit;
        s.marginUnit = unit;
        EXPECT_EQ(pagesetup::fromText(pagesetup::toText(s)), s) << int(unit);
    }
    // The last setup sets only the size and leaves every other field at its default.
    for (const PageSetup& s : {a4(), custom, oddName, PageSetup{.paperWidth = 1, .paperHeight = 1}}) {
        const QString text = pagesetup::toText(s);
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(text.contains(QLatin1Char('\t')));
        const std::optional<PageSetup> back = pagesetup::fromText(text);
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, s);
    }
}

TEST(PageSetupText, TextsThatAreNoSetup)
{
    const QString good = pagesetup::toText(a4());
    ASSERT_TRUE(pagesetup::fromText(good).has_value());
    // Each case edits a fresh copy of the good text, changing one field.
    auto replaced = [&](const char* from, const char* to) { return QString(good).replace(from, to); };
    // A size must be two finite, positive numbers. A zero margin is accepted (custom above has
    // one); only a negative margin is refused.
    const QString cases[] = {
        QString(),
        QStringLiteral("garbage"),
        replaced("PlexivaPageSetup/1", "PlexivaPageSetup/2"),
        replaced("size=210,297", "size=210"),
        replaced("size=210,297", "size=210,297,1"),
        replaced("size=210,297", "size=0,297"),
        replaced("size=210,297", "size=-210,297"),
        replaced("size=210,297", "size=inf,297"),
        replaced("size=210,297", "size=nan,297"),
        replaced("size=210,297", "size=2x0,297"),
        replaced("size=210,297", ""),
        replaced("sizeunit=mm", "sizeunit=furlong"),
        replaced("marginunit=mm", "marginunit="),
        replaced("orientation=portrait", "orientation=upside-down"),
        replaced("margins=10,12.5,10,12.5", "margins=10,12.5,10"),
        replaced("margins=10,12.5,10,12.5", "margins=10,-1,10,12.5"),
    };
    for (const QString& text : cases)
        EXPECT_FALSE(pagesetup::fromText(text).has_value()) << text.toStdString();

    // Fields in another order, unknown fields and a missing printer name read.
    const std::optional<PageSetup> reordered = pagesetup::fromText(
        "PlexivaPageSetup/1;margins=1,2,3,4;marginunit=in;orientation=landscape;future=1;noequals;"
        "sizeunit=pt;size=595,842");
    // Units are read by their short names, so in gives Inch. The size is width then height, so 842
    // is the height.
    ASSERT_TRUE(reordered.has_value());
    EXPECT_TRUE(reordered->printerName.isEmpty());
    EXPECT_TRUE(reordered->landscape);
    EXPECT_EQ(reordered->marginUnit, Unit::Inch);
    EXPECT_EQ(reordered->paperHeight, 842);
}

} // namespace
