#include "levels/timingdiagram.h"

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
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace levels {

namespace {

// The diagram in design pixels, drawn at the circuit window's factor.
constexpr int margin = 12;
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
    font.setPixelSize(textHeight);
    font.setBold(bold);
    return font;
}

} // namespace

TimingDiagram::TimingDiagram(windowing::Dialog *window, int signalCount)
    : QWidget(window), window_(window), signalCount_(signalCount)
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
    if (auto *zoom = window->findChild<windowing::Zoom *>(QString(), Qt::FindDirectChildrenOnly)) {
        addActions(zoom->sizeActions());
    }
    hide();
    changed();
}

void TimingDiagram::add(schematic::Trace trace)
{
    traces_.prepend(std::move(trace));
    shown_ = -1;
    keepShown();
    // A change longer than the room kept for one: docked again, wider.
    if (docked_ && fullDesignSize(keptHere_, columns_).width() >
                       windowing::Design::designGeometry(this).width()) {
        dock();
    }
    update();
    changed();
}

void TimingDiagram::keepShown()
{
    const int changes = docked_ ? keptHere_ : kept;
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

QSize TimingDiagram::designSize() const
{
    const int changes = int(traces_.size());
    if (changes == 0) {
        return {blockWidth(delaysDrawn()) + margin, 2 * margin + emptyHeight};
    }
    const int columns = std::min(columns_, changes);
    const int rows = (changes + columns_ - 1) / columns_;
    return {columns * blockWidth(delaysDrawn()) + margin,
            margin + rows * blockHeight() + axisHeight + margin};
}

QSize TimingDiagram::fullDesignSize(int changes, int columns) const
{
    const int rows = (changes + columns - 1) / columns;
    const int block = blockWidth(std::max(delaysDrawn(), keptDelays));
    return {std::min(columns, changes) * block + margin,
            margin + rows * blockHeight() + axisHeight + margin};
}

int TimingDiagram::blockLeft(int change) const
{
    return (change % columns_) * blockWidth(delaysDrawn());
}

int TimingDiagram::blockTop(int change) const
{
    return margin + (change / columns_) * blockHeight();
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

QRect TimingDiagram::axisLabel(int column, int delay) const
{
    const int rows = (int(traces_.size()) + columns_ - 1) / columns_;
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
    if (!docked_) {
        board_ = windowing::Design::designSize(window_);
    }
    // The room the window has on its screen: all of it full screen, else all but a frame.
    const QScreen *screen = window_->screen();
    const QSize room = window_->isFullScreen() ? screen->geometry().size()
                                               : screen->availableGeometry().size() -
                                                     QSize(widgets::Scale::frameAllowance,
                                                           widgets::Scale::frameAllowance);
    const auto fit = [room](QSize design) {
        return std::min(double(room.width()) / design.width(),
                        double(room.height()) / design.height());
    };
    // Right of the board, the changes one under the other; below it, side by side as far
    // as the board is wide.
    const int below =
        std::max(1, (board_.width() - margin) / blockWidth(std::max(delaysDrawn(), keptDelays)));
    struct Layout {
        bool right;
        int changes;
        QSize design;
    };
    QList<Layout> layouts;
    for (int changes = kept; changes >= 1; --changes) {
        const QSize beside = fullDesignSize(changes, 1);
        const QSize under = fullDesignSize(changes, below);
        layouts.append(
            {true, changes,
             QSize(board_.width() + beside.width(), std::max(board_.height(), beside.height()))});
        layouts.append(
            {false, changes,
             QSize(std::max(board_.width(), under.width()), board_.height() + under.height())});
    }
    // The most changes that leave the board as large as it fits the screen alone, up to the
    // ordinary factor; else the largest board, with as many changes as that leaves room for.
    const double board = std::min(fit(board_), widgets::Scale::ordinaryFactor);
    auto chosen = std::find_if(layouts.cbegin(), layouts.cend(), [&](const Layout &layout) {
        return fit(layout.design) >= board - 1e-3;
    });
    if (chosen == layouts.cend()) {
        chosen = std::max_element(
            layouts.cbegin(), layouts.cend(),
            [&](const Layout &a, const Layout &b) { return fit(a.design) < fit(b.design) - 1e-3; });
    }
    right_ = chosen->right;
    keptHere_ = chosen->changes;
    columns_ = right_ ? 1 : below;
    docked_ = true;
    keepShown();
    const QSize design = chosen->design;
    const QSize diagram = fullDesignSize(keptHere_, columns_);
    windowing::Design::setDesignSize(window_, design);
    windowing::Design::placeAdded(this,
                                  right_
                                      ? QRect(board_.width(), 0, diagram.width(), design.height())
                                      : QRect(0, board_.height(), design.width(), diagram.height()),
                                  textHeight);
    show();
    refit();
    changed();
    watchScreen();
}

// Docked again for a screen that changes size, or another screen.
void TimingDiagram::watchScreen()
{
    if (QWindow *handle = window_->windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &TimingDiagram::followScreen,
                Qt::UniqueConnection);
    }
    QScreen *now = window_->screen();
    if (now != watched_) {
        if (watched_ != nullptr) {
            disconnect(watched_, nullptr, this, nullptr);
        }
        watched_ = now;
        connect(now, &QScreen::availableGeometryChanged, this, &TimingDiagram::followScreen);
    }
}

void TimingDiagram::followScreen()
{
    watchScreen();
    if (docked_) {
        dock();
    }
}

void TimingDiagram::undock()
{
    if (!docked_) {
        return;
    }
    docked_ = false;
    hide();
    windowing::Design::setDesignSize(window_, board_);
    refit();
}

void TimingDiagram::refit()
{
    if (auto *zoom = window_->findChild<windowing::Zoom *>(QString(), Qt::FindDirectChildrenOnly)) {
        zoom->designChanged();
    } else {
        const widgets::Scale scale = widgets::Scale::of(window_);
        windowing::Design::relayout(window_, scale);
        window_->setFixedSize(windowing::Design::windowSize(window_, scale));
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
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    }
}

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
    painter.drawLine(QPoint(0, 0), right_ ? rect().bottomLeft() : rect().topRight());
    painter.setRenderHint(QPainter::Antialiasing);
    const double factor = widgets::Scale::of(this).factor();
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
            painter.drawText(QRect(names, y, nameWidth - 6, rowHeight),
                             Qt::AlignLeft | Qt::AlignVCenter, trace.names()[s]);
            const int highY = y + wave;
            const int lowY = y + rowHeight - wave;
            for (int t = 0; t < delays; ++t) {
                const int x = left + t * delayWidth;
                const bool level = trace.level(s, t);
                if (level) {
                    painter.fillRect(QRect(x, highY, delayWidth, lowY - highY), fill);
                }
                painter.setPen(QPen(level ? high : ink, 1.5));
                painter.drawLine(x, level ? highY : lowY, x + delayWidth, level ? highY : lowY);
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
    for (int column = 0; column < std::min(columns_, int(traces_.size())); ++column) {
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
