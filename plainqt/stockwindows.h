#pragma once

#include <QDialog>

#include <memory>
#include <vector>

// The floor's windows: the program's windows as the census took them, built the way a plain
// Qt program would build them, from stock widgets (labels, buttons, memos, a table, pictures
// drawn from their SVG files) and two plain painted ones for shapes and wires.
class StockWindows {
public:
    // The main window only, as start-up needs.
    StockWindows();
    // The dialogs first: they are the main window's children.
    ~StockWindows();
    QWidget *mainWindow() const { return windows_.front().get(); }
    // The hidden dialogs standing for the circuit windows, which a plain program creates
    // after its first paint; the main window's buttons show them.
    void createDialogs();
    // The dialog standing for circuit window i, in the main window's order, created now if
    // it is not yet.
    QDialog *createDialog(int i);
    // That dialog; null while it is not created.
    QWidget *dialog(int i) const;

private:
    std::vector<std::unique_ptr<QWidget>> windows_;
};
