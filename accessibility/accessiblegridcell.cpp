/*
 * Describes one cell by its fixed row and column, fetching text and rectangle through the owning
 * table at each call. A cell therefore follows changes of content, but not of shape: the table
 * replaces its cells when that changes.
 */
#include "accessibility/accessiblegridcell.h"

#include "accessibility/accessiblegrid.h"
#include "widgets/cells.h"

#include <QWidget>

namespace accessibility {

AccessibleGridCell::AccessibleGridCell(AccessibleGrid *table, int row, int column)
    : table_(table), row_(row), column_(column)
{
}

bool AccessibleGridCell::isValid() const
{
    // After a table shrinks, an old cell can live on until the next cellAt() call; the bounds test
    // reports it invalid meanwhile.
    return table_->isValid() && row_ < table_->rowCount() && column_ < table_->columnCount();
}

QWindow *AccessibleGridCell::window() const
{
    return table_->window();
}

QAccessibleInterface *AccessibleGridCell::parent() const
{
    return table_;
}

QString AccessibleGridCell::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name) {
        return {};
    }
    return table_->cells()->shownCell(column_, row_).trimmed();
}

QRect AccessibleGridCell::rect() const
{
    const QRect cell = table_->cells()->cellRect(column_, row_);
    // cellRect() is taken as relative to the widget, while a screen reader expects screen
    // coordinates; only the corner needs mapping, the size stays.
    return {table_->control()->mapToGlobal(cell.topLeft()), cell.size()};
}

QAccessible::Role AccessibleGridCell::role() const
{
    // The row is tested first, so the corner cell at 0, 0 is a column header.
    if (row_ == 0) {
        return QAccessible::ColumnHeader;
    }
    return column_ == 0 ? QAccessible::RowHeader : QAccessible::Cell;
}

QAccessible::State AccessibleGridCell::state() const
{
    QAccessible::State state;
    state.readOnly = true;
    return state;
}

void *AccessibleGridCell::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface *>(this);
    }
    return nullptr;
}

// A header cell heads itself: the screen-reader bridge asks the first row's cell of a
// column for the column's header, and the first column's cell of a row for the row's.
QList<QAccessibleInterface *> AccessibleGridCell::columnHeaderCells() const
{
    return {table_->cellAt(0, column_)};
}

QList<QAccessibleInterface *> AccessibleGridCell::rowHeaderCells() const
{
    // Goes through cellAt(), which creates the header cell if it was not asked for before.
    return {table_->cellAt(row_, 0)};
}

QAccessibleInterface *AccessibleGridCell::table() const
{
    return table_;
}

} // namespace accessibility
