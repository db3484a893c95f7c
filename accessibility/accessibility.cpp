#include "accessibility/accessibility.h"

#include "accessibility/accessiblecontrol.h"
#include "accessibility/accessiblegrid.h"
#include "widgets/cells.h"
#include "widgets/control.h"

#include <QAccessible>

namespace accessibility::Accessibility {

namespace {

QAccessibleInterface *create(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<widgets::Control *>(object)) {
        // Wires, boards and plain pictures have no name: switches, LEDs and gates are read.
        return control->accessibleName().isEmpty() ? nullptr : new AccessibleControl(control);
    }
    // The result grid, and whatever else draws a table of its own.
    if (auto *widget = qobject_cast<QWidget *>(object)) {
        if (const auto *cells = dynamic_cast<const widgets::Cells *>(widget)) {
            return new AccessibleGrid(widget, cells);
        }
    }
    return nullptr;
}

} // namespace

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&create);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace accessibility::Accessibility
