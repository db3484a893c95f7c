#pragma once

#include <QString>

namespace schematic {
class TruthTable;
}

namespace exercise {

// Why an output shows what it shows, in one sentence from the gate that drives it, its
// inputs' present levels and the names the truth tables give them: "S₂ is 0: FA₂ adds
// A₂ = 1, B₂ = 0 and C₂ = 1, which is binary 10, so S₂ = 0 and C₃ = 1." gate: the output's
// gate with its present row.
QString explainOutput(const QString &output, const schematic::TruthTable &gate);
// How long a change took, and its way: "It settles after 8 gate delays: the change walks
// from FA₀ to FA₃." first, last: the first gate whose output changed and the last.
QString explainSettling(int delays, const QString &first, const QString &last);

} // namespace exercise
