#pragma once

class QWidget;

namespace widgets {

// Turns a freshly loaded window definition, written in design pixels, into a window on
// this screen. A definition carries what Designer's format cannot as dynamic properties:
//   fontHeight (int)      character height in design pixels, on the window or a control
//   textColor, backColor  text colour, and an opaque background for labels and memos
//   position (QPoint)     the window's screen position
//   borderIcons (string)  "systemMenu", "minimize", "maximize", separated by spaces
// The window's size in the definition is its client area, below a menu bar if it has one.
class Design {
public:
    static void apply(QWidget *form);
};

} // namespace widgets
