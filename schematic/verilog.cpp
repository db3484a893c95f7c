/*
 * Writes the circuit as Verilog text: module gives the design and testbench a module that drives
 * it. The constructor decides which nets are constants, inputs and outputs and what they are
 * called; netName then gives the same text for a net wherever it is used, so ports, wires and
 * instances agree. Kinds of several gates become modules of their own, and single gates are
 * written in place. Inputs stand in the netlist's switch order, which is also the order of a
 * stimulus's closed flags.
 */
#include "schematic/verilog.h"

#include "schematic/drawing.h"
#include "schematic/netlist.h"
#include "schematic/signalnames.h"
#include "schematic/simulation.h"

#include <QSet>

#include <functional>

namespace schematic {

namespace {

QString primitive(common::GateKind::Op op)
{
    switch (op) {
    case common::GateKind::And:
        return QStringLiteral("and");
    case common::GateKind::Or:
        return QStringLiteral("or");
    case common::GateKind::Xor:
        return QStringLiteral("xor");
    case common::GateKind::Not:
        return QStringLiteral("not");
    }
    return {};
}

// One gate of a kind: "xor #1 (y, a, b);"
QString gateLine(const common::GateKind::Gate &gate, const QString &name,
                 const std::function<QString(const QString &)> &point)
{
    // A Not has no second input to list. Verilog's built-in gates take the output first, hence y
    // before these.
    const QString inputs = gate.op == common::GateKind::Not
                               ? point(gate.a)
                               : point(gate.a) + QStringLiteral(", ") + point(gate.b);
    return QStringLiteral("    %1 #1 %2(%3, %4);\n")
        .arg(primitive(gate.op), name, point(gate.y), inputs);
}

// A kind built of several gates is a module of its own: "full_adder".
QString moduleOf(const common::GateKind &kind)
{
    return kind.title.toLower().replace(u' ', u'_');
}

// Takes names already passed through ascii: S3 is an output, S10 is not.
bool isOutput(const QString &name)
{
    return name == u"Cout" || (name.size() == 2 && name[0] == u'S' && name[1].isDigit());
}

} // namespace

Verilog::Verilog(const Drawing &drawing, const Netlist &netlist, const SignalNames &names,
                 const QList<int> &gates, const QList<Trace::Signal> &followed)
    : drawing_(drawing), netlist_(netlist), names_(names), gates_(gates)
{
    for (const Netlist::Terminal &terminal : netlist.terminals()) {
        if (terminal.supply >= 0) {
            supply_.insert(terminal.net, terminal.supply);
        }
    }
    // Followed names go in before the switches', so a switch's net keeps its followed name and
    // takes the blade's only without one.
    for (const Trace::Signal &signal : followed) {
        named_.insert(signal.net, ascii(signal.name));
        if (isOutput(ascii(signal.name))) {
            outputNets_.append(signal.net);
        }
    }
    for (const Netlist::Switch &s : netlist.switches()) {
        // The contact off the supply carries the signal, so the supplies must be known by now;
        // when neither is on one, the left is taken.
        const int net = supply_.contains(s.left) ? s.right : s.left;
        inputNets_.append(net);
        if (!named_.contains(net)) {
            named_.insert(net, ascii(drawing.blades.value(s.blade).name));
        }
        inputs_.append(named_.value(net));
    }
}

// Reduces a drawn name to ASCII: C₂ becomes C2 and B₀′ becomes B0n. Other characters outside ASCII
// letters, digits and the underscore are dropped.
QString Verilog::ascii(const QString &name)
{
    QString out;
    for (const QChar c : name) {
        if (c.unicode() >= 0x2080 && c.unicode() <= 0x2089) {
            out += QChar(u'0' + (c.unicode() - 0x2080));
        } else if (c == u'′') {
            out += u'n';
        } else if ((c.isLetterOrNumber() || c == u'_') && c.unicode() < 128) {
            out += c;
        }
    }
    return out;
}

// A supply is tried first, so a rail is written as a constant even if it has a name; other nets
// without a name go by number, such as n7.
QString Verilog::netName(int net) const
{
    if (supply_.contains(net)) {
        return supply_.value(net) == 1 ? QStringLiteral("1'b1") : QStringLiteral("1'b0");
    }
    return named_.value(net, QStringLiteral("n%1").arg(net));
}

QStringList Verilog::kindModules() const
{
    QStringList modules;
    QSet<QString> written;
    for (const int gate : gates_) {
        const common::GateKind &kind = *Simulation::kind(drawing_.parts[gate].kind);
        // A single gate needs no module, and gates of one kind share the one written at its first
        // use.
        if (kind.gates.size() < 2 || written.contains(moduleOf(kind))) {
            continue;
        }
        written.insert(moduleOf(kind));
        QString text =
            QStringLiteral("// %1, as its gates: each takes one gate delay.\n").arg(kind.title);
        text += QStringLiteral("module %1(input %2, output %3);\n")
                    .arg(moduleOf(kind), kind.inputs.join(QStringLiteral(", ")),
                         kind.outputs.join(QStringLiteral(", ")));
        QStringList inner;
        for (const common::GateKind::Gate &g : kind.gates) {
            if (!kind.outputs.contains(g.y)) {
                inner.append(g.y);
            }
        }
        if (!inner.isEmpty()) {
            text += QStringLiteral("    wire %1;\n").arg(inner.join(QStringLiteral(", ")));
        }
        for (const common::GateKind::Gate &g : kind.gates) {
            // Inside the module the kind's own point names serve, and the empty name leaves these
            // gates without instance names.
            text += gateLine(g, QString(), [](const QString &point) { return point; });
        }
        text += QStringLiteral("endmodule\n");
        modules.append(text);
    }
    return modules;
}

QString Verilog::module(const QString &name, const QStringList &header) const
{
    QString text;
    for (const QString &line : header) {
        text += QStringLiteral("// ") + line + u'\n';
    }
    // Stands before the modules, so that #1 in each means one nanosecond, the gate delay.
    text += QStringLiteral("`timescale 1ns / 1ns\n\n");
    for (const QString &kind : kindModules()) {
        text += kind + u'\n';
    }
    QStringList ports;
    for (const QString &input : inputs_) {
        ports.append(QStringLiteral("input ") + input);
    }
    for (const int net : outputNets_) {
        ports.append(QStringLiteral("output ") + netName(net));
    }
    text += QStringLiteral("module %1(%2);\n").arg(name, ports.join(QStringLiteral(", ")));
    // Every net a gate drives and no port is, by name.
    QStringList wires;
    // Ports are declared in the module's header and supplies are constants, so neither gets a
    // wire; inserting each net below keeps one with several pins from being listed twice.
    QSet<int> declared(inputNets_.begin(), inputNets_.end());
    declared.unite(QSet<int>(outputNets_.begin(), outputNets_.end()));
    for (const Netlist::Pin &pin : netlist_.pins()) {
        if (pin.net >= 0 && !declared.contains(pin.net) && !supply_.contains(pin.net)) {
            declared.insert(pin.net);
            wires.append(netName(pin.net));
        }
    }
    if (!wires.isEmpty()) {
        text += QStringLiteral("    wire %1;\n").arg(wires.join(QStringLiteral(", ")));
    }
    // Two gates of a kind in one stage, as a faulty drawing may have, keep names apart.
    QHash<QString, int> places;
    for (const int gate : gates_) {
        const common::GateKind &kind = *Simulation::kind(drawing_.parts[gate].kind);
        const QString place = ascii(names_.of(gate).place);
        // The count before the increment picks the name: FA1, then FA1_2, then FA1_3.
        const int seen = places[place]++;
        const QString instance = seen == 0 ? place : place + QStringLiteral("_%1").arg(seen + 1);
        const auto pinNet = [&](const QString &pin) {
            for (const Netlist::Pin &p : netlist_.pins()) {
                if (p.part == gate && p.name == pin && p.net >= 0) {
                    return netName(p.net);
                }
            }
            return QString();
        };
        if (kind.gates.size() == 1) {
            // The format in gateLine puts no space before the bracket, so the instance name brings
            // its own.
            text += gateLine(kind.gates[0], instance + u' ', pinNet);
            continue;
        }
        QStringList connections;
        for (const QString &pin : kind.inputs + kind.outputs) {
            // A pin without a net gives an empty connection, such as .Cin(), which Verilog reads
            // as unconnected.
            connections.append(QStringLiteral(".%1(%2)").arg(pin, pinNet(pin)));
        }
        text += QStringLiteral("    %1 %2(%3);\n")
                    .arg(moduleOf(kind), instance, connections.join(QStringLiteral(", ")));
    }
    text += QStringLiteral("endmodule\n");
    return text;
}

// Expects the name the design was written under and joins its ports by name. Tools that define
// SYNTHESIS skip this text.
QString Verilog::testbench(const QString &module, const Stimulus &stimulus,
                           const QString &vcd) const
{
    QString text = QStringLiteral("\n`ifndef SYNTHESIS\n"
                                  "// Replays the switches' changes and writes their waveforms.\n"
                                  "module testbench;\n");
    QStringList outputs;
    for (const int net : outputNets_) {
        outputs.append(netName(net));
    }
    // The inputs are reg because the initial block assigns them; the outputs are driven by the
    // circuit.
    text += QStringLiteral("    reg %1;\n").arg(inputs_.join(QStringLiteral(", ")));
    text += QStringLiteral("    wire %1;\n").arg(outputs.join(QStringLiteral(", ")));
    QStringList ports;
    for (const QString &port : inputs_ + outputs) {
        ports.append(QStringLiteral(".%1(%1)").arg(port));
    }
    text += QStringLiteral("    %1 circuit(%2);\n").arg(module, ports.join(QStringLiteral(", ")));
    text += QStringLiteral("    initial begin\n        $dumpfile(\"%1\");\n"
                           "        $dumpvars(0, circuit);\n")
                .arg(vcd);
    int now = 0;
    QList<bool> was;
    // Times must ascend, as the delays are relative: steps at 0, 10 and 25 come out as no delay,
    // #10 and #15.
    for (qsizetype step = 0; step < stimulus.times.size(); ++step) {
        if (stimulus.times[step] > now) {
            text += QStringLiteral("        #%1 ").arg(stimulus.times[step] - now);
            now = stimulus.times[step];
        } else {
            text += QStringLiteral("        ");
        }
        QStringList sets;
        for (qsizetype i = 0; i < inputs_.size(); ++i) {
            const bool closed = stimulus.closed[step].value(i);
            // The first step sets every input, as nothing was set before; later ones set only
            // those that changed.
            if (was.isEmpty() || was.value(i) != closed) {
                sets.append(QStringLiteral("%1 = %2;").arg(inputs_[i]).arg(int(closed)));
            }
        }
        // With nothing to set, a lone semicolon still gives the delay a statement to end on.
        text += (sets.isEmpty() ? QStringLiteral(";") : sets.join(u' ')) + u'\n';
        was = stimulus.closed[step];
    }
    // Waits from the last step to the end: with that step at 25 and an end of 40, #15.
    text += QStringLiteral("        #%1 $finish;\n    end\nendmodule\n`endif\n")
                .arg(stimulus.end - now);
    return text;
}

} // namespace schematic
