/*
 * Draws the last changes of a circuit's inputs as waveforms and offers the same levels to a screen
 * reader as a table. Traces come in through add() and are kept newest first, so change 0 is the
 * newest throughout. Painting, clicks and table cells share one set of geometry helpers in design
 * pixels: the painter is scaled, rectangles handed out go through widgets::Scale, and a click is
 * divided by the factor. The dock decides how many changes are kept and in how many columns,
 * except while paintPage() lays out a page. Code that alters traces_ must call changed()
 * afterwards, or the accessible description goes stale.
 */
#include "levels/timingdiagram.h"

#include "levels/diagramdock.h"
#include "levels/ripple.h"

#include "pictures/picturefiledialog.h"
#include "pictures/worksheet.h"
#include "widgets/scale.h"
#include "widgets/wiring.h"
#include "windowing/design.h"
#include "windowing/dialog.h"
#include "windowing/zoom.h"

#include <QAccessible>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace levels {

namespace {

// The diagram in design pixels, drawn at the circuit window's factor.
constexpr int margin = TimingDiagram::margin;
// Drawing, click mapping and table cells are computed from these sizes, so altering one moves them
// together. A block of ten gate delays is 12 + 84 + 10 * 30 = 396 wide.
constexpr int nameWidth = 84;
constexpr int delayWidth = 30;
constexpr int rowHeight = 18;
constexpr int titleHeight = 24;
constexpr int blockGap = 10;
constexpr int axisHeight = 22;
constexpr int fewestDelays = 10;
// The room kept for the gate delays: the longest change of the four circuits (M at 0000 in
// the incrementer-decrementer) and the one after it. A longer one widens it.
constexpr int keptDelays = 12;
constexpr int emptyHeight = 40;
constexpr int textHeight = 13;
constexpr int wave = 4; // a level's line from its row's top or bottom

// The diagram is a drawing on white, as the board is, whatever the palette.
const QColor paper = Qt::white;
const QColor ink(0x20, 0x20, 0x20);
const QColor gridLine(0xe4, 0xe4, 0xe4);
const QColor shownDelay(0xd6, 0xe2, 0xf5);
const QColor settle(0x20, 0x5c, 0xc0);
const QColor edge(0xb0, 0xb0, 0xb0);

// The blend is computed rather than drawn with transparency, so the fill is opaque: a channel of
// 90 becomes (90 + 2 * 255) / 3 = 200.
QColor highFill()
{
    const QColor high = widgets::Wiring::highColor();
    // A third of the wire's colour on the paper: the level reads at a glance, the line over it.
    return QColor((high.red() + 2 * paper.red()) / 3, (high.green() + 2 * paper.green()) / 3,
                  (high.blue() + 2 * paper.blue()) / 3);
}

// Sized in pixels, not points, so that the text keeps its proportion to the rows under the
// painter's scale, whatever the device's resolution.
QFont textFont(bool bold)
{
    QFont font;
    font.setPixelSize(textHeight);
    font.setBold(bold);
    return font;
}

} // namespace

// The dock is handed this object before traces_ and signalCount_ are initialised, so its
// constructor may store the pointer but must not ask the diagram for sizes or changes.
TimingDiagram::TimingDiagram(windowing::Dialog *window, int signalCount)
    : QWidget(window), dock_(new DiagramDock(this, window)), signalCount_(signalCount)
{
    setObjectName(QStringLiteral("TimingDiagram"));
    setWindowTitle(tr("Timing diagram — %1").arg(window->windowTitle()));
    setAccessibleName(tr("Timing diagram"));
    // The circuit's own pictures leave it out; its own are in its context menu, the keys
    // staying the circuit's.
    setProperty("inPictures", false);
    setFocusPolicy(Qt::NoFocus);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    new pictures::Worksheet(this, [window] {
        return window->pictureName() + u'-' + pictures::PictureFileDialog::fileWord(tr("timing"));
    });
    // The context menu is built from the widget's actions, so the window's own zoom actions appear
    // there too; a window without a Zoom child simply goes without them.
    if (auto *zoom = window->findChild<windowing::Zoom *>(QString(), Qt::FindDirectChildrenOnly)) {
        addActions(zoom->sizeActions());
    }
    // A child that is not hidden explicitly would appear together with its window; this one waits
    // for placeIn().
    hide();
    changed();
}

// The mark is cleared because shown_ refers to the newest change, which is now another one.
// Trimming comes before the width check, so a long change that has just dropped out no longer
// counts.
void TimingDiagram::add(schematic::Trace trace)
{
    traces_.prepend(std::move(trace));
    shown_ = -1;
    keepShown();
    // A change longer than the room kept for one: docked again, wider.
    if (dock_->docked() && fullDesignSize(dock_->changes(), dock_->columns()).width() >
                               windowing::Design::designGeometry(this).width()) {
        // One column has room for 12 gate delays, 456 + 12 = 468 wide. A change settling after 11
        // delays has 13 drawn and needs 486 + 12 = 498, so the place has to be worked out again.
        dock();
    }
    update();
    changed();
}

// Removes from the end of the list, where the oldest are. While docked the dock's number applies,
// otherwise the full four; what is removed here does not come back when more room is found later.
void TimingDiagram::keepShown()
{
    const int changes = dock_->docked() ? dock_->changes() : kept;
    if (traces_.size() > changes) {
        traces_.remove(changes, traces_.size() - changes);
    }
}

void TimingDiagram::dropNewest()
{
    if (!traces_.isEmpty()) {
        traces_.removeFirst();
        shown_ = -1;
        update();
        changed();
    }
}

void TimingDiagram::clear()
{
    traces_.clear();
    shown_ = -1;
    update();
    changed();
}

// Only a different delay causes a repaint. The accessible description does not mention the mark,
// so changed() is not needed.
void TimingDiagram::setShown(int delay)
{
    if (delay != shown_) {
        shown_ = delay;
        update();
    }
}

// A change settling after 9 delays has levels at 0 to 9, which is ten columns, and one more shows
// it at rest: 9 + 2 = 11. Shorter changes are drawn with at least ten. All blocks share this
// number, so one axis fits every block in a column.
int TimingDiagram::delaysDrawn() const
{
    int most = 0;
    for (const schematic::Trace &trace : traces_) {
        most = std::max(most, trace.delays());
    }
    return std::max(fewestDelays, most + 2);
}

int TimingDiagram::blockWidth(int delays)
{
    return margin + nameWidth + delays * delayWidth;
}

int TimingDiagram::blockHeight() const
{
    return titleHeight + signalCount_ * rowHeight + blockGap;
}

// The size for the changes present, unlike fullDesignSize(), which plans for a given number. The
// row count is rounded up: three changes in two columns take two rows. Without changes there is
// only room for the hint, 24 + 40 = 64 high.
QSize TimingDiagram::designSize() const
{
    const int changes = int(traces_.size());
    if (changes == 0) {
        return {blockWidth(delaysDrawn()) + margin, 2 * margin + emptyHeight};
    }
    const int across = std::min(columns(), changes);
    const int rows = (changes + columns() - 1) / columns();
    return {across * blockWidth(delaysDrawn()) + margin,
            margin + rows * blockHeight() + axisHeight + margin};
}

// Planning with at least 12 delays keeps the room steady while short changes come and go. Four
// changes of nine signals in two columns take 2 * 456 + 12 = 924 by 12 + 2 * 196 + 22 + 12 = 438.
// Both arguments have to be at least 1 for a sensible size, and columns must not be 0, as it
// divides.
QSize TimingDiagram::fullDesignSize(int changes, int columns) const
{
    const int rows = (changes + columns - 1) / columns;
    const int block = blockWidth(std::max(delaysDrawn(), keptDelays));
    return {std::min(columns, changes) * block + margin,
            margin + rows * blockHeight() + axisHeight + margin};
}

// Changes fill a row from left to right before the next row starts: with two columns, change 3 is
// in column 3 % 2 = 1 and, by blockTop(), in row 3 / 2 = 1.
int TimingDiagram::blockLeft(int change) const
{
    return (change % columns()) * blockWidth(delaysDrawn());
}

int TimingDiagram::blockTop(int change) const
{
    return margin + (change / columns()) * blockHeight();
}

QRect TimingDiagram::designLevelRect(int change, int signal, int delay) const
{
    return {blockLeft(change) + margin + nameWidth + delay * delayWidth,
            blockTop(change) + titleHeight + signal * rowHeight, delayWidth, rowHeight};
}

QRect TimingDiagram::levelRect(int change, int signal, int delay) const
{
    return widgets::Scale::of(this).map(designLevelRect(change, signal, delay));
}

// The axis stands once under the lowest row of blocks, in place of that row's closing gap. A label
// is centred on the line where its delay begins, hence the half width taken off: delay 0 of the
// first column starts at 12 + 84 - 15 = 81.
QRect TimingDiagram::axisLabel(int column, int delay) const
{
    const int rows = (int(traces_.size()) + columns() - 1) / columns();
    const int axisTop = margin + rows * blockHeight() - blockGap + 2;
    return {column * blockWidth(delaysDrawn()) + margin + nameWidth + delay * delayWidth -
                delayWidth / 2,
            axisTop, delayWidth, axisHeight};
}

QRect TimingDiagram::axisName(int column) const
{
    const QRect first = axisLabel(column, 0);
    return {column * blockWidth(delaysDrawn()) + margin, first.top(), nameWidth, axisHeight};
}

QString TimingDiagram::settledText(int change) const
{
    return Ripple::settledAfter(traces_[change].delays());
}

void TimingDiagram::dock()
{
    dock_->dock();
}

void TimingDiagram::undock()
{
    dock_->undock();
}

int TimingDiagram::keptHere() const
{
    return dock_->changes();
}

int TimingDiagram::keptBlockWidth() const
{
    return blockWidth(std::max(delaysDrawn(), keptDelays));
}

// Trims first, since the dock may now have room for fewer changes than were kept undocked, and
// calls changed() last so that the description lists only those left.
void TimingDiagram::placeIn(const QRect &design)
{
    keepShown();
    windowing::Design::placeAdded(this, design, textHeight);
    show();
    changed();
}

void TimingDiagram::changed()
{
    QStringList changes;
    for (int i = 0; i < traces_.size(); ++i) {
        changes.append(tr("%1, %2").arg(traces_[i].change(), settledText(i)));
    }
    setAccessibleDescription(
        changes.isEmpty() ? tr("No change yet: each click of a switch is drawn here.")
                          : tr("The last changes, newest first: %1.").arg(changes.join(u"; ")));
    // The reset tells the screen reader that rows and columns may both have changed, as a longer
    // change adds columns to all rows.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

// Only the newest change's level cells react, not its title or names. The position is turned into
// design pixels first; at x = 171 the delay is (171 - 96) / 30 = 2.5, cut to 2. A delay after the
// settling can be reported too, as those columns are drawn.
void TimingDiagram::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || traces_.isEmpty()) {
        return;
    }
    const double factor = widgets::Scale::of(this).factor();
    const QPointF at = event->position() / factor;
    const QRect first = designLevelRect(0, 0, 0);
    const QRect last =
        designLevelRect(0, int(traces_.front().names().size()) - 1, delaysDrawn() - 1);
    if (QRectF(first.united(last)).contains(at)) {
        emit delayClicked(int((at.x() - first.left()) / delayWidth));
    }
}

void TimingDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), paper);
    // Its edge along the board.
    painter.setPen(edge);
    // Drawn before the painter is scaled, so these are widget pixels and the line stays thin at
    // any factor.
    painter.drawLine(QPoint(0, 0), dock_->right() ? rect().bottomLeft() : rect().topRight());
    painter.setRenderHint(QPainter::Antialiasing);
    const double factor = widgets::Scale::of(this).factor();
    painter.scale(factor, factor);
    drawChanges(painter, shown_);
}

int TimingDiagram::columns() const
{
    return pageColumns_ > 0 ? pageColumns_ : dock_->columns();
}

void TimingDiagram::paintPage(QPainter &painter, const QRectF &room)
{
    // In as many columns as draw the changes largest.
    double scale = 0;
    for (int across = 1; across <= std::max<qsizetype>(1, traces_.size()); ++across) {
        pageColumns_ = across;
        const QSizeF size = designSize();
        const double fits = std::min(room.width() / size.width(), room.height() / size.height());
        if (fits > scale) {
            scale = fits;
        } else {
            pageColumns_ = across - 1;
            break;
        }
    }
    painter.save();
    painter.translate(room.topLeft());
    painter.scale(scale, scale);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(QRect(QPoint(), designSize()), paper);
    drawChanges(painter, -1);
    painter.restore();
    pageColumns_ = 0;
}

void TimingDiagram::drawChanges(QPainter &painter, int shown) const
{
    painter.setPen(ink);
    if (traces_.isEmpty()) {
        painter.setFont(textFont(false));
        painter.drawText(
            QRect(QPoint(margin, margin), designSize() - 2 * QSize(margin, margin)),
            Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap,
            tr("Click a switch: each change is drawn here, gate delay by gate delay."));
        return;
    }
    const int delays = delaysDrawn();
    const QColor high = widgets::Wiring::highColor();
    const QColor fill = highFill();
    for (int c = 0; c < traces_.size(); ++c) {
        const schematic::Trace &trace = traces_[c];
        const int names = blockLeft(c) + margin;
        const int left = names + nameWidth;
        const int top = blockTop(c);
        const int rowsTop = top + titleHeight;
        const int rows = int(trace.names().size());
        const QRect block(left, rowsTop, delays * delayWidth, rows * rowHeight);
        painter.setFont(textFont(true));
        painter.setPen(ink);
        painter.drawText(QRect(names, top, block.right() - names, titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         tr("%1 · %2").arg(trace.change(), settledText(c)));
        // Painted before the grid and the waves so that they lie over it.
        if (c == 0 && shown >= 0) {
            painter.fillRect(
                designLevelRect(0, 0, shown).united(designLevelRect(0, rows - 1, shown)),
                shownDelay);
        }
        painter.setPen(QPen(gridLine, 1));
        for (int t = 0; t <= delays; ++t) {
            painter.drawLine(left + t * delayWidth, block.top(), left + t * delayWidth,
                             block.bottom());
        }
        painter.setFont(textFont(false));
        for (int s = 0; s < rows; ++s) {
            const int y = rowsTop + s * rowHeight;
            painter.setPen(ink);
            painter.drawText(QRect(names, y, nameWidth - 6, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, trace.names()[s]);
            const int highY = y + wave;
            const int lowY = y + rowHeight - wave;
            for (int t = 0; t < delays; ++t) {
                const int x = left + t * delayWidth;
                // Every block runs to the shared number of delays, so a short change is also asked
                // for levels after its own settling, and the trace has to answer for those.
                const bool level = trace.level(s, t);
                if (level) {
                    painter.fillRect(QRect(x, highY, delayWidth, lowY - highY), fill);
                }
                painter.setPen(QPen(level ? high : ink, 1.5));
                painter.drawLine(x, level ? highY : lowY, x + delayWidth, level ? highY : lowY);
                // A vertical stroke joins the two levels where the signal flips; delay 0 has
                // nothing before it to compare with.
                if (t > 0 && level != trace.level(s, t - 1)) {
                    painter.setPen(QPen(ink, 1.5));
                    painter.drawLine(x, highY, x, lowY);
                }
            }
        }
        const int settledX = left + trace.delays() * delayWidth;
        painter.setPen(QPen(settle, 1.5, Qt::DashLine));
        painter.drawLine(settledX, block.top() - 2, settledX, block.bottom() + 2);
    }
    painter.setPen(ink);
    painter.setFont(textFont(false));
    for (int column = 0; column < std::min(columns(), int(traces_.size())); ++column) {
        painter.drawText(axisName(column), Qt::AlignLeft | Qt::AlignVCenter, tr("gate delay"));
        // At the ticks where the levels change.
        for (int t = 0; t < delays; ++t) {
            painter.drawText(axisLabel(column, t), Qt::AlignCenter, QString::number(t));
        }
    }
}

int TimingDiagram::columnCount() const
{
    return 1 + delaysDrawn();
}

int TimingDiagram::rowCount() const
{
    int rows = 1;
    for (const schematic::Trace &trace : traces_) {
        rows += int(trace.names().size());
    }
    return rows;
}

// Row 0 is the heading, which callers deal with first. With two changes of nine signals, rows 1 to
// 9 belong to the newest, and row 12 gives change 1, signal 12 - 10 = 2. A row past the end gives
// -1 for both.
std::pair<int, int> TimingDiagram::signalAt(int row) const
{
    int first = 1;
    for (int c = 0; c < traces_.size(); ++c) {
        const int rows = int(traces_[c].names().size());
        if (row < first + rows) {
            return {c, row - first};
        }
        first += rows;
    }
    return {-1, -1};
}

// Column 0 holds the names, so column n stands for gate delay n - 1. Each name carries its change,
// since the same signals recur in every change.
QString TimingDiagram::shownCell(int column, int row) const
{
    if (row == 0) {
        return column == 0 ? tr("Signal") : tr("gate delay %1").arg(column - 1);
    }
    const auto [change, signal] = signalAt(row);
    if (change < 0 || column < 0 || column >= columnCount()) {
        return {};
    }
    const schematic::Trace &trace = traces_[change];
    if (column == 0) {
        return tr("%1 in %2").arg(trace.names()[signal], trace.change());
    }
    return trace.level(signal, column - 1) ? QStringLiteral("1") : QStringLiteral("0");
}

// The heading cells point to the axis under the first column of changes, the other cells to their
// place in their own block.
QRect TimingDiagram::cellRect(int column, int row) const
{
    const widgets::Scale scale = widgets::Scale::of(this);
    if (row == 0) {
        return scale.map(column == 0 ? axisName(0) : axisLabel(0, column - 1));
    }
    const auto [change, signal] = signalAt(row);
    if (change < 0) {
        return {};
    }
    if (column == 0) {
        return scale.map(QRect(blockLeft(change) + margin, designLevelRect(change, signal, 0).top(),
                               nameWidth, rowHeight));
    }
    return levelRect(change, signal, column - 1);
}

} // namespace levels
