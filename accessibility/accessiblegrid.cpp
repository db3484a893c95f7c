/*
 * Answers table queries by reading sizes and texts from the Cells object at each call, and hands
 * out one accessible interface per cell. Children are numbered row by row, and cellAt() is where
 * both child() and the header lookups of a cell end up. It creates cells on demand and remembers
 * their ids, which are dropped when the table changes shape or goes away.
 */
#include "accessibility/accessiblegrid.h"

#include "accessibility/accessiblegridcell.h"
#include "widgets/cells.h"

namespace accessibility {

AccessibleGrid::AccessibleGrid(QWidget *widget, const widgets::Cells *cells)
    : QAccessibleWidget(widget, QAccessible::Table), cells_(cells)
{
}

AccessibleGrid::~AccessibleGrid()
{
    forgetCells();
}

// Deleting by id also destroys the cell object, so pointers handed out earlier are no longer valid
// afterwards.
void AccessibleGrid::forgetCells() const
{
    for (const QAccessible::Id id : std::as_const(cellIds_)) {
        if (id != 0) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }
    cellIds_.clear();
}

void *AccessibleGrid::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface) {
        // The cast comes before the conversion to void *, since the table base lies at another
        // address than the first base.
        return static_cast<QAccessibleTableInterface *>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

int AccessibleGrid::childCount() const
{
    return rowCount() * columnCount();
}

QAccessibleInterface *AccessibleGrid::child(int index) const
{
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    // With 5 columns, index 7 is row 1, column 2. An empty table has no children and returned
    // above, so there is no division by zero.
    return cellAt(index / columnCount(), index % columnCount());
}

int AccessibleGrid::indexOfChild(const QAccessibleInterface *child) const
{
    auto *cell = const_cast<QAccessibleInterface *>(child)->tableCellInterface();
    // The reverse of child(): row 1, column 2 of 5 columns gives 7. An interface that is not a
    // table cell gives -1.
    return cell != nullptr ? cell->rowIndex() * columnCount() + cell->columnIndex() : -1;
}

QAccessibleInterface *AccessibleGrid::cellAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    // Cells have no object of their own; they are created when first asked for and kept
    // while the table keeps its shape. A table that grew or shrank (the timing diagram, by a
    // change) makes them anew, since each knows its row and column.
    if (shape_ != QSize(columnCount(), rowCount())) {
        forgetCells();
        shape_ = QSize(columnCount(), rowCount());
    }
    // New entries are 0, which marks a cell not yet created.
    cellIds_.resize(childCount());
    QAccessible::Id &id = cellIds_[row * columnCount() + column];
    if (id == 0) {
        id = QAccessible::registerAccessibleInterface(
            new AccessibleGridCell(const_cast<AccessibleGrid *>(this), row, column));
    }
    return QAccessible::accessibleInterface(id);
}

QString AccessibleGrid::columnDescription(int column) const
{
    // Cells are addressed column first, the opposite of cellAt().
    return cells_->shownCell(column, 0).trimmed();
}

QString AccessibleGrid::rowDescription(int row) const
{
    return cells_->shownCell(0, row).trimmed();
}

int AccessibleGrid::columnCount() const
{
    return cells_->columnCount();
}

int AccessibleGrid::rowCount() const
{
    return cells_->rowCount();
}

} // namespace accessibility
