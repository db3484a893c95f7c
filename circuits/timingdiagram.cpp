/*
 * Draws the recorded traces of a circuit's input changes as stacked waveforms and offers the same
 * data as an accessible table. Geometry is worked out in unscaled design pixels and then mapped by
 * the widget's Scale; painting, mouse hits and table cells all build on blockTop() and the same
 * constants, so they agree. Each edit of traces_ runs relayout(), which may drop the oldest
 * entries and resizes the widget, then changed(), which renews the accessible text. An event
 * filter ties the diagram to the circuit window: hiding that hides it, resizing that lays it out
 * again.
 */
#include "circuits/timingdiagram.h"

#include "circuits/ripple.h"

#include "widgets/dialog.h"
#include "widgets/scale.h"
#include "widgets/wiring.h"
#include "widgets/worksheet.h"
#include "widgets/zoom.h"

#include <QAccessible>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace circuits {

namespace {

// The diagram in design pixels, drawn at the circuit window's factor.
constexpr int margin = 12;
constexpr int nameWidth = 84;
constexpr int delayWidth = 30;
constexpr int rowHeight = 18;
constexpr int titleHeight = 24;
constexpr int blockGap = 10;
constexpr int axisHeight = 22;
// Keeps the width steady for short changes: up to 8 delays the diagram stays 10 columns wide.
constexpr int fewestDelays = 10;
constexpr int emptyHeight = 40;
constexpr int textHeight = 13;
constexpr int wave = 4; // a level's line from its row's top or bottom

// The diagram is a drawing on white, as the board is, whatever the palette.
const QColor paper = Qt::white;
const QColor ink(0x20, 0x20, 0x20);
const QColor gridLine(0xe4, 0xe4, 0xe4);
const QColor shownDelay(0xd6, 0xe2, 0xf5);
const QColor settle(0x20, 0x5c, 0xc0);

// A colour channel of 0 comes out as 170, while one of 255 stays 255.
QColor highFill()
{
    const QColor high = widgets::Wiring::highColor();
    // A third of the wire's colour on the paper: the level reads at a glance, the line over it.
    return QColor((high.red() + 2 * paper.red()) / 3, (high.green() + 2 * paper.green()) / 3,
                  (high.blue() + 2 * paper.blue()) / 3);
}

QFont textFont(bool bold)
{
    QFont font;
    // Pixels rather than points: they are design pixels, which the painter's scale turns into the
    // real size, so the text grows with the rows.
    font.setPixelSize(textHeight);
    font.setBold(bold);
    return font;
}

} // namespace

TimingDiagram::TimingDiagram(widgets::Dialog *window, int signalCount)
    : QWidget(window, Qt::Dialog), window_(window), signalCount_(signalCount)
{
    setObjectName(QStringLiteral("TimingDiagram"));
    setWindowTitle(tr("Timing diagram — %1").arg(window->windowTitle()));
    setAccessibleName(tr("Timing diagram"));
    // Shown beside the circuit, whose keys go on acting, clicked or not; copying and saving
    // the diagram are in its context menu.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    // With this policy the widget's own actions() make up the menu, which is why the zoom's size
    // actions are added to this widget below.
    setContextMenuPolicy(Qt::ActionsContextMenu);
    new widgets::Worksheet(this,
                           [window] { return window->pictureName() + QStringLiteral("-timing"); });
    if (auto *zoom = window->findChild<widgets::Zoom *>(QString(), Qt::FindDirectChildrenOnly)) {
        addActions(zoom->sizeActions());
    }
    window->installEventFilter(this);
    relayout();
    changed();
}

void TimingDiagram::add(schematic::Trace trace)
{
    traces_.prepend(std::move(trace));
    // The delay shown belongs to the newest change, and that is now another one.
    shown_ = -1;
    // relayout() goes first because it may drop the oldest change, and changed() should end up
    // describing the list that is left.
    relayout();
    changed();
}

void TimingDiagram::dropNewest()
{
    if (!traces_.isEmpty()) {
        traces_.removeFirst();
        shown_ = -1;
        relayout();
        changed();
    }
}

void TimingDiagram::clear()
{
    traces_.clear();
    shown_ = -1;
    relayout();
    changed();
}

void TimingDiagram::setShown(int delay)
{
    if (delay != shown_) {
        shown_ = delay;
        update();
    }
}

int TimingDiagram::delaysDrawn() const
{
    int most = 0;
    for (const schematic::Trace &trace : traces_) {
        most = std::max(most, trace.delays());
    }
    // A change of n delays takes columns 0 to n and one more after them, so n + 2: 9 delays give
    // 11 columns. The longest change sets the count for all blocks, as they share one axis.
    return std::max(fewestDelays, most + 2);
}

QSize TimingDiagram::designSize() const
{
    // At the fewest 10 delays this is 24 + 84 + 300 = 408 design pixels.
    const int width = 2 * margin + nameWidth + delaysDrawn() * delayWidth;
    if (traces_.isEmpty()) {
        return {width, 2 * margin + emptyHeight};
    }
    return {width, blockTop(int(traces_.size())) + axisHeight + margin};
}

QSize TimingDiagram::fullDesignSize(int changes) const
{
    // Must match what blockTop() adds per change, with signalCount_ standing for the rows of each
    // trace. If a trace had more names than that, the real diagram would outgrow the room reckoned
    // here. Five signals make a block of 24 + 90 + 10 = 124.
    const int block = titleHeight + signalCount_ * rowHeight + blockGap;
    return {designSize().width(), margin + changes * block + axisHeight + margin};
}

int TimingDiagram::keptHere() const
{
    // factorFor() never exceeds the circuit window's own factor. Were the limit not lowered to it,
    // a circuit shown at 0.5 would fail the 0.6 test at every count and cut the diagram down to
    // one change, however large the screen.
    const double readable = std::min(readableFactor, widgets::Scale::of(window_).factor());
    int changes = kept;
    // At least one change is kept, even where it cannot be shown at a readable size.
    while (changes > 1 && factorFor(fullDesignSize(changes)) < readable) {
        --changes;
    }
    return changes;
}

int TimingDiagram::blockTop(int change) const
{
    int top = margin;
    for (int i = 0; i < change; ++i) {
        // Every block counts its trailing gap, so blockTop(traces_.size()) is one gap below the
        // last row; axisLabel() takes that gap back.
        top += titleHeight + int(traces_[i].names().size()) * rowHeight + blockGap;
    }
    return top;
}

QRect TimingDiagram::designLevelRect(int change, int signal, int delay) const
{
    return {margin + nameWidth + delay * delayWidth,
            blockTop(change) + titleHeight + signal * rowHeight, delayWidth, rowHeight};
}

QRect TimingDiagram::levelRect(int change, int signal, int delay) const
{
    return widgets::Scale::of(this).map(designLevelRect(change, signal, delay));
}

QRect TimingDiagram::axisLabel(int delay) const
{
    const int axisTop = blockTop(int(traces_.size())) - blockGap + 2;
    // Shifted left by half a column so that the number is centred on the grid line where the delay
    // begins: delay 0 begins at 96, and its label spans 81 to 111.
    return {margin + nameWidth + delay * delayWidth - delayWidth / 2, axisTop, delayWidth,
            axisHeight};
}

QString TimingDiagram::settledText(int change) const
{
    return Ripple::settledAfter(traces_[change].delays());
}

QScreen *TimingDiagram::shownOn() const
{
    // Until it is shown, the diagram's own screen says nothing about where it will appear, so the
    // circuit's is used.
    return isVisible() ? screen() : window_->screen();
}

// As large as the circuit, but on its screen.
double TimingDiagram::factorFor(QSize design) const
{
    double factor = widgets::Scale::of(window_).factor();
    if (const QScreen *screen = shownOn()) {
        const QSize room = screen->availableGeometry().size() -
                           QSize(widgets::Scale::frameAllowance, widgets::Scale::frameAllowance);
        // The tighter of the two directions decides: a design 800 high in a room of 600 gives at
        // most 0.75, even if the width would fit at 1.
        factor = std::min({factor, double(room.width()) / design.width(),
                           double(room.height()) / design.height()});
    }
    return factor;
}

void TimingDiagram::relayout()
{
    // At the factor it will have once full, so that it does not shrink as the changes come.
    const int changes = keptHere();
    // The newest is at the front, so cutting from the end drops the oldest. A resize of the
    // circuit or a move to another screen can lead here without an edit of traces_, so the
    // accessible text is renewed on the spot.
    if (traces_.size() > changes) {
        traces_.remove(changes, traces_.size() - changes);
        changed();
    }
    const QSize design = designSize();
    const widgets::Scale scale(factorFor(fullDesignSize(changes)));
    // Taken before the size changes: whether the diagram touched the right or bottom edge can only
    // be told from its old frame.
    const QRect before = frameGeometry();
    widgets::Scale::set(this, scale);
    setFixedSize(scale.map(design));
    if (const QScreen *screen = shownOn(); isVisible() && screen != nullptr) {
        // A diagram in a corner of the screen stays in it as it grows or shrinks.
        const QRect room = screen->availableGeometry();
        QRect frame = frameGeometry();
        if (before.right() >= room.right()) {
            frame.moveRight(room.right());
        }
        if (before.bottom() >= room.bottom()) {
            frame.moveBottom(room.bottom());
        }
        move(widgets::Scale::keptOn(frame, room).topLeft());
    }
    update();
}

void TimingDiagram::showBeside(const QList<QRect> &switches, const QRect &results)
{
    relayout();
    // A diagram already on show stays where the user has put it.
    if (!isVisible()) {
        const QRect owner = window_->frameGeometry();
        const QRect room = window_->screen()->availableGeometry();
        const int frame = widgets::Scale::frameAllowance;
        // Placed for the room it takes once full, so that it does not grow over the window.
        const QSize full = widgets::Scale::of(this).map(fullDesignSize(keptHere()));
        // Window frames add to the widget's own size, and mostly in height because of the title
        // bar, hence a quarter of the allowance across and all of it down.
        const QSize outer = full + QSize(frame / 4, frame);
        constexpr int gap = 8;
        // Right of the window or left of it where there is room; else in a corner of the
        // screen, the first that leaves the switches and the results clear, or the one that
        // covers fewest switches and least of the results.
        const QList<QRect> places{
            QRect(QPoint(owner.right() + 1 + gap, owner.top()), outer),
            QRect(QPoint(owner.left() - gap - outer.width(), owner.top()), outer),
            QRect(room.bottomRight() + QPoint(1, 1) - QPoint(outer.width(), outer.height()), outer),
            QRect(QPoint(room.right() + 1 - outer.width(), room.top()), outer),
            QRect(QPoint(room.left(), room.bottom() + 1 - outer.height()), outer),
            QRect(room.topLeft(), outer),
        };
        // The cost of a place. Each switch it touches costs a whole screen's area, so on a 1000 by
        // 800 screen one switch adds 800000, more than any overlap with results lying on that
        // screen. The switches and results must be in global coordinates, like the places they are
        // compared with.
        const auto covered = [&](const QRect &place) {
            const QRect shown = place & results;
            qint64 cost = qint64(shown.width()) * shown.height();
            for (const QRect &control : switches) {
                cost += place.intersects(control) ? qint64(room.width()) * room.height() : 0;
            }
            return cost;
        };
        QRect best;
        qint64 least = -1;
        for (qsizetype i = 0; i < places.size(); ++i) {
            const bool beside = i < 2;
            // The first two places count only if they fit whole; pushed back onto the screen they
            // would cover the circuit window. The four corners are not skipped, so best is set by
            // the end of the loop.
            if (beside && !room.contains(places[i])) {
                continue;
            }
            const QRect place = widgets::Scale::keptOn(places[i], room);
            const qint64 area = covered(place);
            // A least of −1 means no place has been taken yet. The strict comparison leaves a tie
            // with the earlier place in the list.
            if (least < 0 || area < least) {
                best = place;
                least = area;
            }
            if (area == 0) {
                break;
            }
        }
        move(best.topLeft());
    }
    // A platform that activates what is shown gives the keyboard back to the circuit; a
    // window manager that raises it with the keyboard is asked to keep the diagram on top.
    const bool circuitActive = window_->isActiveWindow();
    show();
    if (circuitActive) {
        window_->activateWindow();
    }
    raise();
    // The native window exists only once the widget has been shown, so the connection cannot be
    // made in the constructor. The flag keeps later calls from connecting again, which would lay
    // the diagram out several times per screen change.
    if (!followingScreen_ && windowHandle() != nullptr) {
        followingScreen_ = true;
        connect(windowHandle(), &QWindow::screenChanged, this, &TimingDiagram::relayout);
    }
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
    // Rows and columns may both have changed in number, so the whole table is reported as reset
    // rather than single cells.
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

void TimingDiagram::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TimingDiagram::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || traces_.isEmpty()) {
        return;
    }
    const double factor = widgets::Scale::of(this).factor();
    // Back to design pixels, so the hit test can use the unscaled rectangles. At factor 1.5 a
    // click at x = 240 becomes 160; less the 96 left of the first column that is 64, and 64 / 30
    // gives delay 2.
    const QPointF at = event->position() / factor;
    const QRect first = designLevelRect(0, 0, 0);
    const QRect last = designLevelRect(0, int(traces_.front().names().size()) - 1, 0);
    if (at.x() >= first.left() && at.y() >= first.top() && at.y() <= last.bottom()) {
        emit delayClicked(int((at.x() - first.left()) / delayWidth));
    }
}

bool TimingDiagram::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        if (event->type() == QEvent::Hide) {
            hide();
        } else if (event->type() == QEvent::Resize && isVisible()) {
            // Zoomed, or laid out for another screen.
            relayout();
        }
    }
    // The events are only observed: the circuit window still receives them.
    return QWidget::eventFilter(watched, event);
}

void TimingDiagram::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), paper);
    painter.setRenderHint(QPainter::Antialiasing);
    const double factor = widgets::Scale::of(this).factor();
    // From here on everything is drawn in design pixels.
    painter.scale(factor, factor);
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
    const int left = margin + nameWidth;
    const QColor high = widgets::Wiring::highColor();
    const QColor fill = highFill();
    for (int c = 0; c < traces_.size(); ++c) {
        const schematic::Trace &trace = traces_[c];
        const int top = blockTop(c);
        const int rowsTop = top + titleHeight;
        const int rows = int(trace.names().size());
        const QRect block(left, rowsTop, delays * delayWidth, rows * rowHeight);
        painter.setFont(textFont(true));
        painter.setPen(ink);
        painter.drawText(QRect(margin, top, block.right() - margin, titleHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         tr("%1 · %2").arg(trace.change(), settledText(c)));
        // Painted before the grid and the waves so that they stay visible on top. Joining the
        // cells of the first and last row gives the full height of the column.
        if (c == 0 && shown_ >= 0) {
            painter.fillRect(
                designLevelRect(0, 0, shown_).united(designLevelRect(0, rows - 1, shown_)),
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
            painter.drawText(QRect(margin, y, nameWidth - 6, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, trace.names()[s]);
            const int highY = y + wave;
            const int lowY = y + rowHeight - wave;
            for (int t = 0; t < delays; ++t) {
                const int x = left + t * delayWidth;
                // Every block is drawn to the common width, so a short trace is also asked for
                // levels past its own last delay.
                const bool level = trace.level(s, t);
                if (level) {
                    painter.fillRect(QRect(x, highY, delayWidth, lowY - highY), fill);
                }
                painter.setPen(QPen(level ? high : ink, 1.5));
                painter.drawLine(x, level ? highY : lowY, x + delayWidth, level ? highY : lowY);
                // The upright edge stands at the start of the delay with the new level. Delay 0
                // has none, as there is no earlier level to compare with.
                if (t > 0 && level != trace.level(s, t - 1)) {
                    painter.setPen(QPen(ink, 1.5));
                    painter.drawLine(x, highY, x, lowY);
                }
            }
        }
        // The dashed line stands at the left edge of the column numbered delays(): for 3 delays at
        // 96 + 90 = 186.
        const int settledX = left + trace.delays() * delayWidth;
        painter.setPen(QPen(settle, 1.5, Qt::DashLine));
        painter.drawLine(settledX, block.top() - 2, settledX, block.bottom() + 2);
    }
    const int axisTop = axisLabel(0).top();
    painter.setPen(ink);
    painter.setFont(textFont(false));
    painter.drawText(QRect(margin, axisTop, nameWidth, axisHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, tr("gate delay"));
    // At the ticks where the levels change.
    for (int t = 0; t < delays; ++t) {
        painter.drawText(axisLabel(t), Qt::AlignCenter, QString::number(t));
    }
}

int TimingDiagram::columnCount() const
{
    return 1 + delaysDrawn();
}

int TimingDiagram::rowCount() const
{
    // The extra row is the header with the delay numbers.
    int rows = 1;
    for (const schematic::Trace &trace : traces_) {
        rows += int(trace.names().size());
    }
    return rows;
}

std::pair<int, int> TimingDiagram::signalAt(int row) const
{
    // Signal rows start at 1. With two changes of five signals, row 7 is past the first change's
    // rows 1 to 5 and comes out as change 1, signal 1; row 11 is past the end and gives −1, −1.
    // Callers must deal with the header row first, as row 0 would come out as signal −1.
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
    // Column 0 holds the names, so column n shows delay n − 1.
    return trace.level(signal, column - 1) ? QStringLiteral("1") : QStringLiteral("0");
}

QRect TimingDiagram::cellRect(int column, int row) const
{
    const widgets::Scale scale = widgets::Scale::of(this);
    // The header is the first row of the table but is drawn last, as the axis under the
    // newest-first blocks, so its cells lie at the bottom.
    if (row == 0) {
        const int axisTop = axisLabel(0).top();
        return scale.map(column == 0 ? QRect(margin, axisTop, nameWidth, axisHeight)
                                     : axisLabel(column - 1));
    }
    const auto [change, signal] = signalAt(row);
    if (change < 0) {
        return {};
    }
    if (column == 0) {
        return scale.map(
            QRect(margin, designLevelRect(change, signal, 0).top(), nameWidth, rowHeight));
    }
    return levelRect(change, signal, column - 1);
}

} // namespace circuits
