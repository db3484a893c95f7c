#pragma once

#include "schematic/signalnames.h"
#include "schematic/simulation.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace schematic {

// A gate's truth table as a student reads it: the gate by its place, the columns by the
// signals on its pins, every row of its inputs with the row of the present ones marked.
class TruthTable {
public:
    // present: the gate's inputs now, in the kind's order, if every one has a level.
    TruthTable(const Simulation::Kind &kind, const SignalNames::Gate &named,
               std::optional<QList<bool>> present);

    QString title() const; // "Full adder FA₁"
    const Simulation::Kind &kind() const { return kind_; }
    const QString &place() const { return named_.place; }
    const QStringList &inputs() const { return named_.inputs; }
    const QStringList &outputs() const { return named_.outputs; }
    int rowCount() const { return 1 << kind_.inputs.size(); }
    QList<bool> inputsOf(int row) const;
    QList<bool> outputsOf(int row) const { return kind_.evaluate(inputsOf(row)); }
    // The row of the present inputs, or -1.
    int presentRow() const { return present_; }

    // For a tooltip: the title, then a table with the present row marked.
    QString rich() const;
    // For a screen reader: every row in words, then the present inputs.
    QString spoken() const;

private:
    const Simulation::Kind &kind_;
    SignalNames::Gate named_;
    int present_ = -1;
    QList<bool> presentInputs_;
};

} // namespace schematic
