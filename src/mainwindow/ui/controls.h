#pragma once

#include <QString>
#include <QTreeWidget>

// A list with columns, no header. Rows hold text cells.
class ListBox : public QTreeWidget {
    Q_OBJECT
public:
    explicit ListBox(int columns, QWidget* parent = nullptr);

    int rowCount() const { return topLevelItemCount(); }
    void removeAllRows() { clear(); }
    // Adds a row at the end with `text` in column 0.
    void addRow(const QString& text);
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
};
