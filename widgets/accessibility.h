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
    // Whether a screen reader listens, so that change events are worth sending. Qt keeps
    // its own flag in the platform's bridge; a reader's arrival is announced on every
    // platform, and this follows that announcement.
    static bool isActive();
    static QAccessibleInterface *create(const QString &className, QObject *object);
};

} // namespace widgets
