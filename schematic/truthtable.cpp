/*
 * Turns a gate kind and the names on its pins into a truth table, as rich text or in words. A
 * row's number is its inputs read as a binary number, first input highest; the constructor encodes
 * the present inputs that way and inputsOf decodes a row, so the two must keep the same order.
 * Both texts walk the rows from 0 and mark the one equal to present_.
 */
#include "schematic/truthtable.h"

#include <QCoreApplication>

namespace schematic {

namespace {

// "101"
QString bits(const QList<bool> &values)
{
    QString digits;
    for (const bool value : values) {
        digits.append(value ? u'1' : u'0');
    }
    return digits;
}

// "A, B and Cin"
QString listed(const QStringList &names)
{
    // An empty list has no last name to take, so it goes the join way and gives an empty string.
    return names.size() < 2
               ? names.join(QString())
               : names.mid(0, names.size() - 1).join(QStringLiteral(", ")) +
                     QCoreApplication::translate("schematic::TruthTable", " and ") + names.back();
}

} // namespace

// Keeps a reference to kind, which must outlive the table.
TruthTable::TruthTable(const Simulation::Kind &kind, const SignalNames::Gate &named,
                       std::optional<QList<bool>> present)
    : kind_(kind), named_(named)
{
    // Inputs of another count than the kind's are ignored: present_ stays -1 and no row is marked.
    if (present && present->size() == kind.inputs.size()) {
        presentInputs_ = *present;
        present_ = 0;
        for (const bool level : presentInputs_) {
            // Levels 1, 0, 1 take present_ through 1, 2 and 5.
            present_ = present_ * 2 + int(level);
        }
    }
}

QString TruthTable::title() const
{
    return kind_.placed.arg(named_.place);
}

QList<bool> TruthTable::inputsOf(int row) const
{
    const qsizetype inputs = kind_.inputs.size();
    QList<bool> in;
    for (qsizetype i = 0; i < inputs; ++i) {
        // For row 5 of three inputs the shifts are 2, 1 and 0, giving 1, 0, 1.
        in.append((row >> (inputs - 1 - i)) & 1);
    }
    return in;
}

QString TruthTable::rich() const
{
    QString table =
        QStringLiteral("<b>%1</b><table cellspacing=\"0\" cellpadding=\"2\"><tr><th></th>")
            .arg(title());
    // The empty name heads the arrow's column, as the empty header cell before it heads the
    // marker's.
    for (const QString &name : named_.inputs + QStringList{QString()} + named_.outputs) {
        table += QStringLiteral("<th>%1</th>").arg(name);
    }
    table += QStringLiteral("</tr>");
    for (int row = 0; row < rowCount(); ++row) {
        const bool marked = row == present_;
        const QString cell =
            marked ? QStringLiteral("<td><b>%1</b></td>") : QStringLiteral("<td>%1</td>");
        table += QStringLiteral("<tr><td>%1</td>").arg(marked ? QStringLiteral("▶") : QString());
        for (const bool v : inputsOf(row)) {
            table += cell.arg(int(v));
        }
        table += QStringLiteral("<td>→</td>");
        for (const bool v : outputsOf(row)) {
            table += cell.arg(int(v));
        }
        table += QStringLiteral("</tr>");
    }
    return table + QStringLiteral("</table>");
}

QString TruthTable::spoken() const
{
    QStringList rows;
    for (int row = 0; row < rowCount(); ++row) {
        rows.append((row == present_
                         ? QCoreApplication::translate("schematic::TruthTable", "%1 gives %2 (now)")
                         : QCoreApplication::translate("schematic::TruthTable", "%1 gives %2"))
                        .arg(bits(inputsOf(row)), bits(outputsOf(row))));
    }
    // The texts go in with one call, so a percent sign within one is not taken for a place marker.
    QString text =
        QCoreApplication::translate("schematic::TruthTable", "%1 truth table, %2 to %3: %4.")
            .arg(title(), listed(named_.inputs), listed(named_.outputs),
                 rows.join(QStringLiteral("; ")));
    if (present_ >= 0) {
        QStringList now;
        for (qsizetype i = 0; i < presentInputs_.size(); ++i) {
            now.append(named_.inputs.value(i) + u' ' + (presentInputs_[i] ? u'1' : u'0'));
        }
        text += QCoreApplication::translate("schematic::TruthTable", " Now %1.")
                    .arg(now.join(QStringLiteral(", ")));
    }
    return text;
}

} // namespace schematic
