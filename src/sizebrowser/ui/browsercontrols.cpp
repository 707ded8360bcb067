#include "sizebrowser/ui/browsercontrols.h"

#include "shell/ui/menucommands.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

// ---- Rectangle ----------------------------------------------------------------

Rectangle::Rectangle(QWidget* parent)
    : QFrame(parent)
    , Control(this)
{
}

void Rectangle::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    g.fillRect(rect(), Qt::white);
    g.setPen(QPen(Qt::black, 0));
    g.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

// ---- MenuBevelButton ----------------------------------------------------------

MenuBevelButton::MenuBevelButton(QWidget* parent)
    : BevelButton(parent)
    , m_menu(new QMenu(this))
{
    setMenu(m_menu);
    setPopupMode(QToolButton::InstantPopup);
}

void MenuBevelButton::addRow(const QString& text)
{
    const int row = int(m_rows.size());
    m_rows << text;
    connect(m_menu->addAction(text), &QAction::triggered, this, [this, row] { choose(row); });
}

void MenuBevelButton::choose(int row)
{
    m_menuValue = row;
    fire(ControlEvent::Action);
}

// ---- PaintCanvas --------------------------------------------------------------

PaintCanvas::PaintCanvas(QWidget* parent)
    : QWidget(parent)
    , Control(this)
{
    setFocusPolicy(Qt::NoFocus);
}

void PaintCanvas::paintEvent(QPaintEvent*)
{
    if (!onPaint)
        return;
    QPainter g(this);
    onPaint(g);
}

// ---- SizeTable ----------------------------------------------------------------

SizeTable::SizeTable(int columns, QWidget* parent)
    : QTableWidget(0, columns, parent)
    , Control(this)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setDragEnabled(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    setGridStyle(Qt::DotLine);
    // Cell texts end 10 pixels left of their column's edge. The rule needs a
    // border of its own (none): a rule with a padding alone leaves the
    // drawing to the plain style, which draws a text without the padding,
    // wider than the style sheet measures it.
    setStyleSheet(QStringLiteral("QTableView::item { padding-right: 10px; border: none; }"));
}

void SizeTable::removeAllRows()
{
    clearSelection();
    setRowCount(0);
}

void SizeTable::addRow(const QString& text)
{
    const int row = rowCount();
    insertRow(row);
    setCell(row, 0, text);
}

QString SizeTable::cell(int row, int column) const
{
    const QTableWidgetItem* it = item(row, column);
    return it ? it->text() : QString();
}

void SizeTable::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return;
    auto* it = new QTableWidgetItem(text);
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    it->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    setItem(row, column, it);
}

void SizeTable::setNumberColumn(int column)
{
    // The columns keep their widths: a number rounds to as few decimals as
    // it takes to fit, none at least.
    setItemDelegateForColumn(column, new NumberDelegate(this, 0));
}

bool SizeTable::isSelected(int row) const
{
    return selectionModel()->isRowSelected(row, QModelIndex());
}

QList<int> SizeTable::selectedRowNumbers() const
{
    QList<int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        if (isSelected(row))
            rows << row;
    }
    return rows;
}

// The window's Copy command takes Ctrl+C: the table lets the menu's shortcut
// through and, should the key reach it all the same, sends it to the command.
bool SizeTable::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        event->ignore();
        return true;
    }
    return QTableWidget::event(event);
}

void SizeTable::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Copy)) {
        menucommands::dispatch(QStringLiteral("kMenuMuokkauskMenuKopioi"), window());
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

// ---- Control sets -------------------------------------------------------------

namespace browsersets {

otsi::otsi(int index, QWidget* parent)
    : Label(parent)
{
    setIndex(index);
}

AspectTausta::AspectTausta(int index, QWidget* parent)
    : Rectangle(parent)
{
    setIndex(index);
}

Siirtopainike::Siirtopainike(int index, QWidget* parent)
    : BevelButton(parent)
{
    setIndex(index);
    setCheckable(true);
}

} // namespace browsersets
