/*
 * Declares a read-only table over a widget that draws its own cells. The widget serves the general
 * accessibility queries and the Cells pointer supplies sizes, texts and rectangles. Selection
 * queries answer that nothing is selected, and requests to select are refused.
 */
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QSize>

namespace widgets {
class Cells;
}

namespace accessibility {

// A control with cells as a screen reader sees it: a table whose first row and column are
// headers and whose cells read their text.
class AccessibleGrid : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    // Both arguments are meant to be the same object seen through two types; cell rectangles from
    // cells are mapped to the screen through widget.
    AccessibleGrid(QWidget *widget, const widgets::Cells *cells);
    ~AccessibleGrid() override;

    const widgets::Cells *cells() const { return cells_; }
    QWidget *control() const { return widget(); }

    void *interface_cast(QAccessible::InterfaceType type) override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

    // The interface returned belongs to Qt's accessibility registry, so callers must not delete
    // it. Null outside the table.
    QAccessibleInterface *cellAt(int row, int column) const override;
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QString columnDescription(int column) const override;
    QString rowDescription(int row) const override;
    int columnCount() const override;
    int rowCount() const override;
    int selectedCellCount() const override { return 0; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    void forgetCells() const;

    // Not owned.
    const widgets::Cells *cells_;
    // Columns by rows at the time cellIds_ was filled. Mutable, like the ids, because the const
    // cellAt() updates it.
    mutable QSize shape_;
    // Row by row, row * columns + column; 0 where no cell has been asked for.
    mutable QList<QAccessible::Id> cellIds_;
};

} // namespace accessibility
