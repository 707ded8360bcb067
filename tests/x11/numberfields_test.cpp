// Numbers in the length fields as a user types and reads them on a desktop:
// a decimal comma typed with the keyboard, the numbers that a unit switch
// writes into fields and into the custom sizes editor's list too narrow for
// them, and a read-only result reached with Tab. What a field or the list
// shows is checked on what it draws.

#include "desktopsupport.h"
#include "drawntexts.h"

#include "dialogs/ui/window3.h"
#include "mainwindow/ui/window1.h"
#include "shell/numbers.h"
#include "shell/ui/app.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLineEdit>
#include <QStyleOptionFrame>
#include <functional>
#include <gtest/gtest.h>
#include "qstringprinter.h"

namespace {

using namespace x11test;

constexpr int kIsoA = 0;
constexpr int k4A0 = 0;
constexpr int kA4 = 6;

// Text typed through the X server into the window that has the input focus.
void typeText(const QString& text)
{
    runTool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"), text});
}

class NumberFields : public DesktopTest {
protected:
    // A main window on the 4-page model with the sheet chosen, framed and
    // active (so fully open).
    static Window1* openOn(int series, int size)
    {
        auto* w = new Window1;
        EXPECT_TRUE(showOnDesktop(w));
        EXPECT_TRUE(w->onkokonaanauki);
        w->puJarjestelma()->setListIndex(series);
        w->puJarjKoko()->setListIndex(size);
        return w;
    }

    // Clicks a field and types a text over its whole text, once the keys
    // reach its window.
    static void typeInto(QLineEdit* field, const QString& text)
    {
        click(field);
        ASSERT_TRUE(waitUntil([field] { return QApplication::focusWidget() == field; }));
        ASSERT_TRUE(waitUntilActive(field->window()));
        pressKey(QStringLiteral("ctrl+a"));
        typeText(text);
        waitUntil([field, text] { return field->text() == text; }, 3000);
    }
};

TEST_F(NumberFields, ACommaTypedAsTheDecimalSignIsReadAsOne)
{
    Window1* w = openOn(kIsoA, kA4);
    struct Case {
        const char* label;
        std::function<TextField*(Window1*)> field;
        std::function<double()> stored; // what the program keeps of it besides the text, if anything
    };
    const Case cases[] = {
        {"page margin", [](Window1* w) { return w->margi(0); }, nullptr},
        {"milling allowance", [](Window1* w) { return w->karhe(0); }, nullptr},
        {"sheet margin", [](Window1* w) { return w->arkinmargiTop(); }, [] { return App().arkintopmargi; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TextField* field = c.field(w);
        typeInto(field, QStringLiteral("3.5"));
        ASSERT_EQ(field->text(), "3.5");
        const QStringList withPoint = {w->korke(0)->text(), w->leve(0)->text()};

        typeInto(field, QStringLiteral("3,5"));
        EXPECT_EQ(field->text(), "3,5");
        EXPECT_EQ(numbers::toReal(field->text()), 3.5);
        if (c.stored) {
            EXPECT_EQ(c.stored(), 3.5);
        }
        EXPECT_EQ((QStringList{w->korke(0)->text(), w->leve(0)->text()}), withPoint);
        // One decimal sign and four decimals at most, whichever the sign.
        typeText(QStringLiteral(",.12345"));
        EXPECT_TRUE(waitUntil([field] { return field->text() == QLatin1String("3,5123"); }, 3000))
            << field->text().toStdString();
        typeInto(field, QStringLiteral("0"));
    }

    // Pasted as typed; a text with two decimal signs is not taken.
    TextField* margin = w->margi(0);
    typeInto(margin, QStringLiteral("1"));
    for (const char* pasted : {"2,75", "2,7.5"}) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        pressKey(QStringLiteral("ctrl+a"));
        pressKey(QStringLiteral("ctrl+v"));
        waitUntil([margin] { return margin->text() != QLatin1String("1"); }, 2000);
    }
    EXPECT_EQ(margin->text(), "2,75");
    EXPECT_EQ(numbers::toReal(margin->text()), 2.75);

    // The custom sizes editor's width: the same size as with a point, named
    // after its numbers.
    Window3* editor = Window3::openFor(w);
    ASSERT_TRUE(waitUntilFramed(editor));
    ASSERT_TRUE(waitUntilActive(editor));
    for (const char* width : {"3.5", "3,5"}) {
        SCOPED_TRACE(width);
        const int rows = editor->ListBox1()->rowCount();
        typeInto(editor->leveys(), QString::fromLatin1(width));
        typeInto(editor->korkeus(), QStringLiteral("10"));
        click(editor->PushButton1());
        ASSERT_TRUE(waitUntil([editor, rows] { return editor->ListBox1()->rowCount() == rows + 1; }));
    }
    editor->close();
    uitest::settle();
    const QList<CustomSheetSize> sizes = App().customSizes().rows();
    ASSERT_EQ(sizes.size(), 2);
    EXPECT_EQ(sizes[0].name, "3.5x10");
    EXPECT_EQ(sizes[0].widthMm, "3.5");
    EXPECT_EQ(sizes[1], sizes[0]);
    EXPECT_TRUE(desktop.messages.isEmpty()) << desktop.messages.join('\n').toStdString();
}

// ---- What a field draws ----------------------------------------------------------------

// The room a field has for its text: its contents less QLineEdit's 2 pixels
// on each side, the cursor's pixel and one to spare.
int textRoom(const QLineEdit* field)
{
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).marginsRemoved(field->textMargins());
    return contents.width() - 4 - 2;
}

// Whether `text` fits the field in the smallest readable size of its font.
bool fitsReadably(const TextField* field, const QString& text)
{
    QFont smallest = field->font();
    smallest.setPixelSize(TextField::kSmallestPixelSize);
    smallest.setStretch(QFont::SemiCondensed);
    return QFontMetrics(smallest).horizontalAdvance(text) <= textRoom(field);
}

// A number with at most `decimals` decimals, rounded, trailing zeros left out.
QString withDecimals(double value, int decimals)
{
    QString text = QString::number(value, 'f', decimals);
    if (text.contains('.')) {
        while (text.endsWith('0'))
            text.chop(1);
        if (text.endsWith('.'))
            text.chop(1);
    }
    return text;
}

// Whether a field with no focus draws its number as it should: whole when it
// fits at a readable size, else rounded to the most decimals (four at least)
// that do; compared with what the same field draws when its text is that
// shown number. The field keeps its text.
::testing::AssertionResult drawsItsNumber(TextField* field)
{
    const QString whole = field->text();
    const QImage drawn = field->grab().toImage();
    QString shown = whole;
    const int decimals = whole.contains('.') ? int(whole.size() - whole.indexOf('.') - 1) : 0;
    for (int d = decimals - 1; d >= TextField::kFewestDecimals && !fitsReadably(field, shown); --d)
        shown = withDecimals(numbers::toReal(whole), d);
    field->setText(shown);
    const QImage expected = field->grab().toImage();
    field->setText(whole);
    if (field->text() != whole)
        return ::testing::AssertionFailure() << field->name().toStdString() << " lost its text";
    if (drawn == expected)
        return ::testing::AssertionSuccess();
    drawn.save(QStringLiteral("/tmp/plexiva-%1-drawn.png").arg(field->name()));
    expected.save(QStringLiteral("/tmp/plexiva-%1-expected.png").arg(field->name()));
    return ::testing::AssertionFailure() << field->name().toStdString() << " holding \"" << whole.toStdString()
                                         << "\" does not draw \"" << shown.toStdString() << "\"";
}

TEST_F(NumberFields, AfterAUnitSwitchEveryLengthIsDrawnFromItsFirstDigitAndComesBackExactly)
{
    // 4A0: a tenth of the sheet is more than 123 mm.
    Window1* w = openOn(kIsoA, k4A0);
    TextField* const fields[] = {w->arkinmargiTop(), w->arkinmargiLe(), w->margi(0), w->karhe(0)};
    for (const bool fromInches : {false, true}) {
        for (const char* value : {"10", "7.5", "0.1", "3", "123.4567"}) {
            SCOPED_TRACE(std::string(value) + (fromInches ? " in to mm" : " mm to in"));
            w->mittaYksikonVaihto(fromInches);
            QStringList typed;
            for (TextField* field : fields) {
                field->setText(QString::fromLatin1(value));
                typed << field->text(); // as held to its limits
            }
            w->mittaYksikonVaihto(!fromInches);
            ASSERT_EQ(QApplication::focusWidget(), w);
            for (TextField* field : fields)
                EXPECT_TRUE(drawsItsNumber(field));
            w->mittaYksikonVaihto(fromInches);
            // A length that its field took as typed comes back as typed (one
            // held to a limit may meet the other unit's limit on its way).
            for (int i = 0; i < 4; ++i) {
                if (typed[i] == QLatin1String(value)) {
                    EXPECT_EQ(fields[i]->text(), typed[i]) << fields[i]->name().toStdString();
                }
            }
        }
    }
}

// A number shown rounded stands where a line edit of the same size, font
// and alignment draws that text.
TEST_F(NumberFields, ARoundedNumberIsDrawnAsALineEditDrawsIt)
{
    Window1* w = openOn(kIsoA, kA4);
    Window3* editor = Window3::openFor(w);
    ASSERT_TRUE(waitUntilFramed(editor));
    w->activateWindow();
    ASSERT_TRUE(waitUntilActive(w));
    for (TextField* field :
        {w->arkinmargiTop(), w->margi(0), w->korke(0), w->Aloitussivukentta(0), editor->leveys()}) {
        SCOPED_TRACE(field->name().toStdString());
        field->setText(QStringLiteral("0.393700787401574803149606299213"));
        ASSERT_NE(field->shownText(), field->text());
        QLineEdit plain(field->parentWidget());
        plain.setGeometry(field->geometry());
        plain.setFont(field->font());
        plain.setAlignment(field->alignment());
        plain.setReadOnly(field->isReadOnly());
        plain.setText(field->shownText());
        plain.show();
        EXPECT_EQ(field->grab().toImage(), plain.grab().toImage());
    }
}

// The custom sizes editor's list draws its numbers in the desktop's fonts
// as the fields do: a number too long for its column rounded to the decimals
// that fit, four at least, a column too narrow even for that widened, never
// a number cut short; the size stays as typed.
TEST_F(NumberFields, TheEditorsListDrawsItsNumbersUncutInEitherUnit)
{
    Window1* w = openOn(kIsoA, kA4);
    Window3* editor = Window3::openFor(w);
    ASSERT_TRUE(waitUntilFramed(editor));
    ASSERT_TRUE(waitUntilActive(editor));
    ListBox* list = editor->ListBox1();
    const char* const sizes[][3] = {{"Poster", "500", "700,5"}, {"Largest", "9999.9999", "9999.9999"}};
    for (const auto& size : sizes) {
        const int rows = list->rowCount();
        typeInto(editor->nimi(), QString::fromLatin1(size[0]));
        typeInto(editor->leveys(), QString::fromLatin1(size[1]));
        typeInto(editor->korkeus(), QString::fromLatin1(size[2]));
        click(editor->PushButton1());
        ASSERT_TRUE(waitUntil([list, rows] { return list->rowCount() == rows + 1; }));
    }
    for (const bool inches : {true, false}) {
        SCOPED_TRACE(inches ? "inches" : "millimetres");
        w->mittaYksikonVaihto(inches);
        uitest::settle();
        EXPECT_TRUE(uitest::drawsItsCellsUncut(list));
    }
    EXPECT_EQ(list->cell(0, 1), "500");
    EXPECT_EQ(list->cell(0, 2), "700.5");
}

// The page height reached with Tab shows its number as it does without the
// focus (with the whole number selected), not its end.
TEST_F(NumberFields, AReadOnlyResultShowsItsNumberWholeWithTheFocus)
{
    Window1* w = openOn(kIsoA, k4A0);
    w->arkinmargiLe()->setText(QStringLiteral("12.3456"));
    w->paivitakoot(0);
    TextField* height = w->korke(0);
    ASSERT_EQ(height->text(), "1669.6544");
    for (int presses = 0; presses < 80 && QApplication::focusWidget() != height; ++presses) {
        const QWidget* before = QApplication::focusWidget();
        pressKey(QStringLiteral("Tab"));
        waitUntil([before] { return QApplication::focusWidget() != before; }, 2000);
    }
    ASSERT_EQ(QApplication::focusWidget(), height);
    ASSERT_EQ(height->selectedText(), height->text());

    QStyleOptionFrame option;
    option.initFrom(height);
    // Within the rim that shows the focus.
    const QRect inside =
        height->style()->subElementRect(QStyle::SE_LineEditContents, &option, height).adjusted(3, 3, -3, -3);
    const QImage focused = height->grab(inside).toImage();
    w->setFocus();
    ASSERT_TRUE(waitUntil([height] { return !height->hasFocus(); }));
    height->selectAll();
    EXPECT_EQ(focused, height->grab(inside).toImage());
}

} // namespace
