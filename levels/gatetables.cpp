#include "levels/gatetables.h"

#include "widgets/image.h"
#include "widgets/scale.h"
#include "windowing/dialog.h"

#include <QAction>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <optional>

namespace levels {

GateTables::GateTables(windowing::Dialog *window,
                       std::function<schematic::TruthTable(const widgets::Image *)> table)
    : QObject(window), window_(window), table_(std::move(table)),
      nextGate_(new QAction(tr("Next gate's truth table"), window)),
      previousGate_(new QAction(tr("Previous gate's truth table"), window))
{
    nextGate_->setShortcut(QKeySequence(Qt::Key_T));
    previousGate_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_T));
    for (QAction *action : {nextGate_, previousGate_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setAutoRepeat(false);
    }
    connect(nextGate_, &QAction::triggered, this, [this] { focusGate(1); });
    connect(previousGate_, &QAction::triggered, this, [this] { focusGate(-1); });
}

void GateTables::attach(const QList<widgets::Image *> &gates)
{
    gates_ = gates;
    for (widgets::Image *gate : gates_) {
        gate->installEventFilter(this);
    }
}

void GateTables::reset()
{
    // A gate that kept the focus would get it back with the showing, and its table too.
    if (gates_.contains(window_->focusWidget())) {
        window_->focusWidget()->clearFocus();
    }
    hideTip();
}

bool GateTables::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        // The keyboard's table goes with its gate when the window moves.
        if (event->type() == QEvent::Move && tipShown()) {
            placeTip();
        }
        return QObject::eventFilter(watched, event);
    }
    auto *gate = static_cast<widgets::Image *>(watched);
    switch (event->type()) {
    case QEvent::ToolTip: {
        // One table at a time: the pointer's, while it rests on a gate.
        if (tipShown()) {
            tip_->hide();
        }
        const QString table = shownTable(gate);
        QLabel measure;
        measure.setFont(QToolTip::font());
        measure.setMargin(1 + gate->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
        measure.setText(table);
        // Qt sets a tooltip 2 px across and the pointer's height down from the point it is
        // given (16 px but for a larger cursor theme), which is taken off again.
        constexpr QPoint tooltipOffset(2, 16);
        QToolTip::showText(besideGate(gate, measure.sizeHint()).topLeft() - tooltipOffset, table,
                           gate);
        return true;
    }
    case QEvent::FocusIn:
        gate->update();
        gate->setAccessibleDescription(table_(gate).spoken());
        showTip(gate);
        break;
    case QEvent::FocusOut:
        gate->update();
        hideTip();
        break;
    case QEvent::Move:
    case QEvent::Resize:
        // Zoom and full screen lay the gates out again.
        if (tipShown()) {
            placeTip();
        }
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
        // Escape closes the open table before it closes the window or leaves full screen.
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && tipShown()) {
            event->accept();
            if (event->type() == QEvent::KeyPress) {
                gate->clearFocus();
            }
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// Where a table of the given size goes, in global pixels: right of its gate, else left of it,
// else below or above, on the first side where it covers no other gate and no LED and stays
// on the screen; else the nearest such place; else a side clear of the other gates.
QRect GateTables::besideGate(const widgets::Image *gate, QSize size) const
{
    const QRect at(gate->mapToGlobal(QPoint(0, 0)), gate->size());
    constexpr int gap = 4;
    // Room for the frame a tooltip's style adds to its text's own size.
    size += QSize(8, 8);
    const QList<QRect> sides{
        QRect(QPoint(at.right() + 1 + gap, at.top()), size),
        QRect(QPoint(at.left() - gap - size.width(), at.top()), size),
        QRect(QPoint(at.left(), at.bottom() + 1 + gap), size),
        QRect(QPoint(at.left(), at.top() - gap - size.height()), size),
    };
    QList<QRect> gates;
    QList<QRect> leds;
    for (const QWidget *other : window_->findChildren<QWidget *>()) {
        const QRect place(other->mapToGlobal(QPoint(0, 0)), other->size());
        if (other == gate || !other->isVisible()) {
            continue;
        }
        const auto *image = qobject_cast<const widgets::Image *>(other);
        if (image != nullptr && std::find(gates_.begin(), gates_.end(), image) != gates_.end()) {
            gates.append(place);
        } else if (image == nullptr && other->property("signal").isValid()) {
            leds.append(place);
        }
    }
    const auto clearOf = [](const QList<QRect> &kept, const QRect &place) {
        return std::none_of(kept.begin(), kept.end(),
                            [&](const QRect &other) { return place.intersects(other); });
    };
    const QRect screen = gate->screen()->availableGeometry();
    const auto free = [&](const QRect &p) {
        return clearOf(gates, p) && clearOf(leds, p) && screen.contains(p) && !p.intersects(at);
    };
    if (const auto side = std::find_if(sides.begin(), sides.end(), free); side != sides.end()) {
        return *side;
    }
    // Where the board is dense beside the gate: the nearest place that covers nothing.
    const auto distance = [&](const QRect &p) {
        const int dx = std::max({0, at.left() - p.right(), p.left() - at.right()});
        const int dy = std::max({0, at.top() - p.bottom(), p.top() - at.bottom()});
        return dx * dx + dy * dy;
    };
    constexpr int step = 8;
    constexpr int reach = 240;
    std::optional<QRect> nearest;
    for (int y = at.top() - reach - size.height(); y <= at.bottom() + reach; y += step) {
        for (int x = at.left() - reach - size.width(); x <= at.right() + reach; x += step) {
            const QRect place(QPoint(x, y), size);
            if ((!nearest || distance(place) < distance(*nearest)) && free(place)) {
                nearest = place;
            }
        }
    }
    if (nearest) {
        return *nearest;
    }
    // Nowhere free: a side clear of the other gates, on the screen where one is (Qt moves a
    // tooltip onto it).
    for (const bool onScreen : {true, false}) {
        for (const QRect &side : sides) {
            if (clearOf(gates, side) && (!onScreen || screen.contains(side))) {
                return side;
            }
        }
    }
    return sides.front();
}

// In the tooltips' font, grown with the window's zoom. The pointer's table is Qt's tooltip,
// which has the platform's font: the size goes in the table itself.
QString GateTables::shownTable(const widgets::Image *gate) const
{
    const QFont font = widgets::Scale::of(window_).zoomed(QToolTip::font());
    return QStringLiteral("<div style=\"font-size:%1px\">%2</div>")
        .arg(QFontInfo(font).pixelSize())
        .arg(table_(gate).rich());
}

// Not QToolTip: the tooltip would vanish with the release of the key that focused the gate.
void GateTables::showTip(widgets::Image *gate)
{
    if (tip_ == nullptr) {
        tip_ = new QLabel(window_, Qt::ToolTip);
        tip_->setObjectName(QStringLiteral("laTruthTable"));
        tip_->setPalette(QToolTip::palette());
        tip_->setBackgroundRole(QPalette::ToolTipBase);
        tip_->setForegroundRole(QPalette::ToolTipText);
        tip_->setAutoFillBackground(true);
        tip_->setFont(QToolTip::font());
        tip_->setFrameStyle(QFrame::Box | QFrame::Plain);
        tip_->setMargin(3);
        window_->installEventFilter(this);
    }
    QToolTip::hideText();
    tipGate_ = gate;
    tip_->setText(shownTable(gate));
    tip_->adjustSize();
    placeTip();
    tip_->show();
}

bool GateTables::tipShown() const
{
    return tip_ != nullptr && tip_->isVisible();
}

void GateTables::hideTip()
{
    if (tip_ != nullptr) {
        tip_->hide();
    }
    tipGate_ = nullptr;
}

// The present row, after the inputs changed.
void GateTables::refreshTip()
{
    if (tipShown() && tipGate_ != nullptr) {
        tip_->setText(shownTable(tipGate_));
        tip_->adjustSize();
        placeTip();
    }
}

// As the pointer's table is placed, and always within the screen.
void GateTables::placeTip()
{
    if (tip_ == nullptr || tipGate_ == nullptr) {
        return;
    }
    QRect tip = besideGate(tipGate_, tip_->frameGeometry().size());
    const QRect room = tipGate_->screen()->availableGeometry();
    tip.moveLeft(
        std::clamp(tip.left(), room.left(), std::max(room.left(), room.right() + 1 - tip.width())));
    tip.moveTop(
        std::clamp(tip.top(), room.top(), std::max(room.top(), room.bottom() + 1 - tip.height())));
    tip_->move(tip.topLeft());
}

void GateTables::focusGate(int direction)
{
    if (gates_.isEmpty()) {
        return;
    }
    const auto at = std::find(gates_.begin(), gates_.end(), window_->focusWidget());
    const qsizetype n = gates_.size();
    const qsizetype next = at == gates_.end() ? (direction > 0 ? 0 : n - 1)
                                              : ((at - gates_.begin()) + direction + n) % n;
    gates_[next]->setFocus(Qt::TabFocusReason);
}

} // namespace levels
