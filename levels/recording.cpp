/*
 * Runs a simulation copy gate delay by gate delay and stores each state, so that the board can
 * jump to any of them. Traces of the changes wait here, newest first, until a diagram is attached,
 * and from then on go straight to it.
 */
#include "levels/recording.h"

#include "levels/timingdiagram.h"

#include <algorithm>

namespace levels {

void Recording::record(schematic::Simulation from, const QList<bool> &closed, const QString &change)
{
    from.followSwitches(closed);
    if (change.isEmpty()) {
        from.settle();
    }
    instants_ = {from};
    // The first instant precedes any gate delay, so three steps give four instants and a length of
    // 3. The bound ends the loop for a circuit that never settles.
    while (instants_.size() <= schematic::Simulation::mostSteps && from.step()) {
        instants_.append(from);
    }
    drawn_ = !change.isEmpty() && instants_.size() > 1;
}

void Recording::keep(schematic::Trace trace)
{
    if (diagram_ != nullptr) {
        diagram_->add(std::move(trace));
        return;
    }
    // Beyond the diagram's own limit the oldest change goes.
    undrawn_.prepend(std::move(trace));
    if (undrawn_.size() > TimingDiagram::kept) {
        undrawn_.removeLast();
    }
}

void Recording::dropNewest()
{
    if (diagram_ != nullptr) {
        diagram_->dropNewest();
    } else if (!undrawn_.isEmpty()) {
        undrawn_.removeFirst();
    }
}

void Recording::showIn(TimingDiagram *diagram)
{
    diagram_ = diagram;
    // Walked backwards, so that the newest is added last.
    for (auto trace = undrawn_.crbegin(); trace != undrawn_.crend(); ++trace) {
        diagram_->add(*trace);
    }
    undrawn_.clear();
}

QList<schematic::Trace> Recording::kept() const
{
    QList<schematic::Trace> changes = diagram_ != nullptr ? diagram_->traces() : undrawn_;
    std::reverse(changes.begin(), changes.end());
    return changes;
}

} // namespace levels
