#pragma once

#include "common/gates.h"
#include "schematic/verilog.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

namespace levels {

class BoardCircuit;

// A circuit window's drawn circuit for the tools of the next course: its Verilog with a
// testbench, and the program's own waveforms of the same changes as a VCD, which a
// simulator running that testbench writes alike.
class CircuitExport {
public:
    // module: the circuit's name, "incrementer"; places: where the window's status keeps
    // the switches a change may take (A₀…A₃, M); status: the window's status array.
    CircuitExport(BoardCircuit &circuit, QString module, QList<qsizetype> places,
                  common::TStatus status);

    // The module's name in the Verilog and the VCD: "incrementer_decrementer".
    QString moduleName() const;

    // A change's slot: the inputs set at its start, settled by its middle, when the one
    // switch changes, and settled again by its end.
    static constexpr int slot = 64;
    // Every single-switch change from every input state, a slot each.
    schematic::Verilog::Stimulus everyChange() const;
    // One change, from the switches before it to the ones after (closed or open in the
    // netlist's order), in one slot.
    static schematic::Verilog::Stimulus change(const QList<bool> &before, const QList<bool> &after);

    // The module and a testbench of the stimulus writing the VCD named. what: what the
    // testbench replays, for the header.
    QString verilog(const schematic::Verilog::Stimulus &stimulus, const QString &what,
                    const QString &vcd) const;
    QByteArray vcd(const schematic::Verilog::Stimulus &stimulus, const QString &what,
                   const QDateTime &date) const;

private:
    common::TStatus statusOf(int state) const;

    BoardCircuit &circuit_;
    QString module_;
    QList<qsizetype> places_;
    common::TStatus status_;
};

} // namespace levels
