/*
 * Paints a table of texts whose first row and column look like headings. Each cell has two texts
 * under the same index: the one last set, in cells_, and the one on screen, in layouts_. Setting a
 * cell normally passes the text on to the screen, but while the grid is held it only records it,
 * and releasing the hold brings the screen up to date. Column widths and row heights are design
 * pixels and must be set before the texts, because they decide how many cells exist.
 */
#include "widgets/stringgrid.h"

#include "widgets/scale.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>

namespace widgets {

namespace {

// Design pixels between the grid's outer edge and its first row and column.
constexpr int border = 2;

// Empty parts are skipped and a word that is no number counts as 0, so "64, 80,,x" gives 64, 80,
// 0.
QList<int> parseNumbers(const QString &text)
{
    QList<int> numbers;
    for (const QString &word : text.split(u',', Qt::SkipEmptyParts)) {
        numbers.append(word.trimmed().toInt());
    }
    return numbers;
}

QString joinNumbers(const QList<int> &numbers)
{
    QStringList words;
    for (const int n : numbers) {
        words.append(QString::number(n));
    }
    return words.join(u',');
}

// Design offset of the edge before entry `index`.
int edge(const QList<int> &sizes, int index)
{
    // With sizes 64 and 80 the edges are 2, 66 and 146. An index equal to the number of sizes
    // gives the far edge of the last entry.
    int offset = border;
    for (int i = 0; i < index; ++i) {
        offset += sizes[i];
    }
    return offset;
}

} // namespace

StringGrid::StringGrid(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    // Every pixel is painted below, so what lies beneath need not be.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Returns the text last set, which differs from the visible one while the grid is held.
QString StringGrid::cell(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount()) {
        return {};
    }
    return cells_[index(column, row)];
}

void StringGrid::setCell(int column, int row, const QString &text)
{
    // Positions outside the grid are ignored, so callers may write past its edge.
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount()) {
        return;
    }
    QString &current = cells_[index(column, row)];
    if (current != text) {
        current = text;
        if (!held_) {
            showText(column, row, text);
        }
    }
}

// The single route by which a visible text changes: it repaints just that cell and tells assistive
// technology. The position must be within the grid.
void StringGrid::showText(int column, int row, const QString &text)
{
    QStaticText &shown = layouts_[index(column, row)];
    // Comparing with what is on screen lets a release walk over every cell yet repaint only those
    // that changed.
    if (shown.text() == text) {
        return;
    }
    shown.setText(text);
    update(cellRect(column, row));
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent change(this,
                                                QAccessibleTableModelChangeEvent::DataChanged);
        change.setFirstRow(row);
        change.setLastRow(row);
        change.setFirstColumn(column);
        change.setLastColumn(column);
        QAccessible::updateAccessibility(&change);
    }
}

QRect StringGrid::cellRect(int column, int row) const
{
    const Scale scale = Scale::of(this);
    // Both edges are summed in design pixels and then mapped, so rounding errors don't add up
    // across columns and adjoining cells share an edge.
    const int left = scale.map(edge(widths_, column));
    const int top = scale.map(edge(heights_, row));
    return {left, top, scale.map(edge(widths_, column + 1)) - left,
            scale.map(edge(heights_, row + 1)) - top};
}

QString StringGrid::columnWidths() const
{
    return joinNumbers(widths_);
}

void StringGrid::setColumnWidths(const QString &widths)
{
    widths_ = parseNumbers(widths);
    resizeCells();
}

QString StringGrid::rowHeights() const
{
    return joinNumbers(heights_);
}

void StringGrid::setRowHeights(const QString &heights)
{
    heights_ = parseNumbers(heights);
    resizeCells();
}

QStringList StringGrid::cellRows() const
{
    QStringList rows;
    for (int row = 0; row < rowCount(); ++row) {
        rows.append(cells_.mid(index(0, row), columnCount()).join(u'|'));
    }
    return rows;
}

void StringGrid::setCellRows(const QStringList &rows)
{
    for (int row = 0; row < rowCount(); ++row) {
        // Missing rows or columns read as empty and clear their cells; surplus ones are dropped.
        const QStringList texts = rows.value(row).split(u'|');
        for (int column = 0; column < columnCount(); ++column) {
            setCell(column, row, texts.value(column));
        }
    }
}

void StringGrid::resizeCells()
{
    // Existing texts keep their place in the flat list, not their column and row, so after a
    // change in the number of columns the rows have to be set again.
    cells_.resize(qsizetype(columnCount()) * rowCount());
    layouts_.resize(cells_.size());
    for (QStaticText &layout : layouts_) {
        // Entries added by the resize would otherwise guess the format and could take a text with
        // tags for markup.
        layout.setTextFormat(Qt::PlainText);
    }
    update();
}

// Freezes the grid on the given texts, listed in the order shownCells returns them, and leaves the
// set texts alone. Cells beyond the end of a short list keep what they show.
void StringGrid::holdShowing(const QStringList &shown)
{
    held_ = true;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (const qsizetype i = index(column, row); i < shown.size()) {
                showText(column, row, shown[i]);
            }
        }
    }
}

QStringList StringGrid::shownCells() const
{
    QStringList shown;
    shown.reserve(layouts_.size());
    for (const QStaticText &layout : layouts_) {
        shown.append(layout.text());
    }
    return shown;
}

// Holding leaves the screen as it is; releasing shows the latest text of each cell, skipping any
// values in between.
void StringGrid::setHeld(bool held)
{
    held_ = held;
    if (held) {
        return;
    }
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            showText(column, row, cells_[index(column, row)]);
        }
    }
}

QString StringGrid::shownCell(int column, int row) const
{
    if (column < 0 || row < 0 || column >= columnCount() || row >= rowCount()) {
        return {};
    }
    return layouts_[index(column, row)].text();
}

void StringGrid::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPalette &colors = palette();
    // The widget is declared opaque, so the strip around the cells has to be filled here too.
    painter.fillRect(event->rect(), colors.window());
    painter.setPen(colors.color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    const int padding = Scale::of(this).map(2);
    const QFontMetrics metrics(font());
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const QRect r = cellRect(column, row);
            if (!event->rect().intersects(r)) {
                continue;
            }
            const bool fixed = row == 0 || column == 0;
            // The last pixel column and row of the cell are left for the grid lines.
            const QRect inner = r.adjusted(0, 0, -1, -1);
            const int textTop = (inner.height() - metrics.height()) / 2;
            painter.fillRect(inner, fixed ? colors.button() : colors.base());
            painter.setPen(colors.color(fixed ? QPalette::Dark : QPalette::Midlight));
            painter.drawLine(r.topRight(), r.bottomRight());
            painter.drawLine(r.bottomLeft(), r.bottomRight());
            if (fixed) {
                painter.setPen(colors.color(QPalette::Light));
                painter.drawLine(inner.topLeft(), inner.topRight());
                painter.drawLine(inner.topLeft(), inner.bottomLeft());
            }
            painter.setPen(colors.color(fixed ? QPalette::ButtonText : QPalette::Text));
            painter.setClipRect(inner);
            const QStaticText &text = layouts_[index(column, row)];
            const QPointF at(inner.left() + padding, textTop + inner.top());
            // A translated heading a little too wide for its column is drawn a little
            // narrower, keeping its padding on the right as well.
            const int room = inner.width() - 2 * padding;
            // Measuring the ink is needed only when the laid-out width exceeds the room; 0 means
            // the text fits.
            const int ink =
                text.size().width() > room ? metrics.tightBoundingRect(text.text()).right() + 1 : 0;
            // With a room of 40, ink of 45 is squeezed to 40/45 of its width, while ink of 50 or
            // more is drawn at full width and cut off by the clip.
            if (ink > room && ink < 1.25 * room) {
                painter.save();
                // Moving the origin to the text first makes the squeeze start at its left edge
                // instead of shifting it.
                painter.translate(at);
                painter.scale(qreal(room) / ink, 1);
                painter.drawStaticText(0, 0, text);
                painter.restore();
            } else {
                painter.drawStaticText(at, text);
            }
            // Otherwise the next cell's background would be clipped to this one.
            painter.setClipping(false);
        }
    }
}

} // namespace widgets
