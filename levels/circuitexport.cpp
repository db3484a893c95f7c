/*
 * Writes a board's circuit as Verilog with a testbench, or as a VCD waveform. A stimulus pairs
 * times with switch settings; everyChange and change make one, and it goes either to verilog(),
 * which puts it in the testbench, or to vcd(), which runs it through the simulation.
 */
#include "levels/circuitexport.h"

#include "levels/boardcircuit.h"
#include "schematic/vcd.h"

#include <utility>

namespace levels {

CircuitExport::CircuitExport(BoardCircuit &circuit, QString module, QList<qsizetype> places,
                             common::TStatus status)
    : circuit_(circuit), module_(std::move(module)), places_(std::move(places)),
      status_(std::move(status))
{
    // The netlist and where the window keeps each of its switches, found once.
    circuit_.simulation();
}

common::TStatus CircuitExport::statusOf(int state) const
{
    common::TStatus status(status_.size(), false);
    // Bit i of state drives the switch at places_[i], and the rest stay open: with places 4 and 2,
    // state 1 closes only entry 4. Each place must be a valid index into status_.
    for (qsizetype i = 0; i < places_.size(); ++i) {
        status[places_[i]] = (state >> i) & 1;
    }
    return status;
}

QString CircuitExport::moduleName() const
{
    // Verilog identifiers allow no hyphen. The replacement works on a copy because replace()
    // changes its string in place.
    return schematic::Verilog::ascii(QString(module_).replace(u'-', u'_'));
}

schematic::Verilog::Stimulus CircuitExport::everyChange() const
{
    schematic::Verilog::Stimulus stimulus;
    int t = 0;
    // Each slot holds one state for its first half and the same state with one switch flipped for
    // the second. Three switches give 8 × 3 = 24 slots and 48 entries, so the length grows quickly
    // with more switches.
    for (int state = 0; state < (1 << places_.size()); ++state) {
        for (qsizetype flipped = 0; flipped < places_.size(); ++flipped) {
            stimulus.times.append(t);
            stimulus.closed.append(circuit_.closedFor(statusOf(state)));
            stimulus.times.append(t + slot / 2);
            // For state 101 and flipped 1 the second half has 111; the opposite change comes when
            // state is 111.
            stimulus.closed.append(circuit_.closedFor(statusOf(state ^ (1 << flipped))));
            t += slot;
        }
    }
    stimulus.end = t;
    return stimulus;
}

schematic::Verilog::Stimulus CircuitExport::change(const QList<bool> &before,
                                                   const QList<bool> &after)
{
    // A single slot: before holds from 0 and after takes over halfway.
    return {{0, slot / 2}, {before, after}, slot};
}

QString CircuitExport::verilog(const schematic::Verilog::Stimulus &stimulus, const QString &what,
                               const QString &vcd) const
{
    const schematic::Verilog verilog = circuit_.verilog();
    const QString name = moduleName();
    const QStringList header{
        QStringLiteral("The %1 as Vexilon draws it: every gate takes one gate delay, 1 ns.")
            .arg(module_),
        QStringLiteral("Inputs: %1, each 1 while its switch is closed.")
            .arg(verilog.inputs().join(QStringLiteral(", "))),
        QStringLiteral("The testbench replays %1 and writes %2:").arg(what, vcd),
        QStringLiteral("    iverilog -o %1.vvp FILE && vvp %1.vvp && gtkwave %2").arg(name, vcd)};
    // Module and testbench get the same name and the same VCD file that the header's command line
    // mentions.
    return verilog.module(name, header) + verilog.testbench(name, stimulus, vcd);
}

QByteArray CircuitExport::vcd(const schematic::Verilog::Stimulus &stimulus, const QString &what,
                              const QDateTime &date) const
{
    const schematic::Vcd::Timeline timeline =
        schematic::Vcd::run(circuit_.simulation(), circuit_.traceSignals(), stimulus);
    // The date comes from the caller; no clock is read here.
    return schematic::Vcd::write(
        timeline, QString(module_).replace(u'-', u'_'),
        QStringLiteral("The %1 as Vexilon simulates it: %2").arg(module_, what), date);
}

} // namespace levels
