#pragma once

#include "schematic/truthtable.h"

#include <QList>
#include <QObject>
#include <QRect>

#include <functional>

class QAction;
class QLabel;

namespace windowing {
class Dialog;
}
namespace widgets {
class Image;
} // namespace widgets

namespace levels {

// The gates' truth tables where a student asks for them, one at a time: beside the gate the
// pointer rests on or the keyboard is on (T and Shift+T walk the gates along the carry;
// Escape closes the table first), clear of the other gates and the LEDs.
class GateTables : public QObject {
    Q_OBJECT
public:
    // table: a gate's table with its present row, as the circuit stands now.
    GateTables(windowing::Dialog *window,
               std::function<schematic::TruthTable(const widgets::Image *)> table);

    // T and Shift+T, for the window to add where its menu lists them.
    QList<QAction *> actions() const { return {nextGate_, previousGate_}; }
    // The gates, in the order the keys walk them.
    void attach(const QList<widgets::Image *> &gates);
    // The present row, after the inputs changed.
    void refreshTip();
    // A new showing: no gate focused, no table open.
    void reset();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect besideGate(const widgets::Image *gate, QSize size) const;
    QString shownTable(const widgets::Image *gate) const;
    void showTip(widgets::Image *gate);
    bool tipShown() const;
    void hideTip();
    void placeTip();
    void focusGate(int direction);

    windowing::Dialog *window_;
    std::function<schematic::TruthTable(const widgets::Image *)> table_;
    QAction *nextGate_;
    QAction *previousGate_;
    QList<widgets::Image *> gates_;
    QLabel *tip_ = nullptr; // the table of the gate the keyboard is on
    widgets::Image *tipGate_ = nullptr;
};

} // namespace levels
