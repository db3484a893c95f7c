#pragma once

#include "schematic/drawing.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace schematic {

// The electrical nets of a schematic, found from what is drawn, in design pixels:
// - wires join where an end lies on another wire (a corner, or a T with its dot) and where
//   a dot sits on them; wires that merely cross stay apart;
// - a wire end on a picture's lead joins that pin;
// - an LED joins the wires that end on its left and right edges: it shows their net;
// - a switch is a blade the drawing marks, above two contact dots; it is closed when the
//   blade touches both;
// - a label just beyond a free wire end names that wire's net ("+Vs", "S₀").
// Whatever breaks these rules is listed, each place in the wiring's own notation.
class Netlist {
public:
    // Each refers to the drawing's item by its index.
    struct Pin {
        int part = -1;
        QString name;
        bool output = false;
        QRect lead;   // in the window's design pixels
        int net = -1; // -1: no wire meets it
    };
    struct Led {
        int led = -1;
        int net = -1;
    };
    struct Switch {
        int blade = -1;
        int left = -1; // the nets of its contacts
        int right = -1;
        int contactsTop = 0; // the lower of its two contact dots' tops
        bool closedInDrawing = false;
        // Whether the blade, standing there, touches both contacts.
        bool closedAt(const QRect &blade) const;
    };
    struct Terminal {
        int label = -1;
        QString text;    // "+Vs", "S₀"
        int supply = -1; // the level a supply terminal drives: 0, 1 or none
        int net = -1;
    };

    static Netlist of(const Drawing &drawing);

    int netCount() const { return netCount_; }
    const QList<Pin> &pins() const { return pins_; }
    const QList<Led> &leds() const { return leds_; }
    const QList<Switch> &switches() const { return switches_; }
    const QList<Terminal> &terminals() const { return terminals_; }
    // The net of each of the wiring's elements, in its order.
    const QList<int> &wireNets() const { return wireNets_; }
    // "Image3.S", "shLedS2", "+Vs", or the first wire: how a message names a net.
    QString describe(int net) const;

    // Wire ends on nothing: "H 201 492 584 at 584".
    const QStringList &danglingEnds() const { return danglingEnds_; }
    // Pins and LEDs that no wire meets: "Image3.B", "shLedS2".
    const QStringList &unwired() const { return unwired_; }
    // Where a wire ends on one that runs on, without a dot: "V 327 220 688 on H 685 288 495".
    const QStringList &junctionsWithoutDot() const { return junctionsWithoutDot_; }
    // Dots that are neither on a junction nor a contact: "D 11 214".
    const QStringList &lonelyDots() const { return lonelyDots_; }

private:
    class Builder;

    int netCount_ = 0;
    QList<Pin> pins_;
    QList<Led> leds_;
    QList<Switch> switches_;
    QList<Terminal> terminals_;
    QList<int> wireNets_;
    QList<QString> netNames_;
    QStringList danglingEnds_;
    QStringList unwired_;
    QStringList junctionsWithoutDot_;
    QStringList lonelyDots_;
};

} // namespace schematic
