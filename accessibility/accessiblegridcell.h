/*
 * Declares a cell that has no widget or QObject behind it and leans on its table for content and
 * geometry. It is a leaf, spans one row and one column, and cannot be edited or selected.
 */
#pragma once

#include <QAccessibleInterface>

namespace accessibility {

class AccessibleGrid;

// One cell of an AccessibleGrid: its text, place and headers.
class AccessibleGridCell : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    AccessibleGridCell(AccessibleGrid *table, int row, int column);

    bool isValid() const override;
    // With no object to be found by, a cell is reached through the id the table registers for it.
    QObject *object() const override { return nullptr; }
    QWindow *window() const override;
    QAccessibleInterface *parent() const override;
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override;
    QList<QAccessibleInterface *> rowHeaderCells() const override;
    QAccessibleInterface *table() const override;

private:
    // Not owned; the table deletes its cells in its destructor, so the pointer outlasts them.
    AccessibleGrid *table_;
    // Fixed for the cell's life and counted from 0, headers included.
    int row_;
    int column_;
};

} // namespace accessibility
