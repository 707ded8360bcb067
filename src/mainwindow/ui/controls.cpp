#include "mainwindow/ui/controls.h"

ListBox::ListBox(int columns, QWidget* parent)
    : QTreeWidget(parent)
{
    setColumnCount(columns);
    setHeaderHidden(true);
    setRootIsDecorated(false);
}

void ListBox::addRow(const QString& text)
{
    auto* item = new QTreeWidgetItem(this);
    item->setText(0, text);
}

QString ListBox::cell(int row, int column) const
{
    const QTreeWidgetItem* item = topLevelItem(row);
    return item ? item->text(column) : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (QTreeWidgetItem* item = topLevelItem(row))
        item->setText(column, text);
}
