#pragma once

#include "common/gatekind.h"
#include "schematic/netlist.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace schematic {

// A schematic's netlist run at gate level, one gate delay at a time. The supply terminals
// (+Vs and 0V, as the drawing marks them) drive their nets; a closed switch joins its contacts'
// nets and an open one leaves them at 0 V unless something else drives them; wires carry a level at
// once, and every gate takes one delay from its inputs to its output; a picture computes as the
// gates of its kind.
class Simulation {
public:
    using Kind = common::GateKind;
    // More steps than any drawn circuit needs: a loop that never settles stops here.
    static constexpr int mostSteps = 1000;
    // The kind of a picture by its file's base name ("fulladder"), or nullptr for a picture
    // that computes nothing.
    static const Kind *kind(const QString &name);

    // Settled for the switches as the drawing has them.
    Simulation(const Drawing &drawing, const Netlist &netlist);

    // Takes the switches as they now stand, closed or open in the netlist's order; the wires
    // take their levels at once and the gates follow with the next steps.
    void followSwitches(const QList<bool> &closed);
    // One gate delay: every gate's output from its inputs as they were. False when no
    // output changed: the circuit has settled.
    bool step();
    // Steps until the circuit settles; the gate delays it took.
    int settle();

    const Netlist &netlist() const { return netlist_; }
    std::optional<bool> level(int net) const;
    // What a consistent drawing never gives: two drivers at odds on one net, or an input
    // that nothing drives.
    QStringList faults() const;

private:
    struct Gate {
        Kind::Op op;
        int a, b, y;  // nodes: the nets first, then the pictures' inner points
        QString name; // "Image5.Cout"
    };
    int addNode();
    void resolve();

    Netlist netlist_;
    QStringList partNames_; // as faults name them
    int nodes_ = 0;
    QList<Gate> gates_;
    QList<qint8> outputs_; // each gate's output: -1 unknown, 0 or 1
    QList<qint8> supply_;  // per node: the level a terminal drives, or -1
    QList<bool> contact_;  // per node: a switch contact, at 0 V when nothing drives it
    QList<int> group_;     // per node: the first node of the nets closed switches join
    QList<qint8> level_;   // per group
    QStringList faults_;
};

} // namespace schematic
