/*
 * Turns a simulation's nets into colours on the window's widgets. The constructor resolves LEDs
 * and switch blades by name once and remembers which nets gate outputs drive, so that painting
 * only looks up levels by net. A paint covers wires, gate leads and blades; the LEDs are
 * overwritten only while rippling and handed back by the next paint that isn't. Clearing restores
 * wires, leads and blades but leaves the LEDs alone.
 */
#include "levels/levelpainter.h"

#include "widgets/image.h"
#include "widgets/shape.h"
#include "widgets/wiring.h"

#include <QWidget>

namespace levels {

using Level = widgets::Wiring::Level;

LevelPainter::LevelPainter(QWidget *window, const schematic::Drawing &drawing,
                           const schematic::Netlist &netlist, const display::TLeds &leds,
                           const QList<widgets::Image *> &gates, const QList<int> &gateParts)
    : wiring_(window->findChild<widgets::Wiring *>()), gates_(gates), gateParts_(gateParts),
      leds_(leds)
{
    // Resolved in the order of leds_, since painting pairs ledNets_ with the status list by index.
    // An LED with no net gets -1, which keeps the later ones in step.
    for (const widgets::Shape *led : leds_) {
        int drawn = -1;
        for (qsizetype i = 0; i < drawing.leds.size(); ++i) {
            drawn = drawing.leds[i].name == led->objectName() ? int(i) : drawn;
        }
        int net = -1;
        for (const schematic::Netlist::Led &l : netlist.leds()) {
            net = l.led == drawn ? l.net : net;
        }
        ledNets_.append(net);
    }
    for (const schematic::Netlist::Pin &pin : netlist.pins()) {
        if (pin.output && pin.net >= 0) {
            gateDriven_.insert(pin.net);
        }
    }
    // The colours are read here as the blade's own, so the painter must be built before anything
    // recolours the blades; clear() and open switches go back to them.
    for (const schematic::Netlist::Switch &s : netlist.switches()) {
        auto *blade = window->findChild<widgets::Shape *>(drawing.blades[s.blade].name);
        blades_.append({blade, blade->brushColor(), blade->penColor()});
    }
}

void LevelPainter::paint(const schematic::Simulation &simulation, const QList<bool> &closed,
                         bool rippling, const common::TStatus &ledStatus, bool gatesHidden)
{
    const schematic::Netlist &netlist = simulation.netlist();
    // Hiding is decided before the level is read, so a held-back net gives nothing away. A net
    // without a level is drawn low.
    const auto levelOf = [&](int net) {
        if (gatesHidden && gateDriven_.contains(net)) {
            return Level::Hidden;
        }
        return simulation.level(net).value_or(false) ? Level::High : Level::Low;
    };
    if (wiring_ != nullptr) {
        QList<Level> levels;
        levels.reserve(netlist.wireNets().size());
        for (const int net : netlist.wireNets()) {
            levels.append(levelOf(net));
        }
        wiring_->setLevels(levels);
    }
    // The leads get their levels in the order in which the netlist lists that part's pins. A gate
    // with no entry in gateParts_ looks for part -1.
    for (qsizetype g = 0; g < gates_.size(); ++g) {
        QList<Level> levels;
        for (const schematic::Netlist::Pin &pin : netlist.pins()) {
            if (pin.part == gateParts_.value(g, -1)) {
                levels.append(levelOf(pin.net));
            }
        }
        gates_[g]->setLeadLevels(levels);
    }
    // A closed switch's blade carries its contacts' level.
    for (qsizetype i = 0; i < blades_.size(); ++i) {
        // The left contact is enough, as a closed switch joins both. Past the end of closed, a
        // switch counts as open.
        const bool high =
            closed.value(i) && simulation.level(netlist.switches()[i].left).value_or(false);
        const Blade &blade = blades_[i];
        blade.shape->setBrushColor(high ? widgets::Wiring::highColor() : blade.brush);
        blade.shape->setPenColor(high ? widgets::Wiring::highColor() : blade.pen);
    }
    if (rippling) {
        common::TStatus status = ledStatus;
        for (qsizetype i = 0; i < status.size() && i < ledNets_.size(); ++i) {
            // An LED whose net has no level keeps the status the window gave it.
            status[i] = simulation.level(ledNets_[i]).value_or(status[i]);
        }
        display::DisplayLeds(leds_, status);
        ledsRippled_ = true;
    } else {
        giveBackLeds(ledStatus);
    }
}

void LevelPainter::giveBackLeds(const common::TStatus &ledStatus)
{
    // Written back once per ripple, so paints of a settled circuit don't touch the LEDs.
    if (ledsRippled_) {
        display::DisplayLeds(leds_, ledStatus);
        ledsRippled_ = false;
    }
}

void LevelPainter::clear()
{
    if (wiring_ != nullptr) {
        wiring_->setLevels({});
    }
    for (widgets::Image *gate : gates_) {
        gate->setLeadLevels({});
    }
    for (const Blade &blade : blades_) {
        blade.shape->setBrushColor(blade.brush);
        blade.shape->setPenColor(blade.pen);
    }
}

} // namespace levels
