#pragma once

#include "display/board.h"
#include "schematic/simulation.h"

#include <QColor>
#include <QList>
#include <QSet>

class QWidget;

namespace widgets {
class Image;
class Shape;
class Wiring;
} // namespace widgets

namespace levels {

// Paints a simulation's levels on a circuit window's board: each wire in its level's colour,
// the gates' leads, a closed switch's blade with its contacts' level, and, while the carry
// ripples, each LED from its net. The LEDs keep their meaning: once the ripple settles or
// stops they are the window's again.
class LevelPainter {
public:
    LevelPainter() = default;
    // gateParts: each gate as a part of the drawing; the blades and LEDs are found by the
    // names the drawing gives them.
    LevelPainter(QWidget *window, const schematic::Drawing &drawing,
                 const schematic::Netlist &netlist, const display::TLeds &leds,
                 const QList<widgets::Image *> &gates, const QList<int> &gateParts);

    // closed: each switch of the netlist, in its order. rippling: the LEDs follow their nets.
    // gatesHidden: every net a gate drives drawn as held back, for an exercise.
    void paint(const schematic::Simulation &simulation, const QList<bool> &closed, bool rippling,
               const common::TStatus &ledStatus, bool gatesHidden);
    // The LEDs as the window wrote them, where they showed the ripple.
    void giveBackLeds(const common::TStatus &ledStatus);
    // The plain look: every wire, lead and blade in its own colour.
    void clear();

private:
    struct Blade {
        widgets::Shape *shape;
        QColor brush;
        QColor pen;
    };

    widgets::Wiring *wiring_ = nullptr;
    QList<widgets::Image *> gates_;
    QList<int> gateParts_;
    display::TLeds leds_;
    QList<int> ledNets_;   // the net of each of leds_
    QSet<int> gateDriven_; // the nets gates' outputs drive
    QList<Blade> blades_;  // in the netlist's order, with their own colours
    bool ledsRippled_ = false;
};

} // namespace levels
