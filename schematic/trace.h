#pragma once

#include "schematic/simulation.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace schematic {

struct Drawing;
class Netlist;
class SignalNames;

// One change of a circuit's inputs as a timing diagram draws it: each named signal's level
// at every gate delay from the change (0) to the one where the circuit settled.
class Trace {
public:
    struct Signal {
        QString name; // "C₂", as the drawing names it
        int net = -1;
    };

    // The nets a student follows through a change, each once: the inputs, the mode switch,
    // the nets between the stages, the sums and the carry out; a supply rail is no signal.
    // gates: the drawing's parts that are gates, as SignalNames takes them.
    static QList<Signal> signalsOf(const Drawing &drawing, const Netlist &netlist,
                                   const SignalNames &names, const QList<int> &gates);

    // instants: the simulation at each gate delay from the change until it settled.
    Trace(QString change, const QList<Signal> &followed, const QList<Simulation> &instants);

    // "A 0110 → 0111"
    const QString &change() const { return change_; }
    const QStringList &names() const { return names_; }
    // The gate delay at which nothing changed any more.
    int delays() const { return delays_; }
    // A signal's level at a gate delay; past the settling one, the settled level.
    bool level(qsizetype signal, int delay) const;

private:
    QString change_;
    QStringList names_;
    QList<QList<bool>> levels_; // per signal, per gate delay
    int delays_ = 0;
};

} // namespace schematic
