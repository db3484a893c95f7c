#pragma once

#include "display/board.h"
#include "levels/boardcircuit.h"
#include "levels/recording.h"
#include "levels/ripple.h"
#include "levels/ripplecaption.h"

#include <QObject>

#include <optional>

namespace windowing {
class Dialog;
}
namespace widgets {
class Image;
} // namespace widgets

namespace levels {

class GateTables;
class SignalActions;
class TimingDiagram;

// What a student can turn on over a circuit window's schematic, all of it off until asked
// for: every wire in the colour of its level (key L), the carry rippling through the gates
// one gate delay at a time (key R), each gate's truth table with the row of its present
// inputs marked (hover, or key T to walk the gates), and the last changes as a timing diagram
// (key D). With the levels shown, a change can be paused (P) and stepped through, back as well
// (Left, Right, Home, End). The levels come from simulating the netlist the drawing makes; the
// LEDs keep their meaning and end where the window puts them.
class SignalView : public QObject {
    Q_OBJECT
public:
    // The window's switches and LEDs with their status arrays, as its handlers keep them.
    SignalView(windowing::Dialog *window, const display::TSwitches &switches,
               const common::TStatus &switchStatus, const display::TLeds &leds,
               const common::TStatus &ledStatus);

    bool levelsShown() const;
    bool rippleOn() const;
    bool rippling() const;
    // The gate delays the last ripple took to settle.
    int rippleDelays() const { return stepper_->delays(); }
    // Its clock may be turned by hand.
    Ripple *ripple() const { return stepper_; }

    // After a click has been evaluated and shown. change: what it did ("A 0110 → 0111"),
    // nothing for a showing's reset.
    void followClick(const QString &change);
    // Once D has been pressed; it shows every change of the showing, made before or after.
    TimingDiagram *diagram() const { return diagram_; }
    // The diagram, made if it was not, shown or not.
    TimingDiagram *madeDiagram();
    // A new showing: the ripple off, the levels as last chosen in any window (off, the plain
    // look, until they are chosen).
    void reset();
    // While a student predicts the outputs, whatever would tell them is held back: the
    // levels of every net a gate drives, the ripple, the diagram, the truth tables' present
    // rows, and their keys. Uncovered, they are as before, the change played where the
    // levels and the ripple are on.
    void setCovered(bool covered);
    // For a picture of the covered board alone: the gate-driven nets drawn held back and the
    // ripple's caption gone, the rest as it is.
    void coverForPicture(bool covered);
    bool covered() const { return covered_; }
    // The table of the gate whose output a signal is ("S₂"), at the settled circuit.
    std::optional<schematic::TruthTable> drivingTable(const QString &signal)
    {
        return circuit_.drivingTable(signal);
    }
    // The window's circuit as its board draws it.
    BoardCircuit &circuit() { return circuit_; }
    // The switches before the last change and after it, in the netlist's order; the same
    // twice before the showing's first change.
    std::pair<QList<bool>, QList<bool>> lastChange() const { return {closedBefore_, closedNow_}; }
    // The showing's changes the diagram shows or keeps for it, the oldest first.
    QList<schematic::Trace> keptChanges() const { return recording_.kept(); }
    // The way the last change went through the gates, and the gate delays it took.
    BoardCircuit::Path lastPath() { return circuit_.pathOf(recording_.instants()); }

signals:
    // The carry has rippled through: what the LEDs show is the click's result.
    void settled();
    // Stepped back from there: the result shown is again the one from before the click.
    void unsettled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    // The row a truth table marks: the instant shown, the settled one, or none while covered.
    BoardCircuit::Row rowShown() const;
    // Every gate delay from the instant shown, with the switches as they now stand, until
    // the circuit settles; a change (not a reset) goes to the diagram, or is kept for it.
    void record(const QString &change);
    // The gate delay the ripple is at, on the board and the diagram.
    void showInstant();
    void settleNow();
    void setDiagramShown(bool shown);
    void stepBy(int delays);
    void pauseOrReplay();
    void setLevelsShown(bool shown);
    void setRipple(bool on);
    void describeWindow();
    void describeGates();

    windowing::Dialog *window_;
    const common::TStatus &ledStatus_;
    BoardCircuit circuit_;
    Ripple *stepper_;
    SignalActions *actions_;
    RippleCaption caption_;
    GateTables *tables_;
    TimingDiagram *diagram_ = nullptr;
    Recording recording_;
    QString description_;      // the window's own accessible description
    QList<bool> closedBefore_; // the switches before the last change
    QList<bool> closedNow_;
    bool covered_ = false;
    bool pictureCovered_ = false;
    bool diagramBefore_ = false; // shown when the outputs were covered
};

} // namespace levels
