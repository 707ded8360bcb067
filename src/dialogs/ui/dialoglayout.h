#pragma once

// The controls of a small window (the custom sizes editor, the preferences
// window), built from a table of rows, one per control, in creation order.
// Places are window coordinates (relative to the content area below the menu
// bar), also for a control inside a group box. A control keeps its distance
// to the edges it is anchored to when the content area is resized: anchored
// left and right it stretches, anchored right only it moves, and the same
// for top and bottom. A list's columns share its width by their percentages,
// but that a column of numbers is never narrower than its numbers need.

#include "mainwindow/ui/controls.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSet>
#include <QSize>
#include <QString>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace dialoglayout {

enum class Kind { Label, TextField, ListBox, PushButton, GroupBox, RadioButton, CheckBox };

enum Anchor : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8 };

using TextConstant = QString (*)(const QString&);

struct Row {
    const char* name = nullptr;
    int index = -1;                 // member index; -1 for a single control
    Kind kind = Kind::Label;
    QRect place;                    // window coordinates
    const char* parent = nullptr;   // a group box's set or name; nullptr: the window
    int parentIndex = -1;           // the group box's member index
    TextConstant caption = nullptr; // caption from a text constant ...
    const char* text = nullptr;     // ... or a fixed one
    unsigned anchors = Left | Top;
    int tabIndex = 0;               // among the controls of the same parent
    bool enabled = true;
    bool value = false;             // radio button, check box
    const char* mask = nullptr;     // text field input mask ("9999.9999")
    bool alignRight = false;        // label text
    std::vector<int> columnPercents{}; // list box: one width per column, in % of the list
    std::vector<int> numberColumns{};  // list box: the columns of numbers (ListBox::setNumberColumn)
    std::vector<std::pair<ControlEvent, std::function<void()>>> on{};
    std::function<bool(const QString&)> keyDown{};
    const char* labels = nullptr;    // a label: the control it stands beside (screen readers name it so)
    TextConstant spoken = nullptr;   // what screen readers call a control no label stands beside
};

// The controls of one window.
class Controls : public QObject {
public:
    // Builds `rows` into `content`, whose size at this moment is the size the
    // places were drawn for. Runs no handler.
    void build(QWidget* content, const std::vector<Row>& rows);

    // Runs every control's Open handler once, in creation order.
    void open() const;

    // The control of a name (and member index); nullptr when there is none.
    Control* find(std::string_view name, int index = -1) const;
    template <class K>
    K* get(std::string_view name, int index = -1) const
    {
        return dynamic_cast<K*>(find(name, index));
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Made {
        const Row* row;
        Control* control;
        QPointer<QWidget> widget;
    };

    void make(const Row& row);
    void nameControls() const;
    void orderFocus() const;
    void appendFocus(const QWidget* parent, std::vector<QWidget*>& order) const;
    void relayout();
    static void sizeColumns(ListBox* list, const std::vector<int>& percents);
    // sizeColumns once the event loop is back, however often asked until then.
    void sizeColumnsSoon(ListBox* list, const std::vector<int>& percents);

    QPointer<QWidget> m_content;
    QSize m_designSize;
    std::vector<Row> m_rows;
    std::vector<Made> m_made;
    QSet<const ListBox*> m_sizingSoon;
};

} // namespace dialoglayout
