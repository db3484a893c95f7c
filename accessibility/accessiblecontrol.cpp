/*
 * Presents one named control to a screen reader, with a role picked at construction steering the
 * later answers. An Image with an empty picture becomes a check box, an Image with a picture a
 * graphic, and any other control an indicator. Name, state and actions branch on that role, while
 * the level is read from the control at each call.
 */
#include "accessibility/accessiblecontrol.h"

#include "widgets/image.h"

#include <QCoreApplication>

namespace accessibility {

namespace {

// Judged once, while the base class is being built: the base keeps the role, so a picture set
// later does not turn a check box into a graphic.
QAccessible::Role roleOf(widgets::Control *control)
{
    const auto *image = qobject_cast<widgets::Image *>(control);
    if (image == nullptr) {
        return QAccessible::Indicator;
    }
    return image->picture().isEmpty() ? QAccessible::CheckBox : QAccessible::Graphic;
}

} // namespace

AccessibleControl::AccessibleControl(widgets::Control *control)
    : QAccessibleWidget(control, roleOf(control))
{
}

widgets::Control *AccessibleControl::control() const
{
    // The cast holds because the constructor accepts nothing but a Control.
    return static_cast<widgets::Control *>(widget());
}

bool AccessibleControl::isSwitch() const
{
    return role() == QAccessible::CheckBox;
}

bool AccessibleControl::isGraphic() const
{
    return role() == QAccessible::Graphic;
}

QString AccessibleControl::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name || isGraphic()) {
        return QAccessibleWidget::text(kind);
    }
    const bool on = control()->isOn();
    const QString name = control()->accessibleName();
    // A hidden LED shows no level (an exercise covers it), and says none.
    if (!isSwitch() && control()->isHidden()) {
        return name;
    }
    if (isSwitch()) {
        return on ? QCoreApplication::translate("accessibility::AccessibleControl", "%1, closed")
                        .arg(name)
                  : QCoreApplication::translate("accessibility::AccessibleControl", "%1, open")
                        .arg(name);
    }
    return on ? QCoreApplication::translate("accessibility::AccessibleControl", "%1, lit").arg(name)
              : QCoreApplication::translate("accessibility::AccessibleControl", "%1, dark")
                    .arg(name);
}

QAccessible::State AccessibleControl::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (isGraphic()) {
        return state;
    }
    // A hidden LED is neither checkable nor checked, so the state does not give away the level its
    // name leaves out. A switch stays checkable even when hidden.
    state.checkable = isSwitch() || !control()->isHidden();
    state.checked = state.checkable && control()->isOn();
    state.readOnly = !isSwitch();
    return state;
}

QStringList AccessibleControl::actionNames() const
{
    return isSwitch() ? QStringList{toggleAction()} : QStringList();
}

void AccessibleControl::doAction(const QString &action)
{
    if (isSwitch() && action == toggleAction()) {
        // The level is not changed here; toggling is left to whatever is connected to the signal.
        // Only an Image gets the check box role, which makes the cast valid.
        emit static_cast<widgets::Image *>(control())->clicked();
    }
}

} // namespace accessibility
