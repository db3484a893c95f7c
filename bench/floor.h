#pragma once

#include <QList>
#include <QWidget>

#include <memory>
#include <vector>

// What the same toolkit costs without our layer: a main window with a menu bar, four memos
// and four buttons, and four hidden dialogs with as many plain child widgets and a table as
// the circuit windows have, all built in code, with no definitions and no pictures.
class Floor {
public:
    explicit Floor(const QList<int> &childrenPerDialog);
    QWidget *mainWindow() const { return windows_.front().get(); }
    // The hidden dialog standing for circuit window i, in the order of the counts.
    QWidget *dialog(int i) const { return windows_[size_t(i) + 1].get(); }

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};
