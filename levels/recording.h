#pragma once

#include "schematic/simulation.h"
#include "schematic/trace.h"

#include <QList>
#include <QString>

namespace levels {

class TimingDiagram;

// The gate delays of the last change, from its click until the circuit settles, which the
// board steps through; and the showing's changes as traces for the timing diagram, kept until
// it is first opened, then handed to it as they come.
class Recording {
public:
    // Every gate delay from the simulation given, with the switches as given, until the
    // circuit settles. A showing's reset (no change) starts settled, with nothing before it.
    void record(schematic::Simulation from, const QList<bool> &closed, const QString &change);
    // The settled circuit alone, where nothing was recorded yet.
    void startAt(const schematic::Simulation &settled) { instants_ = {settled}; }

    const QList<schematic::Simulation> &instants() const { return instants_; }
    bool isEmpty() const { return instants_.isEmpty(); }
    // The gate delays the last change took; 0 for none.
    int length() const { return int(instants_.size()) - 1; }
    // Whether the last change took gate delays: the diagram's newest.
    bool drawn() const { return drawn_; }

    // The last change as the diagram shows it: its newest, or kept for it.
    void keep(schematic::Trace trace);
    // The newest change kept goes, drawn or not yet.
    void dropNewest();
    // The diagram takes the changes kept so far, the oldest first, and each one to come.
    void showIn(TimingDiagram *diagram);
    // The showing's changes the diagram shows or keeps for it, the oldest first.
    QList<schematic::Trace> kept() const;
    // A new showing: the changes not drawn yet go.
    void forgetUndrawn() { undrawn_.clear(); }

private:
    QList<schematic::Simulation> instants_;
    bool drawn_ = false;
    // The showing's changes, the newest first, until the diagram is first opened.
    QList<schematic::Trace> undrawn_;
    TimingDiagram *diagram_ = nullptr;
};

} // namespace levels
