/*
 * Computes a circuit's levels in rounds of one gate delay. The constructor turns nets, unconnected
 * pins and the inner points of pictures into numbered nodes, lists the gates on them, then joins
 * nets through the closed switches and settles. Later switch changes go through followSwitches,
 * which regroups the nodes and calls resolve; step computes outputs from the resolved levels and
 * resolves again. Levels are kept per group, so a node's level is read through group_.
 */
#include "schematic/simulation.h"

#include <QHash>

#include <numeric>

namespace schematic {

const Simulation::Kind *Simulation::kind(const QString &name)
{
    return common::GateKind::named(name);
}

Simulation::Simulation(const Drawing &drawing, const Netlist &netlist)
    : netlist_(netlist), nodes_(netlist.netCount())
{
    supply_.fill(-1, nodes_);
    contact_.fill(false, nodes_);
    for (const Netlist::Terminal &terminal : netlist_.terminals()) {
        if (terminal.supply < 0 || terminal.net < 0) {
            continue;
        }
        // Two supplies on one net are a short, whichever the drawing names last.
        if (supply_[terminal.net] >= 0 && supply_[terminal.net] != terminal.supply) {
            faults_.append(QStringLiteral("%1 shorts net %2 to the other supply")
                               .arg(terminal.text, netlist_.describe(terminal.net)));
        }
        supply_[terminal.net] = qint8(terminal.supply);
    }
    for (const Netlist::Switch &s : netlist_.switches()) {
        contact_[s.left] = contact_[s.right] = true;
    }

    for (const Drawing::Part &part : drawing.parts) {
        partNames_.append(part.name);
    }
    // Each picture's pins in the netlist's order, then its gates on them.
    QList<int> parts;
    QHash<int, QHash<QString, int>> points;
    for (const Netlist::Pin &pin : netlist_.pins()) {
        if (!points.contains(pin.part)) {
            parts.append(pin.part);
        }
        // A pin without a net gets a node of its own, so its gate still has a point to read or
        // drive.
        points[pin.part].insert(pin.name, pin.net >= 0 ? pin.net : addNode());
    }
    for (const int part : parts) {
        const Kind *k = kind(drawing.parts[part].kind);
        if (k == nullptr) {
            continue;
        }
        QHash<QString, int> &at = points[part];
        // A name not among the pins is an inner point: its first mention adds a node, and later
        // gates of the same picture find that one.
        const auto point = [&](const QString &name) {
            const auto it = at.constFind(name);
            return it != at.constEnd() ? *it : *at.insert(name, addNode());
        };
        for (const Kind::Gate &g : k->gates) {
            gates_.append({g.op, point(g.a), g.b.isEmpty() ? -1 : point(g.b), point(g.y),
                           drawing.parts[part].name + u'.' + g.y});
        }
    }
    outputs_.fill(-1, gates_.size());
    QList<bool> closed;
    for (const Netlist::Switch &s : netlist_.switches()) {
        closed.append(s.closedInDrawing);
    }
    // Only now is the number of nodes final: group_ and level_ are sized by it, and settle reads
    // both.
    followSwitches(closed);
    settle();
}

int Simulation::addNode()
{
    supply_.append(-1);
    contact_.append(false);
    return nodes_++;
}

void Simulation::followSwitches(const QList<bool> &closed)
{
    QList<int> parent(nodes_);
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int n) {
        while (parent[n] != n) {
            n = parent[n] = parent[parent[n]];
        }
        return n;
    };
    for (qsizetype i = 0; i < netlist_.switches().size(); ++i) {
        // Switches past the end of a short list count as open.
        if (closed.value(i)) {
            const Netlist::Switch &s = netlist_.switches()[i];
            // Joining nets 2 and 5 makes parent[2] 5, and both get group 5.
            parent[root(s.left)] = root(s.right);
        }
    }
    group_.resize(nodes_);
    for (int n = 0; n < nodes_; ++n) {
        group_[n] = root(n);
    }
    resolve();
}

// Rebuilds the levels from nothing: supplies first, then known gate outputs, and contacts last,
// since a contact falls to 0 only where its group is still undriven. Where drivers disagree the
// later one's level stays, so a gate overrides a supply.
void Simulation::resolve()
{
    level_.fill(-1, nodes_);
    const auto drive = [&](int node, qint8 value, const QString &by) {
        qint8 &l = level_[group_[node]];
        if (l >= 0 && l != value) {
            const QString fault = QStringLiteral("%1 drives net %2, already at %3")
                                      .arg(by, netlist_.describe(node))
                                      .arg(int(l));
            // Each change of outputs resolves again, so a lasting conflict would otherwise be
            // listed many times.
            if (!faults_.contains(fault)) {
                faults_.append(fault);
            }
        }
        l = value;
    };
    for (int n = 0; n < nodes_; ++n) {
        if (supply_[n] >= 0) {
            drive(n, supply_[n], netlist_.describe(n));
        }
    }
    for (qsizetype g = 0; g < gates_.size(); ++g) {
        if (outputs_[g] >= 0) {
            drive(gates_[g].y, outputs_[g], gates_[g].name);
        }
    }
    for (int n = 0; n < nodes_; ++n) {
        if (contact_[n] && level_[group_[n]] < 0) {
            level_[group_[n]] = 0;
        }
    }
}

bool Simulation::step()
{
    // Collected apart from outputs_, so that gates in a chain see the levels before this step and
    // a change passes one gate per call.
    QList<qint8> next(gates_.size());
    for (qsizetype g = 0; g < gates_.size(); ++g) {
        const Gate &gate = gates_[g];
        next[g] =
            Kind::apply(gate.op, level_[group_[gate.a]], gate.b < 0 ? 0 : level_[group_[gate.b]]);
    }
    if (next == outputs_) {
        return false;
    }
    outputs_ = next;
    resolve();
    return true;
}

// Returns mostSteps when the circuit is still changing at that limit.
int Simulation::settle()
{
    int steps = 0;
    while (steps < mostSteps && step()) {
        ++steps;
    }
    return steps;
}

std::optional<bool> Simulation::level(int net) const
{
    if (net < 0 || net >= nodes_ || level_[group_[net]] < 0) {
        return std::nullopt;
    }
    return level_[group_[net]] == 1;
}

QStringList Simulation::faults() const
{
    // Conflicts met so far are kept, while undriven inputs are looked up afresh from the present
    // levels.
    QStringList faults = faults_;
    for (const Netlist::Pin &pin : netlist_.pins()) {
        if (!pin.output && pin.net >= 0 && !level(pin.net).has_value()) {
            faults.append(
                QStringLiteral("%1.%2: nothing drives its net %3")
                    .arg(partNames_.value(pin.part), pin.name, netlist_.describe(pin.net)));
        }
    }
    return faults;
}

} // namespace schematic
