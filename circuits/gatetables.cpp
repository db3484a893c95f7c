#include "circuits/gatetables.h"

#include "widgets/dialog.h"
#include "widgets/image.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolTip>

#include <algorithm>

namespace circuits {

GateTables::GateTables(widgets::Dialog *window,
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
        const QString table = table_(gate).rich();
        QToolTip::showText(besideGate(gate, table), table, gate);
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

// Where a tooltip showing the table goes: right of its gate, else left of it, else below or
// above, on the first side where it covers no other gate. Qt sets a tooltip 2 px across and
// the pointer's height down from the point it is given (16 px but for a larger cursor
// theme), which is taken off again.
QPoint GateTables::besideGate(const widgets::Image *gate, const QString &table) const
{
    QLabel measure;
    measure.setFont(QToolTip::font());
    measure.setMargin(1 + gate->style()->pixelMetric(QStyle::PM_ToolTipLabelFrameWidth));
    measure.setText(table);
    const QSize size = measure.sizeHint();
    const QRect at(gate->mapToGlobal(QPoint(0, 0)), gate->size());
    constexpr int gap = 4;
    const QList<QRect> sides{
        QRect(QPoint(at.right() + 1 + gap, at.top()), size),
        QRect(QPoint(at.left() - gap - size.width(), at.top()), size),
        QRect(QPoint(at.left(), at.bottom() + 1 + gap), size),
        QRect(QPoint(at.left(), at.top() - gap - size.height()), size),
    };
    const auto free = [&](const QRect &place) {
        return std::none_of(gates_.begin(), gates_.end(), [&](const widgets::Image *other) {
            return other != gate &&
                   place.intersects(QRect(other->mapToGlobal(QPoint(0, 0)), other->size()));
        });
    };
    const auto side = std::find_if(sides.begin(), sides.end(), free);
    return (side != sides.end() ? *side : sides.front()).topLeft() - QPoint(2, 16);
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
    tipGate_ = gate;
    tip_->setText(table_(gate).rich());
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
        tip_->setText(table_(tipGate_).rich());
        tip_->adjustSize();
        placeTip();
    }
}

// Below its gate, or above it where the screen ends, and always within the screen.
void GateTables::placeTip()
{
    if (tip_ == nullptr || tipGate_ == nullptr) {
        return;
    }
    const QRect gate(tipGate_->mapToGlobal(QPoint(0, 0)), tipGate_->size());
    const QRect room = tipGate_->screen()->availableGeometry();
    constexpr int gap = 2;
    QRect tip(QPoint(gate.left(), gate.bottom() + 1 + gap), tip_->frameGeometry().size());
    if (tip.bottom() > room.bottom()) {
        tip.moveBottom(gate.top() - 1 - gap);
    }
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

} // namespace circuits
