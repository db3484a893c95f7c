#pragma once

#include "schematic/trace.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace schematic {

struct Drawing;
class Netlist;
class SignalNames;

// A drawn circuit as structural Verilog that Icarus Verilog, Verilator and yosys read: one
// module of the drawing's gates, each a primitive with a delay of one time unit (1 ns), or
// a module of its gates for an adder; the nets named as the truth tables and the timing
// diagram name them, in ASCII ("A0", "C1", "B0n" for B₀′); each switch an input that is 1
// when closed, the supplies constants. A testbench, apart from synthesis (yosys defines
// SYNTHESIS), replays a stimulus and writes a VCD.
class Verilog {
public:
    // When the switches change: each step's switches closed or open in the netlist's order,
    // from its time on; the run ends at end.
    struct Stimulus {
        QList<int> times;
        QList<QList<bool>> closed;
        int end = 0;
    };

    // gates: the drawing's parts that are gates, as SignalNames takes them; followed: the
    // signals the timing diagram follows, which the VCD dumps.
    Verilog(const Drawing &drawing, const Netlist &netlist, const SignalNames &names,
            const QList<int> &gates, const QList<Trace::Signal> &followed);

    // "A₀" → "A0", "B₀′" → "B0n", "Cout" → "Cout".
    static QString ascii(const QString &name);
    // The switches' inputs, in the netlist's order: "A0", …, "M".
    const QStringList &inputs() const { return inputs_; }

    // header: comment lines above the module; vcd: the file the testbench writes.
    QString module(const QString &name, const QStringList &header) const;
    QString testbench(const QString &module, const Stimulus &stimulus, const QString &vcd) const;

private:
    QString netName(int net) const;
    QStringList kindModules() const;

    const Drawing &drawing_;
    const Netlist &netlist_;
    const SignalNames &names_;
    QList<int> gates_;
    QHash<int, QString> named_; // nets by their signal's ASCII name
    QHash<int, int> supply_;    // nets a supply drives, and its level
    QStringList inputs_;
    QList<int> inputNets_;
    QList<int> outputNets_;
};

} // namespace schematic
