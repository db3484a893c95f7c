#pragma once

#include "display/board.h"
#include "levels/ripple.h"
#include "schematic/drawing.h"
#include "schematic/netlist.h"
#include "schematic/signalnames.h"
#include "schematic/simulation.h"
#include "schematic/trace.h"
#include "schematic/truthtable.h"

#include <QColor>
#include <QObject>

#include <optional>

class QAction;
class QLabel;

namespace windowing {
class Dialog;
}
namespace widgets {
class Image;
class Shape;
} // namespace widgets

namespace levels {

class GateTables;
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
    SignalView(windowing::Dialog *window, const display::TLeds &leds,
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
    // A new showing: the ripple off, the levels as last chosen in any window (off, the plain
    // look, until they are chosen).
    void reset();

signals:
    // The carry has rippled through: what the LEDs show is the click's result.
    void settled();
    // Stepped back from there: the result shown is again the one from before the click.
    void unsettled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    QAction *newSteps();
    // Every gate delay from the instant shown, with the switches as they now stand, until
    // the circuit settles; a change (not a reset) goes to the diagram, or is kept for it.
    void record(const QString &change);
    // The newest change kept goes, drawn or not yet.
    void dropNewestChange();
    // The gate delay the ripple is at, on the board and the diagram.
    void showInstant();
    void settleNow();
    void setDiagramShown(bool shown);
    const QList<schematic::Trace::Signal> &traceSignals();
    void stepBy(int delays);
    void pauseOrReplay();
    schematic::Simulation &simulation();
    QList<bool> closedSwitches() const;
    int partOf(const widgets::Image *gate) const;
    // Enabled with the levels shown; the menu shows it all the same, with what it needs.
    void enableWithLevels(QAction *action, bool shown);
    void setLevelsShown(bool shown);
    void setRipple(bool on);
    void show();
    void showCaption();
    // A word on the board's caption for a few seconds.
    void showHint(const QString &hint);
    void describeWindow();
    void describeGates();
    const schematic::SignalNames &names();
    schematic::TruthTable truthTable(const widgets::Image *gate);

    windowing::Dialog *window_;
    const display::TLeds &leds_;
    const common::TStatus &ledStatus_;
    QAction *levels_;
    QAction *ripple_;
    QAction *diagramShown_;
    QAction *pause_;
    QAction *stepBack_;
    QAction *stepForward_;
    QAction *toChange_;
    QAction *toSettled_;
    QAction *steps_;
    Ripple *stepper_;
    GateTables *tables_;
    TimingDiagram *diagram_ = nullptr;
    // The gate delays of the last change, or the settled circuit alone.
    QList<schematic::Simulation> instants_;
    bool instantsDrawn_ = false; // they are the diagram's newest change
    // The showing's changes, the newest first, until the diagram is first opened.
    QList<schematic::Trace> undrawn_;
    std::optional<QList<schematic::Trace::Signal>> traceSignals_;
    QLabel *caption_ = nullptr;
    // What the window draws and its nets, read once the levels or a table need them.
    schematic::Drawing drawing_;
    schematic::Netlist netlist_;
    std::optional<schematic::Simulation> simulation_;
    std::optional<schematic::SignalNames> names_; // of the gates' pins, once a table needs them
    QList<int> gateParts_;                        // each of gates_ as a part of the drawing
    QList<int> ledNets_;                          // the net of each of leds_
    bool ledsRippled_ = false; // the LEDs show the ripple's levels, not the window's
    // The switches' blades, in the netlist's order, with their own colours.
    struct Blade {
        widgets::Shape *shape;
        QColor brush;
        QColor pen;
    };
    QList<Blade> blades_;
    QList<widgets::Image *> gates_;
    QString description_; // the window's own accessible description
};

} // namespace levels
