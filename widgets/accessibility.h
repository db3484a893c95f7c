#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace widgets {

// Makes our controls known to screen readers: a named Image is a switch ("Switch A₀,
// closed") that can be toggled, a named Shape an LED ("LED S₁, lit"), a StringGrid a table
// of cells. Installed once by Application.
class Accessibility {
public:
    static void install();
    static QAccessibleInterface *create(const QString &className, QObject *object);
};

} // namespace widgets
