#include "widgets/accessibility.h"

#include "widgets/accessiblecontrol.h"
#include "widgets/accessiblegrid.h"
#include "widgets/control.h"
#include "widgets/stringgrid.h"

#include <QAccessible>

namespace widgets {

namespace {

class ActivityObserver : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool active) override { active_ = active; }
    bool active_ = false;
};

ActivityObserver &activity()
{
    static ActivityObserver observer;
    return observer;
}

} // namespace

void Accessibility::install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Accessibility::create);
        activity().active_ = QAccessible::isActive();
        QAccessible::installActivationObserver(&activity());
        return true;
    }();
    Q_UNUSED(installed);
}

bool Accessibility::isActive()
{
    return activity().active_;
}

QAccessibleInterface *Accessibility::create(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<Control *>(object)) {
        // Wires, boards and pictures have no name; only switches and LEDs are read.
        return control->accessibleName().isEmpty() ? nullptr : new AccessibleControl(control);
    }
    if (auto *grid = qobject_cast<StringGrid *>(object)) {
        return new AccessibleGrid(grid);
    }
    return nullptr;
}

} // namespace widgets
