/*
 * Keeps a control's design rectangle and on state, deriving the widget's pixel geometry from the
 * first and accessibility events from the second.
 */
#include "widgets/control.h"

#include "widgets/scale.h"

#include <QAccessible>

namespace widgets {

Control::Control(QWidget *parent) : QWidget(parent) {}

void Control::setDesignGeometry(const QRect &design)
{
    design_ = design;
    setGeometry(Scale::of(this).place(design));
}

void Control::setTop(int top)
{
    if (top != design_.y()) {
        // Moving from 40 to 52 shifts the rectangle by 12 and keeps its size; the pixel geometry
        // follows from the same call.
        setDesignGeometry(design_.translated(0, top - design_.y()));
    }
}

void Control::setOn(bool on)
{
    if (on == on_) {
        return;
    }
    on_ = on;
    // Events are only worth building while a screen reader listens.
    if (!QAccessible::isActive()) {
        return;
    }
    QAccessible::State changed;
    // Here a set flag means that this state changed, not that it is now on, so it is true for
    // switching off too.
    changed.checked = true;
    QAccessibleStateChangeEvent stateChange(this, changed);
    QAccessible::updateAccessibility(&stateChange);
    QAccessibleEvent nameChange(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&nameChange);
}

} // namespace widgets
