#pragma once

#include "census.h"

#include <QWidget>

#include <memory>
#include <vector>

// What the same toolkit costs without our layer: the program's windows as the census took
// them, built in code from stock widgets (labels, buttons, memos, a table, pictures as
// ready pixmaps) and two plain painted ones for shapes and wires; no definitions, no SVG.
class Floor {
public:
    // The main window only, as start-up needs.
    explicit Floor(Census census);
    QWidget *mainWindow() const { return windows_.front().get(); }
    // The hidden dialogs standing for the circuit windows; the program creates its own
    // just after the main window's first paint, and so should the floor.
    void createDialogs();
    // The dialog standing for circuit window i, in the census's order.
    QWidget *dialog(int i) const { return windows_[size_t(i) + 1].get(); }

private:
    Census census_;
    std::vector<std::unique_ptr<QWidget>> windows_;
};
