/*
 * Picks the nets to follow in a circuit and tabulates their levels over a run of simulation
 * snapshots. signalsOf() walks the gates' pins, keeps each net once under the first name met, and
 * sorts the result into diagram rows. The constructor then reads every followed net from every
 * snapshot, and level() looks the table up.
 */
#include "schematic/trace.h"

#include "schematic/drawing.h"
#include "schematic/netlist.h"
#include "schematic/signalnames.h"

#include <QSet>

#include <algorithm>

namespace schematic {

namespace {

// Where a signal's row goes: inputs first, outputs last, what lies between in the middle;
// then by stage.
int groupOf(const QString &name)
{
    // Tested before the first letter, which would put Cout among the middle signals.
    if (name == QLatin1String("Cout")) {
        return 4;
    }
    switch (name.isEmpty() ? u'?' : name.front().unicode()) {
    case u'A':
        return 0;
    case u'M':
        return 1;
    case u'S':
        return 3;
    default:
        return 2;
    }
}

} // namespace

QList<Trace::Signal> Trace::signalsOf(const Drawing &drawing, const Netlist &netlist,
                                      const SignalNames &names, const QList<int> &gates)
{
    // Starting with the supply nets keeps them out; after that a net is closed to later pins once
    // one has named it.
    QSet<int> taken;
    for (const Netlist::Terminal &terminal : netlist.terminals()) {
        if (terminal.supply >= 0) {
            taken.insert(terminal.net);
        }
    }
    QList<Signal> followed;
    for (const int gate : gates) {
        const Simulation::Kind &kind = *Simulation::kind(drawing.parts[gate].kind);
        const SignalNames::Gate named = names.of(gate);
        const auto add = [&](const QStringList &pins, const QStringList &called) {
            for (qsizetype i = 0; i < pins.size(); ++i) {
                for (const Netlist::Pin &pin : netlist.pins()) {
                    if (pin.part == gate && pin.name == pins[i] && pin.net >= 0 &&
                        !taken.contains(pin.net)) {
                        taken.insert(pin.net);
                        followed.append({called.value(i), pin.net});
                    }
                }
            }
        };
        add(kind.inputs, named.inputs);
        add(kind.outputs, named.outputs);
    }
    // For example A₁, Cout, C₂, S₀, M, A₀ becomes A₀, A₁, M, C₂, S₀, Cout. Signals that tie, such
    // as B₀ and B₀′, keep the order in which they were found.
    std::stable_sort(followed.begin(), followed.end(), [](const Signal &a, const Signal &b) {
        const int ga = groupOf(a.name);
        const int gb = groupOf(b.name);
        if (ga != gb) {
            return ga < gb;
        }
        // The mode's B′ lines before the carries, Cin before C₁.
        if (a.name.front() != b.name.front()) {
            return a.name.front() < b.name.front();
        }
        return SignalNames::stageOf(a.name) < SignalNames::stageOf(b.name);
    });
    return followed;
}

// Four instants give delays_ = 3, as the first one is delay 0.
Trace::Trace(QString change, const QList<Signal> &followed, const QList<Simulation> &instants)
    : change_(std::move(change)), delays_(int(instants.size()) - 1)
{
    for (const Signal &signal : followed) {
        names_.append(signal.name);
        QList<bool> levels;
        levels.reserve(instants.size());
        for (const Simulation &instant : instants) {
            // A net without a known level is recorded as low.
            levels.append(instant.level(signal.net).value_or(false));
        }
        levels_.append(levels);
    }
}

bool Trace::level(qsizetype signal, int delay) const
{
    const QList<bool> &levels = levels_.value(signal);
    // The empty check comes first: without instants delays_ is -1, which clamp can't take as its
    // upper bound. A signal index out of range also ends there, as false.
    return levels.isEmpty() ? false : levels.value(std::clamp(delay, 0, delays_), levels.back());
}

} // namespace schematic
