#include "widgets/tips.h"

#include "common/gates.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/stringgrid.h"

#include <QHelpEvent>
#include <QToolTip>

namespace widgets {

namespace {

// A click image that is a switch: one with a key of its own.
bool isSwitch(const QWidget *widget)
{
    // The tip quotes both the name and the key, so an image lacking either does not count.
    return qobject_cast<const Image *>(widget) != nullptr &&
           widget->property("shortcut").isValid() && !widget->accessibleName().isEmpty();
}

// A shape its window names by the signal it shows (the "signal" property).
bool isLed(const QWidget *widget)
{
    return qobject_cast<const Shape *>(widget) != nullptr && widget->property("signal").isValid();
}

} // namespace

Tips::Tips(QWidget *window) : QObject(window), window_(window)
{
    // The LEDs let the pointer through to the wires beneath: their tooltip events come to
    // the window, passed up from what lies under the pointer.
    window->installEventFilter(this);
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        if (isSwitch(widget)) {
            widget->setCursor(Qt::PointingHandCursor);
            widget->installEventFilter(this);
        } else if (qobject_cast<StringGrid *>(widget) != nullptr) {
            widget->installEventFilter(this);
        }
    }
}

QString Tips::cellTip(const StringGrid *grid, int column, int row)
{
    const int last = grid->columnCount() - 1;
    if (row < 1 || column < 1) {
        return {};
    }
    const QString operand = grid->cell(0, row).trimmed();
    if (column == last) {
        return tr("%1 in decimal").arg(operand);
    }
    // The four bits before the decimal column, bit 3 first; a column before them holds the
    // carry.
    const int bit = last - 1 - column;
    if (bit > 3) {
        return tr("%1 in binary: the carry, weight %2").arg(operand).arg(common::fifthBitWeight);
    }
    return tr("%1 in binary: bit %2, weight %3").arg(operand).arg(bit).arg(1 << bit);
}

bool Tips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip) {
        return QObject::eventFilter(watched, event);
    }
    auto *widget = static_cast<QWidget *>(watched);
    const auto *help = static_cast<QHelpEvent *>(event);
    QPoint pos = help->pos();
    if (widget == window_) {
        widget = nullptr;
        for (QWidget *child : window_->findChildren<QWidget *>()) {
            const QPoint at = child->mapFrom(window_, help->pos());
            if (isLed(child) && child->isVisible() && child->rect().contains(at)) {
                widget = child;
                pos = at;
            }
        }
        if (widget == nullptr) {
            return QObject::eventFilter(watched, event);
        }
    }
    QString tip;
    QRect area = widget->rect();
    if (isSwitch(widget)) {
        tip = tr("%1 — click, or press %2")
                  .arg(widget->accessibleName(), widget->property("shortcut").toString());
    } else if (const auto *led = qobject_cast<const Shape *>(widget)) {
        tip = led->isOn() ? tr("%1 — lit: logic 1").arg(led->accessibleName())
                          : tr("%1 — dark: logic 0").arg(led->accessibleName());
    } else if (const auto *grid = qobject_cast<const StringGrid *>(widget)) {
        for (int row = 0; row < grid->rowCount() && tip.isEmpty(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                if (grid->cellRect(column, row).contains(pos)) {
                    tip = cellTip(grid, column, row);
                    area = grid->cellRect(column, row);
                    break;
                }
            }
        }
    }
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    // Shown again as the pointer moves to another cell.
    QToolTip::showText(help->globalPos(), tip, widget, area);
    return true;
}

} // namespace widgets
