#include "widgets/accessibility.h"

#include "widgets/accessiblecontrol.h"
#include "widgets/accessiblegrid.h"
#include "widgets/control.h"
#include "widgets/stringgrid.h"

#include <QAccessible>

namespace widgets::Accessibility {

namespace {

QAccessibleInterface *create(const QString &, QObject *object)
{
    if (auto *control = qobject_cast<Control *>(object)) {
        // Wires, boards and plain pictures have no name: switches, LEDs and gates are read.
        return control->accessibleName().isEmpty() ? nullptr : new AccessibleControl(control);
    }
    if (auto *grid = qobject_cast<StringGrid *>(object)) {
        return new AccessibleGrid(grid);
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

} // namespace widgets::Accessibility
