/*
 * Puts a gate's present row, or a settling time, into a sentence for the student. explainOutput
 * lets sentenceOf find the output's column and choose a wording for an inverter, another single
 * gate or an adder, then binds the terms of its formulas with keptTogether. An empty string comes
 * back where no wording fits. explainSettling only words the count and gate names it is handed.
 */
#include "exercise/explanation.h"

#include "schematic/truthtable.h"

#include <QCoreApplication>

namespace exercise {

namespace {

QString digit(bool level)
{
    return level ? QStringLiteral("1") : QStringLiteral("0");
}

// A formula's terms kept on one line where the sentence wraps: "A₂ = 0", "1 ⊕ 0".
QString keptTogether(QString sentence)
{
    // An operator is matched with a blank on both sides, and both become no-break spaces. "1 ⊕ 0 =
    // 1" thus stays whole, while the blank after a comma may still wrap.
    for (const QString &op :
         {QStringLiteral("="), QStringLiteral("⊕"), QStringLiteral("·"), QStringLiteral("+")}) {
        sentence.replace(u' ' + op + u' ', QChar(QChar::Nbsp) + op + QChar(QChar::Nbsp));
    }
    return sentence;
}

QString sentenceOf(const QString &output, const schematic::TruthTable &gate)
{
    const int row = gate.presentRow();
    const qsizetype index = gate.outputs().indexOf(output);
    // No present row, or an output this gate doesn't drive: without this check index -1 would
    // reach out[index] below.
    if (row < 0 || index < 0) {
        return {};
    }
    const QList<bool> in = gate.inputsOf(row);
    const QList<bool> out = gate.outputsOf(row);
    const QStringList &inputs = gate.inputs();
    const QString level = digit(out[index]);
    const common::GateKind &kind = gate.kind();
    if (kind.gates.size() == 1 && kind.gates[0].op == common::GateKind::Not) {
        return QCoreApplication::translate("exercise::Explanation", "%1 is %2: %3 inverts %4 = %5.")
            .arg(output, level, gate.place(), inputs[0], digit(in[0]));
    }
    // Any single gate that isn't Not, And or Or is written with ⊕, and two inputs are expected.
    // Levels 1 and 0 on A and B give "A ⊕ B = 1 ⊕ 0 = 1".
    if (kind.gates.size() == 1) {
        const QString op = kind.gates[0].op == common::GateKind::And  ? QStringLiteral("·")
                           : kind.gates[0].op == common::GateKind::Or ? QStringLiteral("+")
                                                                      : QStringLiteral("⊕");
        return QCoreApplication::translate("exercise::Explanation",
                                           "%1 is %2: %3 gives %4 %5 %6 = %7 %5 %8 = %2.")
            .arg(output, level, gate.place(), inputs[0], op, inputs[1], digit(in[0]), digit(in[1]));
    }
    // An adder: its inputs' sum in binary, the carry before the sum.
    const qsizetype carry = gate.outputs().size() > 1 ? kind.outputs.indexOf(kind.carry) : -1;
    // carry is a position in kind.outputs but also indexes gate.outputs() and out, so these must
    // keep one order. The sum is the other of the two outputs: carry at 1 puts it at 0.
    const qsizetype sum = carry == 0 ? 1 : 0;
    if (inputs.size() != 3 || carry < 0) {
        return {};
    }
    // The first arg call fills %1 to %9, the second %10 to %14, so a changed text must keep this
    // numbering.
    return QCoreApplication::translate(
               "exercise::Explanation",
               "%1 is %2: %3 adds %4 = %5, %6 = %7 and %8 = %9, which is binary %10, so "
               "%11 = %12 and %13 = %14.")
        .arg(output, level, gate.place(), inputs[0], digit(in[0]), inputs[1], digit(in[1]),
             inputs[2], digit(in[2]))
        .arg(digit(out[carry]) + digit(out[sum]), gate.outputs()[sum], digit(out[sum]),
             gate.outputs()[carry], digit(out[carry]));
}

} // namespace

QString explainOutput(const QString &output, const schematic::TruthTable &gate)
{
    return keptTogether(sentenceOf(output, gate));
}

QString explainSettling(int delays, const QString &first, const QString &last)
{
    // Tested before the names are compared, as two empty names would be equal too.
    if (delays == 0 || first.isEmpty()) {
        return QCoreApplication::translate("exercise::Explanation",
                                           "It settles at once: no gate's output changes.");
    }
    // translate fills %n from delays; %1 is left for arg.
    if (first == last) {
        return QCoreApplication::translate("exercise::Explanation",
                                           "It settles after %n gate delay(s), in %1 alone.",
                                           nullptr, delays)
            .arg(first);
    }
    return QCoreApplication::translate(
               "exercise::Explanation",
               "It settles after %n gate delay(s): the change walks from %1 to %2.", nullptr,
               delays)
        .arg(first, last);
}

} // namespace exercise
