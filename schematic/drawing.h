#pragma once

#include "schematic/wiringelement.h"

#include <QList>
#include <QRect>
#include <QString>

namespace schematic {

// What a circuit window draws, as plain data in design pixels: where the netlist is found.
// Each item keeps the name of the control that draws it.
struct Drawing {
    struct Pin {
        QString name; // "Cout"
        bool output = false;
        QRect lead; // in the window
    };
    // A picture with pins: a gate or an adder.
    struct Part {
        QString name;
        QString kind; // the picture file's base name: "fulladder", "xorsmall"
        QRect geometry;
        QList<Pin> pins;
    };
    struct Led {
        QString name;
        QString signal; // "A₀", as the window names what it shows
        QRect geometry;
    };
    // A switch's blade, where it now stands.
    struct Blade {
        QString name;
        QRect geometry;
    };
    struct Label {
        QString name;
        QString text;
        QRect geometry;
        int supply = -1; // the level a supply terminal's label gives its net: 0, 1 or none
    };

    QList<WiringElement> wires;
    QList<Part> parts;
    QList<Led> leds;
    QList<Blade> blades;
    QList<Label> labels;
};

} // namespace schematic
