#pragma once

#include "widgets/cells.h"

#include <QList>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

namespace widgets {

// A read-only grid of text cells with one fixed (header) row and one fixed column.
// Column widths and row heights are design pixels; each cell's last pixel row and column
// is its grid line. The definition gives the initial cells one row per string, the cells
// of a row separated by '|'.
class StringGrid : public QWidget, public Cells {
    Q_OBJECT
    Q_PROPERTY(QString columnWidths READ columnWidths WRITE setColumnWidths)
    Q_PROPERTY(QString rowHeights READ rowHeights WRITE setRowHeights)
    Q_PROPERTY(QStringList cellRows READ cellRows WRITE setCellRows)
public:
    explicit StringGrid(QWidget *parent = nullptr);

    int columnCount() const override { return static_cast<int>(widths_.size()); }
    int rowCount() const override { return static_cast<int>(heights_.size()); }

    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);
    // While held the grid goes on showing what it showed, cell() reading what was written
    // since; let go, it shows that.
    void setHeld(bool held);
    // Held, showing cells that shownCells() read, until let go.
    void holdShowing(const QStringList &shown);
    QString shownCell(int column, int row) const override;
    QStringList shownCells() const;
    // The cell's rectangle in this control's pixels, grid line included.
    QRect cellRect(int column, int row) const override;

    QString columnWidths() const;
    void setColumnWidths(const QString &widths);
    QString rowHeights() const;
    void setRowHeights(const QString &heights);
    QStringList cellRows() const;
    void setCellRows(const QStringList &rows);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void resizeCells();
    // Shows a cell's text, and tells a screen reader that it changed.
    void showText(int column, int row, const QString &text);
    qsizetype index(int column, int row) const { return qsizetype(row) * columnCount() + column; }

    QList<int> widths_;
    QList<int> heights_;
    QStringList cells_;
    // Laid out once per text, not on every paint.
    QList<QStaticText> layouts_;
    bool held_ = false;
};

} // namespace widgets
