#pragma once

#include "display/board.h"
#include "levels/levelpainter.h"
#include "schematic/drawing.h"
#include "schematic/netlist.h"
#include "schematic/signalnames.h"
#include "schematic/simulation.h"
#include "schematic/trace.h"
#include "schematic/truthtable.h"
#include "schematic/verilog.h"

#include <QList>

#include <optional>

class QWidget;

namespace widgets {
class Image;
}

namespace levels {

// A circuit window's circuit as its board draws it: the drawing read from its controls, the
// nets found in it and their simulation, each gate's place and signal names, all read once
// the levels or a truth table first need them; the switches as the window's status has them.
class BoardCircuit {
public:
    // The window's switches and LEDs, as its handlers keep them.
    BoardCircuit(QWidget *window, const display::TSwitches &switches,
                 const common::TStatus &switchStatus, const display::TLeds &leds);

    // The gates of the board, along the carry: from bit 0 at the bottom up, and left to
    // right within a row. Found once the window has its controls.
    void findGates();
    const QList<widgets::Image *> &gates() const { return gates_; }

    schematic::Simulation &simulation();
    // Where the levels are painted; none until the simulation is first made.
    LevelPainter *painter() { return painter_ ? &*painter_ : nullptr; }
    // Each switch of the netlist closed or not, as the window's status has it, or another
    // status array laid out as the window's.
    QList<bool> closedSwitches() const { return closedFor(switchStatus_); }
    QList<bool> closedFor(const common::TStatus &status) const;
    // The drawn circuit as Verilog; the simulation made first.
    schematic::Verilog verilog();
    const QList<schematic::Trace::Signal> &traceSignals();
    // Which row of a gate's table is marked: the one of the instant the board shows, the
    // settled circuit's, or none (while a student predicts what it gives).
    enum class Row { Shown, Settled, None };
    schematic::TruthTable truthTable(const widgets::Image *gate, Row row);
    // The table of the gate whose output a signal is ("S₂"), at the settled circuit.
    std::optional<schematic::TruthTable> drivingTable(const QString &signal);
    // The way a change went through the gates: the first gate whose output changed, the
    // last one, by their places ("FA₀", "FA₃"), and the gate delays until it settled.
    struct Path {
        QString first;
        QString last;
        int delays = 0;
    };
    Path pathOf(const QList<schematic::Simulation> &instants);

private:
    int partOf(const widgets::Image *gate) const;
    const schematic::SignalNames &names();

    QWidget *window_;
    const display::TSwitches &switches_;
    const common::TStatus &switchStatus_;
    const display::TLeds &leds_;
    QList<widgets::Image *> gates_;
    schematic::Drawing drawing_;
    schematic::Netlist netlist_;
    std::optional<schematic::Simulation> simulation_;
    std::optional<LevelPainter> painter_;
    std::optional<schematic::SignalNames> names_;
    std::optional<QList<schematic::Trace::Signal>> traceSignals_;
    QList<int> gateParts_;          // each of gates_ as a part of the drawing
    QList<qsizetype> switchPlaces_; // each switch of the netlist in the window's status
};

} // namespace levels
