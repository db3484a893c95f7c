/*
 * Holds the table of gate and adder kinds and computes their outputs. named builds the table once,
 * describing each kind as a list of two-input gates joined by named points. evaluate walks that
 * list, storing each gate's result under its output point so that later gates can read it, and
 * apply is the truth table of a single gate. The gates must therefore be listed in the order the
 * signal flows.
 */
#include "common/gatekind.h"

#include <QCoreApplication>
#include <QHash>

#include <map>

namespace common {

namespace {

// The XOR gives the sum s and the AND the carry c: for a = b = 1, s is 0 and c is 1.
QList<GateKind::Gate> halfAdder(const QString &a, const QString &b, const QString &s,
                                const QString &c)
{
    return {{GateKind::Xor, a, b, s}, {GateKind::And, a, b, c}};
}

// A kind of one gate. A NOT lists only A as its input although its Gate still names B; evaluate
// finds no such point, reads it as false, and apply ignores it. An AND's output is also named as
// its carry, the part it plays in halfAdder.
GateKind gate(const QString &title, const QString &symbol, GateKind::Op op)
{
    const QString a = QStringLiteral("A");
    const QString y = QStringLiteral("Y");
    return {title,
            symbol,
            QCoreApplication::translate("common::GateKind", "%1 gate"),
            op == GateKind::Not ? QStringList{a} : QStringList{a, QStringLiteral("B")},
            {y},
            op == GateKind::And ? y : QString(),
            {{op, a, QStringLiteral("B"), y}}};
}

} // namespace

QList<bool> GateKind::evaluate(const QList<bool> &values) const
{
    QHash<QString, bool> points;
    for (qsizetype i = 0; i < inputs.size(); ++i) {
        // Inputs missing from a short list count as false.
        points.insert(inputs[i], values.value(i));
    }
    for (const Gate &g : gates) {
        // A point no gate has written yet reads as false, so a gate listed too early would give a
        // wrong level without any error. For the full adder with A = B = 1 and Cin = 0: partialSum
        // 0, firstCarry 1, S 0, secondCarry 0, Cout 1.
        points.insert(g.y, apply(g.op, qint8(points.value(g.a)), qint8(points.value(g.b))) == 1);
    }
    QList<bool> result;
    for (const QString &output : outputs) {
        result.append(points.value(output));
    }
    return result;
}

qint8 GateKind::apply(Op op, qint8 a, qint8 b)
{
    // Unknown inputs must be caught before the bitwise operators: -1 & 1 would give 1, a known
    // level. An unknown input makes the output unknown even for an AND with 0.
    if (a < 0 || (op != Not && b < 0)) {
        return -1;
    }
    switch (op) {
    case And:
        return qint8(a & b);
    case Or:
        return qint8(a | b);
    case Xor:
        return qint8(a ^ b);
    case Not:
        return qint8(!a);
    }
    return -1;
}

const GateKind *GateKind::named(const QString &name)
{
    // Built on the first call and kept until the program ends, so the returned pointers stay valid
    // and belong to the table. The titles are translated at that moment and do not follow a later
    // change of language.
    static const std::map<QString, GateKind> kinds = [] {
        std::map<QString, GateKind> k;
        // As FullAdder: the partial sum and first carry of A and B, then the sum and second
        // carry of Cin and the partial sum, and the carries ORed.
        QList<Gate> adder = halfAdder(QStringLiteral("A"), QStringLiteral("B"),
                                      QStringLiteral("partialSum"), QStringLiteral("firstCarry"));
        adder += halfAdder(QStringLiteral("Cin"), QStringLiteral("partialSum"), QStringLiteral("S"),
                           QStringLiteral("secondCarry"));
        adder.append({Or, QStringLiteral("firstCarry"), QStringLiteral("secondCarry"),
                      QStringLiteral("Cout")});
        k.emplace(QStringLiteral("fulladder"),
                  GateKind{QCoreApplication::translate("common::GateKind", "Full adder"),
                           QStringLiteral("FA"),
                           QCoreApplication::translate("common::GateKind", "Full adder %1"),
                           {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Cin")},
                           {QStringLiteral("S"), QStringLiteral("Cout")},
                           QStringLiteral("Cout"),
                           adder});
        k.emplace(QStringLiteral("and"),
                  gate(QCoreApplication::translate("common::GateKind", "AND gate"),
                       QStringLiteral("AND"), And));
        k.emplace(QStringLiteral("xor"),
                  gate(QCoreApplication::translate("common::GateKind", "XOR gate"),
                       QStringLiteral("XOR"), Xor));
        k.emplace(QStringLiteral("xorsmall"),
                  gate(QCoreApplication::translate("common::GateKind", "XOR gate"),
                       QStringLiteral("XOR"), Xor));
        k.emplace(QStringLiteral("not"),
                  gate(QCoreApplication::translate("common::GateKind", "NOT gate"),
                       QStringLiteral("NOT"), Not));
        k.emplace(QStringLiteral("notsmall"),
                  gate(QCoreApplication::translate("common::GateKind", "NOT gate"),
                       QStringLiteral("NOT"), Not));
        return k;
    }();
    const auto it = kinds.find(name);
    return it == kinds.end() ? nullptr : &it->second;
}

} // namespace common
