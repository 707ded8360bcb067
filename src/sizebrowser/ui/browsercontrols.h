#pragma once

// The controls of the size browser that the main window has no kind of:
// framed rectangles, the series button with its drop-down menu, the size
// table, a canvas that its window paints, and the member classes of the
// browser's three control sets.

#include "mainwindow/ui/controls.h"

#include <QFrame>
#include <QList>
#include <QStringList>
#include <QTableWidget>
#include <cstdint>
#include <functional>

class QMenu;
class QPainter;

// A rectangle filled white with a one-pixel black border. Controls placed in
// it are its children: hiding it hides them.
class Rectangle : public QFrame, public Control {
    Q_OBJECT
public:
    explicit Rectangle(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A bevel button with a drop-down menu of text rows. Choosing a row runs
// Action with menuValue() that row; the caption is the button's text.
class MenuBevelButton : public BevelButton {
    Q_OBJECT
public:
    explicit MenuBevelButton(QWidget* parent = nullptr);

    void addRow(const QString& text);
    int rowCount() const { return int(m_rows.size()); }
    // The text of a row; empty for a row that does not exist.
    QString rowText(int row) const { return m_rows.value(row); }
    // The row the user chose last; -1 before any choice.
    int menuValue() const { return m_menuValue; }
    // The selected row, set by code; -1 for none.
    int selectedRow() const { return m_selected; }
    void setSelectedRow(int row) { m_selected = row; }
    // Chooses a row as the user does through the menu.
    void choose(int row);
    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }

private:
    QMenu* m_menu;
    QStringList m_rows;
    int m_menuValue = -1;
    int m_selected = -1;
};

// A transparent area that its window paints (a paint hook) on every repaint.
class PaintCanvas : public QWidget, public Control {
    Q_OBJECT
public:
    explicit PaintCanvas(QWidget* parent = nullptr);
    std::function<void(QPainter&)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A table of text cells in fixed columns: no headers, dotted grid lines,
// rows of one height, several rows selectable. Cells are right-aligned, their
// text ending 10 pixels left of the column's edge. It scrolls vertically when
// its rows do not fit, never horizontally. Its own Ctrl+C is the window's
// Edit > Copy.
//
// A column of numbers draws its numbers by NumberDelegate: a number too long
// for its column rounded to the decimals that fit, none at least, while the
// cell keeps its whole text.
class SizeTable : public QTableWidget, public Control {
    Q_OBJECT
public:
    SizeTable(int columns, QWidget* parent = nullptr);

    void removeAllRows();
    // Adds a row at the end with `text` in column 0.
    void addRow(const QString& text);
    // The text of a cell; empty for a cell that does not exist.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    // Makes `column` a column of numbers.
    void setNumberColumn(int column);
    bool isSelected(int row) const;
    // The rows selected, top to bottom.
    QList<int> selectedRowNumbers() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};

// The member classes of the browser's control sets; a member is made with
// its index.
namespace browsersets {

class otsi : public Label {
    Q_OBJECT
public:
    otsi(int index, QWidget* parent);
};

class AspectTausta : public Rectangle {
    Q_OBJECT
public:
    AspectTausta(int index, QWidget* parent);
};

// A page button: pressed or not as the code sets it; a click runs Action.
class Siirtopainike : public BevelButton {
    Q_OBJECT
public:
    Siirtopainike(int index, QWidget* parent);
    bool value() const { return isChecked(); }
    void setValue(bool pressed) { setChecked(pressed); }
};

} // namespace browsersets
