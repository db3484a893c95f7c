/*
 * Turns the controls of a circuit window into a simulated circuit and answers questions about its
 * gates. findGates comes first, once the controls exist; the first call of simulation() then
 * builds the drawing, netlist, simulation and painter, and later calls reuse them. Names and trace
 * signals are built on top of these in the same way. The switch status is held by reference, so it
 * has to outlive this object, and each call sees its present values.
 */
#include "levels/boardcircuit.h"

#include "levels/drawingof.h"

#include "widgets/image.h"
#include "widgets/shape.h"

#include <QFileInfo>
#include <QWidget>

#include <algorithm>

namespace levels {

namespace {

using schematic::Simulation;

// The key is the picture's file name without folder or extension; null means the picture is no
// known gate.
const Simulation::Kind *kindOf(const widgets::Image *image)
{
    return Simulation::kind(QFileInfo(image->picture()).baseName());
}

} // namespace

BoardCircuit::BoardCircuit(QWidget *window, const display::TSwitches &switches,
                           const common::TStatus &switchStatus, const display::TLeds &leds)
    : window_(window), switches_(switches), switchStatus_(switchStatus), leds_(leds)
{
}

// To be called once, before simulation(): gates_ is appended to without being cleared, and
// gateParts_ follows its order from then on.
void BoardCircuit::findGates()
{
    for (widgets::Image *image : window_->findChildren<widgets::Image *>()) {
        if (const Simulation::Kind *kind = kindOf(image); kind != nullptr && !image->center()) {
            image->setAccessibleName(kind->title);
            gates_.append(image);
        }
    }
    std::sort(gates_.begin(), gates_.end(), [](const widgets::Image *a, const widgets::Image *b) {
        const QRect ra = a->designGeometry();
        const QRect rb = b->designGeometry();
        // y grows downwards, so a gate centred at 300 comes before one at 200. Gates share a row
        // only when their centres have exactly the same y; then the smaller x goes first.
        return ra.center().y() != rb.center().y() ? ra.center().y() > rb.center().y()
                                                  : ra.x() < rb.x();
    });
}

Simulation &BoardCircuit::simulation()
{
    if (!simulation_) {
        drawing_ = drawingOf(window_);
        netlist_ = schematic::Netlist::of(drawing_);
        simulation_.emplace(drawing_, netlist_);
        // Adds one entry per gate, -1 where no part bears its name, so that gateParts_ and gates_
        // keep matching indexes.
        for (const widgets::Image *gate : gates_) {
            int part = -1;
            for (qsizetype i = 0; i < drawing_.parts.size(); ++i) {
                part = drawing_.parts[i].name == gate->objectName() ? int(i) : part;
            }
            gateParts_.append(part);
        }
        // Each switch the netlist knows, by its blade, where the window keeps its status.
        for (const schematic::Netlist::Switch &s : netlist_.switches()) {
            const QString &blade = drawing_.blades[s.blade].name;
            // Stays -1 for a blade that none of the window's switches has; closedFor then reports
            // that switch as open.
            qsizetype place = -1;
            for (qsizetype i = 0; i < switches_.size(); ++i) {
                const widgets::Shape *shape = switches_[i].BladeShape;
                place = shape != nullptr && shape->objectName() == blade ? i : place;
            }
            switchPlaces_.append(place);
        }
        // Made last, because it is given gateParts_, which must be filled by then.
        painter_.emplace(window_, drawing_, netlist_, leds_, gates_, gateParts_);
    }
    return *simulation_;
}

QList<bool> BoardCircuit::closedFor(const common::TStatus &status) const
{
    QList<bool> closed;
    // The result is in netlist order, not status order: places 2, 0 with status true, false, false
    // give false, true. It is empty until the simulation is made.
    for (const qsizetype place : switchPlaces_) {
        closed.append(status.value(place, false));
    }
    return closed;
}

schematic::Verilog BoardCircuit::verilog()
{
    return schematic::Verilog(drawing_, netlist_, names(), gateParts_, traceSignals());
}

int BoardCircuit::partOf(const widgets::Image *gate) const
{
    // An unknown gate has index -1, for which value() falls back to -1 as well.
    return gateParts_.value(gates_.indexOf(gate), -1);
}

const QList<schematic::Trace::Signal> &BoardCircuit::traceSignals()
{
    if (!traceSignals_) {
        traceSignals_ = schematic::Trace::signalsOf(drawing_, netlist_, names(), gateParts_);
    }
    return *traceSignals_;
}

const schematic::SignalNames &BoardCircuit::names()
{
    if (!names_) {
        // Fills the drawing, the netlist and gateParts_, which the names are worked out from.
        simulation();
        names_.emplace(drawing_, netlist_, gateParts_);
        for (widgets::Image *gate : gates_) {
            // Replaces the plain title that findGates set with one that includes the gate's place.
            gate->setAccessibleName(kindOf(gate)->placed.arg(names_->of(partOf(gate)).place));
        }
    }
    return *names_;
}

schematic::TruthTable BoardCircuit::truthTable(const widgets::Image *gate, Row row)
{
    const Simulation::Kind &kind = *kindOf(gate);
    const schematic::SignalNames::Gate named = names().of(partOf(gate));
    // Returns before the switches are followed, so asking for an unmarked table does not move the
    // simulation on.
    if (row == Row::None) {
        return schematic::TruthTable(kind, named, std::nullopt);
    }
    Simulation &sim = simulation();
    if (row == Row::Settled) {
        // This settles the one shared simulation, so a later Row::Shown reads the settled levels
        // too.
        sim.followSwitches(closedSwitches());
        sim.settle();
    }
    // The present inputs, as the simulation has them now.
    std::optional<QList<bool>> present = QList<bool>();
    for (const QString &input : kind.inputs) {
        std::optional<bool> level;
        for (const schematic::Netlist::Pin &pin : sim.netlist().pins()) {
            if (pin.part == partOf(gate) && pin.name == input) {
                level = sim.level(pin.net);
            }
        }
        // One input without a pin or a known level leaves the whole table unmarked, since a row
        // needs all inputs.
        if (!level) {
            present.reset();
            break;
        }
        present->append(*level);
    }
    return schematic::TruthTable(kind, named, present);
}

std::optional<schematic::TruthTable> BoardCircuit::drivingTable(const QString &signal)
{
    for (const widgets::Image *gate : gates_) {
        // A signal that no gate puts out falls through to nullopt; a match settles the simulation
        // by way of truthTable.
        if (names().of(partOf(gate)).outputs.contains(signal)) {
            return truthTable(gate, Row::Settled);
        }
    }
    return std::nullopt;
}

BoardCircuit::Path BoardCircuit::pathOf(const QList<Simulation> &instants)
{
    // The first instant is the starting state, so five instants span four delays.
    Path path{{}, {}, int(instants.size()) - 1};
    int firstChange = int(instants.size());
    int lastChange = -1;
    for (const widgets::Image *gate : gates_) {
        // The delays at which this gate's outputs changed.
        int first = -1;
        int last = -1;
        for (const schematic::Netlist::Pin &pin : netlist_.pins()) {
            if (pin.part != partOf(gate) || !pin.output) {
                continue;
            }
            // Starts at 1 because each instant is compared with the one before it; first and last
            // span all outputs of the gate.
            for (qsizetype t = 1; t < instants.size(); ++t) {
                if (instants[t].level(pin.net) != instants[t - 1].level(pin.net)) {
                    first = first < 0 ? int(t) : std::min(first, int(t));
                    last = std::max(last, int(t));
                }
            }
        }
        const QString place = names().of(partOf(gate)).place;
        // If FA₀ changes at delay 1 and FA₃ at 4, the path runs from FA₀ to FA₃. Both comparisons
        // are strict, so a tie goes to the gate earlier in gates_, and without a change both names
        // stay empty.
        if (first >= 0 && first < firstChange) {
            firstChange = first;
            path.first = place;
        }
        if (last > lastChange) {
            lastChange = last;
            path.last = place;
        }
    }
    return path;
}

} // namespace levels
