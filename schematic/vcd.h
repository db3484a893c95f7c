#pragma once

#include "schematic/simulation.h"
#include "schematic/trace.h"
#include "schematic/verilog.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace schematic {

// Waveforms as a value change dump (IEEE 1364's VCD) that waveform viewers and simulators
// read: one gate delay a nanosecond, the signals by their ASCII names, plain ASCII, the date
// in ISO 8601 whatever the locale.
class Vcd {
public:
    // Each signal's level at every nanosecond, from 0.
    struct Timeline {
        QStringList names;
        QList<QList<bool>> levels; // per nanosecond, per signal
    };

    // The followed signals as the simulation gives them under the stimulus: each step's
    // switches taken at its time, a gate delay a nanosecond, until its end.
    static Timeline run(Simulation simulation, const QList<Trace::Signal> &followed,
                        const Verilog::Stimulus &stimulus);
    // Changes one after another, each from its instant 0, the next once it has settled and
    // a gap of as many nanoseconds after.
    static Timeline ofChanges(const QList<Trace> &changes, int gap);

    // scope: the module the signals are in; comment: what the waveforms are of.
    static QByteArray write(const Timeline &timeline, const QString &scope, const QString &comment,
                            const QDateTime &date);
};

} // namespace schematic
