#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace schematic {

struct Drawing;
class Netlist;

// The names a student reads on a drawing, given to its gates and their pins: a gate by its
// kind and stage ("FA₁", "XOR₀"), a pin by the signal on its wire ("A₁", "M", "C₂", "B₀′").
// A wire is named by the LED on it nearest the pin along the wires, else by the one-word
// label nearest beside it; on a supply rail, which joins constants of several names, by
// whichever of the two is nearer. A gate's output that nothing names is the carry into the next
// stage ("C₂") or its first input passed on changed ("B₀′"). The stage is the highest subscript
// among a gate's inputs.
class SignalNames {
public:
    struct Gate {
        QString place; // "FA₁"
        QStringList inputs;
        QStringList outputs;
    };

    // gates: the drawing's parts that are gates, each after the ones that feed it.
    SignalNames(const Drawing &drawing, const Netlist &netlist, const QList<int> &gates);

    Gate of(int gate) const { return gates_.value(gate); }

    // "A₁" → 1; -1 without a subscript. A prime after it is passed over.
    static int stageOf(const QString &name);
    // 12 → "₁₂"
    static QString subscript(int number);

private:
    QHash<int, Gate> gates_; // by the part's index
};

} // namespace schematic
