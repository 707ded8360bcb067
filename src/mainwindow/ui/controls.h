#pragma once

// The controls of the program's windows. Each is a Qt widget with a little
// more: a name and, for a member of a control set, its index; a place in
// window coordinates (left, top: relative to the window's content area,
// whatever the control's parent); and event hooks named after the events the
// windows handle (Open, Change, Action, GotFocus, LostFocus, TextChange,
// KeyDown). A window binds its handler methods to these hooks when it builds
// its controls.
//
// Rules every control keeps:
// - A value set in code runs the control's change hook synchronously, as a
//   user's change would: a pop-up's Change when its selected row changes, a
//   text field's TextChange when its text changes, a radio button's Action
//   when it becomes selected, a check box's Action when its value changes, a
//   page panel's Change when the page shown changes.
// - Setting the value it already has runs nothing.
// - A pop-up, radio button, check box or bevel button takes the keyboard
//   focus from Tab, never from a click.

#include "geometry/lengthtext.h"
#include "shell/ui/pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QString>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class ControlEvent { Open, Change, Action, GotFocus, LostFocus, TextChange };
constexpr int kControlEventCount = 6;

// What every control has besides its widget. Mixed into each control class.
class Control {
public:
    explicit Control(QWidget* self)
        : m_self(self)
    {
    }
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    QWidget* asWidget() const { return m_self; }

    // The control's name (its set's name for a set member); the widget's
    // objectName.
    QString name() const { return m_self->objectName(); }
    // The member index within the control's set; -1 for a single control.
    int index() const { return m_index; }
    void setIndex(int index) { m_index = index; }

    // Place in window coordinates: relative to the top left corner of the
    // window's content area (below its menu bar), also for a control that lies
    // in a group box, on a canvas or on a page of a page panel.
    int left() const;
    int top() const;
    void setLeft(int left);
    void setTop(int top);
    void setPlace(int left, int top);

    // The control's own Visible flag, whether or not its window or a
    // container above it is shown at the moment.
    bool visible() const;

    // Event hooks. One handler per event; setting one replaces the last.
    void setHandler(ControlEvent event, std::function<void()> handler);
    // KeyDown: receives the key as text (see keyText) and returns true when
    // it has consumed the key, which then does not reach the control.
    void setKeyDownHandler(std::function<bool(const QString&)> handler);
    bool hasHandler(ControlEvent event) const { return bool(m_handlers[int(event)]); }
    bool hasKeyDownHandler() const { return bool(m_keyDown); }

    // Runs the handler of the event, if any.
    void fire(ControlEvent event) const;
    // Runs the KeyDown handler; false (not consumed) when there is none.
    bool fireKeyDown(const QString& key) const;

private:
    QWidget* m_self;
    int m_index = -1;
    std::array<std::function<void()>, kControlEventCount> m_handlers;
    std::function<bool(const QString&)> m_keyDown;
};

// Makes the Tab key go through the widgets in the order given, passing over
// those that take no focus by Tab.
void chainFocus(const std::vector<QWidget*>& order);

// Names a control for screen readers where no caption stands beside it (a
// caption that does is made the control's buddy instead). Qt on Linux names
// a pop-up by its current row, so a pop-up is labelled by a caption of that
// name that is never shown.
void nameForScreenReaders(QWidget* control, const QString& name);

class QKeyEvent;
// The text of a key press as the KeyDown handlers receive it: the typed text,
// or for keys without one a control character: Return 13, Enter 3,
// Backspace 8, Tab 9, Escape 27, Delete 127, Left 28, Right 29, Up 30,
// Down 31, Home 1, End 4, Page Up 11, Page Down 12.
QString keyText(const QKeyEvent* event);

// A one-line text field. Its text change runs TextChange, also when code
// sets the text. GotFocus and LostFocus run when the keyboard focus moves to
// or from it within its window (not when the whole window is deactivated).
// KeyDown runs before the field handles a key press.
//
// Whenever the field is not being edited (it has no focus, or it is
// read-only and so never edited) its text is shown whole and from its start:
// a text wider than the field is drawn in a smaller size of the field's font
// (its narrower face first), down to kSmallestPixelSize; a number too long
// even so is shown rounded to as many decimals as fit, kFewestDecimals at
// least, while the field keeps its whole text. While the user edits the
// field it shows the whole text in the font it was given and scrolls as
// usual.
class TextField : public QLineEdit, public Control {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    // The smallest pixel size a text is shrunk to, to fit the field.
    static constexpr int kSmallestPixelSize = 7;
    // The fewest decimals a number too long for the field is rounded to (as
    // many as the mask "9999.9999" takes).
    static constexpr int kFewestDecimals = geometry::kFewestShownDecimals;

    // The text as the field shows it while it is not being edited: text(),
    // or a number too long for the field rounded.
    QString shownText() const { return m_shown; }

    // An input mask of digit places ("9") with at most one decimal point, as
    // "9999.9999" or "9999": typing is then held to that many digits before
    // and after the point, and to digits and one decimal sign only, "." or
    // "," (the sign of comma locales; numbers::toReal reads either). The
    // program can still set any text. An empty mask lets everything through.
    void setMask(const QString& mask);
    QString mask() const { return m_mask; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the user is editing the field: it has the focus and is not
    // read-only.
    bool editing() const { return hasFocus() && !isReadOnly(); }
    // Gives the field the font and the shown text its text is to be shown in
    // now.
    void fitText();
    // The width that QLineEdit draws the text in.
    int textRoom() const;
    // The largest font, from the given one down to kSmallestPixelSize, in
    // which `text` fits within `room` pixels; none when even the smallest is
    // too wide.
    std::optional<QFont> fittingFont(const QString& text, int room) const;

    QString m_mask;
    QFont m_givenFont;
    QString m_shown;
    bool m_fitting = false;
    bool m_typing = false; // a key press is being handled
};

// A pop-up menu. Its selected row is listIndex(), -1 when no row is selected.
// Rows are added and removed without running Change; selecting a row in code
// runs Change (when the row differs from the selected one).
class PopupMenu : public QComboBox, public Control {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    int listIndex() const { return currentIndex(); }
    // Selects a row (-1: none), running Change when the selection changes.
    // An index beyond the last row changes nothing.
    void setListIndex(int index);
    int listCount() const { return count(); }
    // The text of a row; empty for a row that does not exist.
    QString rowText(int row) const { return itemText(row); }
    // The selected row's text; empty when none is selected.
    QString text() const { return currentText(); }

    // Appends rows. The selection stays as it was (none stays none).
    void addRow(const QString& text);
    void addRows(const QStringList& texts);
    // Removes every row; no row is selected afterwards.
    void removeAllRows();

    void showPopup() override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    // A row text wider than the closed menu ends in an ellipsis, and the
    // whole text is the menu's tooltip.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The selected row's text as the closed menu shows it.
    QString shownText() const;
    void updateToolTip();
};

// A text label.
class Label : public QLabel, public Control {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr);
};

// A radio button. Buttons with the same parent form one exclusive group.
// Action runs when it becomes selected, by the user or by code.
//
// A group is one stop of the Tab key, and Tab lands on its selected button
// (on any of them while none is selected); the arrow keys move within the
// group, selecting as they go.
class RadioButton : public QRadioButton, public Control {
    Q_OBJECT
public:
    explicit RadioButton(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Gives the group's Tab stop to its selected button.
    void moveTabStop();
};

// A check box. Action runs whenever its value changes, by the user or by code.
class CheckBox : public QCheckBox, public Control {
    Q_OBJECT
public:
    explicit CheckBox(QWidget* parent = nullptr);
    bool value() const { return isChecked(); }
    void setValue(bool on) { setChecked(on); }
};

// A box with a caption (title()) around other controls.
class GroupBox : public QGroupBox, public Control {
    Q_OBJECT
public:
    explicit GroupBox(QWidget* parent = nullptr);
};

// A transparent area that shows a backdrop picture at its top left corner.
// The picture can be swapped at any time; none shows nothing.
class Canvas : public QWidget, public Control {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent = nullptr);
    const Picture& backdrop() const { return m_backdrop; }
    void setBackdrop(Picture picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Picture m_backdrop;
};

// A line: horizontal when the control is wider than high, else vertical.
class Separator : public QFrame, public Control {
    Q_OBJECT
public:
    explicit Separator(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// Tells the repeats of a held key from new presses of it. The X server
// repeats a held key as a release and a press at one time; Qt flags the pair
// as a repeat only when the press reached it together with the release, and
// on a busy machine the press may come after it, unflagged. A new press
// comes later than the release before it. (Key events made by code carry no
// time: their flag alone tells.)
class KeyRepeats {
public:
    // Whether the press repeats the key held.
    bool isRepeat(const QKeyEvent* press) const;
    // Notes a release of a key, which may be a repeat's.
    void released(const QKeyEvent* release);

private:
    int m_key = 0;
    quint64 m_releasedAt = 0;
};

// A push button that takes the keyboard focus from Tab, never from a click,
// and shows it. Return, Enter and Space press the button that has the focus
// (or open its menu, when it has one). Action runs once per press.
class BevelButton : public QToolButton, public Control {
    Q_OBJECT
public:
    explicit BevelButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    KeyRepeats m_repeats;
};

// A push button that takes the keyboard focus. Action runs once per press.
// Return, Enter and Space press the button that has the focus. Escape presses
// none, and Return none while no button has the focus: a window that wants a
// default or a cancel button handles those keys itself.
class PushButton : public QPushButton, public Control {
    Q_OBJECT
public:
    explicit PushButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    KeyRepeats m_repeats;
};

// A panel of pages without tabs; code chooses the page shown (value()).
// Change runs when the page shown changes.
class PagePanel : public QStackedWidget, public Control {
    Q_OBJECT
public:
    explicit PagePanel(int pages, QWidget* parent = nullptr);
    int value() const { return currentIndex(); }
    void setValue(int page) { setCurrentIndex(page); }
    int panelCount() const { return count(); }
    QWidget* page(int index) const { return widget(index); }
};

// Draws the cells of a column of numbers of a list (a ListBox, the size
// browser's table): a number too long for its cell as a text field shows
// one, rounded to as many decimals as fit, `fewestDecimals` at least
// (geometry::shownNumber), while the cell keeps its whole text. A column
// made as wide as its numbers need at the fewest decimals (leastWidth)
// never cuts one short; a column of a fixed width rounds them further. The
// room of a cell is what the style of the list draws its text in, a style
// sheet's padding and the style's margins taken off.
class NumberDelegate : public QStyledItemDelegate {
public:
    explicit NumberDelegate(QObject* parent, int fewestDecimals = geometry::kFewestShownDecimals)
        : QStyledItemDelegate(parent)
        , m_fewestDecimals(fewestDecimals)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The width a cell needs to draw its number uncut at the fewest
    // decimals.
    int leastWidth(const QStyleOptionViewItem& option, const QModelIndex& index) const;

private:
    // The width in which the style draws `text` in `cell` whole.
    static int widthOf(QStyleOptionViewItem cell, const QString& text);

    int m_fewestDecimals;
};

// A list with columns and no header. Rows hold text cells. Change runs when
// the selection changes.
//
// A column of numbers draws its numbers by NumberDelegate: never cut short.
// Whoever sizes the columns makes such a column numbersWidth() wide at
// least.
class ListBox : public QTreeWidget, public Control {
    Q_OBJECT
public:
    explicit ListBox(int columns, QWidget* parent = nullptr);

    int rowCount() const { return topLevelItemCount(); }
    void removeAllRows() { clear(); }
    // Adds a row at the end with `text` in column 0.
    void addRow(const QString& text);
    // The text of a cell; empty for a cell that does not exist.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);

    // Makes `column` a column of numbers.
    void setNumberColumn(int column);
    // The narrowest width in which `column` draws every number of it uncut,
    // rounded to geometry::kFewestShownDecimals decimals where it has more;
    // 0 for a column that is not a column of numbers.
    int numbersWidth(int column) const;
};
