#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace common {

// What a gate or adder picture computes, as the gates it is built of: the schematic runs
// these one gate delay at a time. A full adder is built as FullAdder is: two half adders, as
// HalfAdder, and an OR.
struct GateKind {
    enum Op { And, Or, Xor, Not };
    struct Gate {
        Op op;
        QString a, b, y;
    };

    QString title;  // "Full adder"
    QString symbol; // "FA", as a gate is named by its place: "FA₁"
    // The title of the one at a place, its symbol not doubled by the title: "Full adder %1"
    // (FA₁), "%1 gate" (AND₂).
    QString placed;
    QStringList inputs;
    QStringList outputs;
    QString carry;     // the output that carries to the next stage, if any
    QList<Gate> gates; // each after the gates that feed it

    // The outputs for the inputs, in the order of the lists.
    QList<bool> evaluate(const QList<bool> &inputs) const;
    // A gate's output for its inputs' levels: -1 unknown, 0 or 1.
    static qint8 apply(Op op, qint8 a, qint8 b);
    // The kind of a picture by its file's base name ("fulladder", "xorsmall"), or nullptr
    // for a picture that computes nothing.
    static const GateKind *named(const QString &name);
};

} // namespace common
