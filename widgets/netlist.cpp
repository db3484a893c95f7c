/*
 * Works out which wires, pins, LEDs, switch contacts and labels of a window are connected, purely
 * from where they stand in design pixels. Wires, dots, pins and LEDs are nodes; nodes that touch
 * are joined, and the resulting sets become numbered, named nets. Labels come after the other
 * passes, because they look only at wire ends nothing else has claimed. Ends still free then are
 * reported, as are unwired pins and LEDs, missing junction dots and stray dots. Numbering waits
 * until the joins are done.
 */
#include "widgets/netlist.h"

#include "widgets/design.h"
#include "widgets/image.h"
#include "widgets/picture.h"
#include "widgets/shape.h"
#include "widgets/wiring.h"

#include <QLabel>

#include <algorithm>

namespace widgets {

namespace {

constexpr int width = Wiring::wireWidth;
// How far beyond a free wire end a label may stand and still name its net.
constexpr int labelGap = 15;
// How far below an open switch's blade its contacts lie, at most.
constexpr int contactGap = 10;

// Disjoint sets of nodes, numbered from 0 in the order they are added; two nodes are connected
// when find() gives the same root for both.
class Sets {
public:
    int add()
    {
        parent_.append(int(parent_.size()));
        return int(parent_.size()) - 1;
    }
    int find(int i)
    {
        while (parent_[i] != i) {
            parent_[i] = parent_[parent_[i]];
            i = parent_[i];
        }
        return i;
    }
    void join(int a, int b) { parent_[find(a)] = find(b); }

private:
    QList<int> parent_;
};

// The last wire width of a wire at one end, and the way out of it.
struct End {
    qsizetype wire;
    QRect square;
    QPoint outward;
    int at; // the end's coordinate along the wire, as the wiring writes it
    bool attached = false;
};

QList<End> endsOf(const QList<Wiring::Element> &elements)
{
    QList<End> ends;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const Wiring::Element &e = elements[i];
        if (e.dot) {
            continue;
        }
        const QRect &r = e.rect;
        if (e.horizontal()) {
            ends.append({i, QRect(r.x(), r.y(), width, width), {-1, 0}, r.x()});
            // QRect's right() is the last pixel inside, hence the added 1: a wire from x 10, 40
            // pixels long, has right() 49 and its ends at 10 and 50.
            ends.append(
                {i, QRect(r.right() + 1 - width, r.y(), width, width), {1, 0}, r.right() + 1});
        } else {
            ends.append({i, QRect(r.x(), r.y(), width, width), {0, -1}, r.y()});
            ends.append(
                {i, QRect(r.x(), r.bottom() + 1 - width, width, width), {0, 1}, r.bottom() + 1});
        }
    }
    return ends;
}

// The strip of labelGap pixels beyond an end.
QRect reach(const End &end)
{
    const QRect &s = end.square;
    // Folds the direction into one number: right 1, left -1, down 2, and up -2, which falls to the
    // default.
    switch (end.outward.x() + 2 * end.outward.y()) {
    case 1:
        return {s.right() + 1, s.top(), labelGap, width};
    case -1:
        return {s.left() - labelGap, s.top(), labelGap, width};
    case 2:
        return {s.left(), s.bottom() + 1, width, labelGap};
    default:
        return {s.left(), s.top() - labelGap, width, labelGap};
    }
}

// A wire that runs on past the square on both sides, along its own direction.
bool runsOn(const Wiring::Element &wire, const QRect &square)
{
    const QRect &r = wire.rect;
    return wire.horizontal() ? r.left() < square.left() && r.right() > square.right()
                             : r.top() < square.top() && r.bottom() > square.bottom();
}

} // namespace

Netlist Netlist::of(const QWidget *window)
{
    Netlist netlist;
    const auto *wiring = window->findChild<const Wiring *>();
    if (wiring == nullptr) {
        return netlist;
    }
    const QList<Wiring::Element> &elements = wiring->elements();
    Sets sets;
    // Elements are added first, so an element's index is also its node number; pins and LEDs get
    // the numbers after.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        sets.add();
    }
    QList<End> ends = endsOf(elements);

    // Wires on wires, and the junctions that need a dot.
    QList<std::pair<QPoint, QString>> junctions;
    for (End &end : ends) {
        for (qsizetype j = 0; j < elements.size(); ++j) {
            const Wiring::Element &other = elements[j];
            if (j == end.wire || other.dot || !end.square.intersects(other.rect)) {
                continue;
            }
            end.attached = true;
            sets.join(int(end.wire), int(j));
            // A dot is needed where an end meets a crossing wire that runs on past it to both
            // sides. At a corner it does not, and wires in line simply join.
            if (other.horizontal() != elements[end.wire].horizontal() &&
                runsOn(other, end.square)) {
                junctions.append({end.square.intersected(other.rect).center(),
                                  Wiring::notation(elements[end.wire]) + QStringLiteral(" on ") +
                                      Wiring::notation(other)});
            }
        }
    }
    // Dots on wires; contacts are found with the switches below.
    QList<bool> contact(elements.size(), false);
    for (qsizetype d = 0; d < elements.size(); ++d) {
        if (!elements[d].dot) {
            continue;
        }
        // Wires that merely cross, with no end at the crossing, are connected there only if a dot
        // touches both.
        for (qsizetype i = 0; i < elements.size(); ++i) {
            if (!elements[i].dot && elements[d].rect.intersects(elements[i].rect)) {
                sets.join(int(d), int(i));
            }
        }
        for (End &end : ends) {
            end.attached = end.attached || end.square.intersects(elements[d].rect);
        }
    }

    // Pictures' pins.
    QList<int> pinNodes;
    for (const Image *image : window->findChildren<const Image *>()) {
        // The leads are placed below from the control's top left corner, which does not hold for a
        // centred picture.
        if (image->picture().isEmpty() || image->center()) {
            continue;
        }
        for (const Picture::Pin &pin : Picture::shared(image->picture()).pins()) {
            const QRect lead = pin.lead.translated(image->designGeometry().topLeft());
            const int node = sets.add();
            bool wired = false;
            // Only the end squares count, not a wire passing over the lead; a lead that meets
            // several ends joins their wires.
            for (End &end : ends) {
                if (end.square.intersects(lead)) {
                    end.attached = wired = true;
                    sets.join(node, int(end.wire));
                }
            }
            if (!wired) {
                netlist.unwired_.append(image->objectName() + u'.' + pin.name);
            }
            netlist.pins_.append({image, pin.name, pin.output, lead});
            // Kept in step with pins_, index for index; -1 marks a pin that gets no net.
            pinNodes.append(wired ? node : -1);
        }
    }

    // LEDs, switches.
    QList<int> ledNodes;
    QList<std::pair<qsizetype, qsizetype>> contacts;
    for (const Shape *shape : window->findChildren<const Shape *>()) {
        const QRect r = shape->designGeometry();
        if (shape->shape() == Shape::Circle) {
            const int node = sets.add();
            bool wired = false;
            for (End &end : ends) {
                // Moved one pixel outward, so that a wire stopping right against the circle
                // counts: with its last column at 49 and the circle starting at 50, the moved
                // square reaches 50.
                if (end.square.translated(end.outward).intersects(r)) {
                    end.attached = wired = true;
                    sets.join(node, int(end.wire));
                }
            }
            if (!wired) {
                netlist.unwired_.append(shape->objectName());
            }
            netlist.leds_.append({shape});
            ledNodes.append(wired ? node : -1);
            continue;
        }
        // A blade is at most 6 high and at least four times as wide: 24 by 6 passes, 20 by 6 does
        // not.
        if (r.height() * 4 > r.width() || r.height() > 6) {
            continue; // not a blade
        }
        QList<qsizetype> under;
        for (qsizetype d = 0; d < elements.size(); ++d) {
            const QRect &dot = elements[d].rect;
            // Rows between blade and dot, negative where they overlap. A blade at y 20, 4 high,
            // ends at row 23, so dots with their top from 23 to 34 qualify.
            const int gap = dot.top() - (r.bottom() + 1);
            if (elements[d].dot && dot.left() >= r.left() && dot.right() <= r.right() &&
                gap >= -1 && gap <= contactGap) {
                under.append(d);
            }
        }
        if (under.size() != 2) {
            continue;
        }
        if (elements[under[0]].rect.x() > elements[under[1]].rect.x()) {
            std::swap(under[0], under[1]);
        }
        contact[under[0]] = contact[under[1]] = true;
        // The nets are filled in after numbering. The lower contact's top is kept, since a closed
        // blade must reach both. The contacts are not joined, so the two sides stay separate nets
        // unless wires connect them.
        netlist.switches_.append(
            {shape, -1, -1,
             std::max(elements[under[0]].rect.top(), elements[under[1]].rect.top())});
        contacts.append({under[0], under[1]});
    }

    // Labels beyond free ends.
    QList<std::pair<const QLabel *, qsizetype>> terminalWires;
    for (const QLabel *label : window->findChildren<const QLabel *>()) {
        const QRect r = Design::designGeometry(label);
        for (End &end : ends) {
            if (end.attached) {
                continue;
            }
            // The first label to reach an end takes it, while one label may take several ends.
            if (reach(end).intersects(r)) {
                end.attached = true;
                terminalWires.append({label, end.wire});
            }
        }
    }

    for (const End &end : ends) {
        if (!end.attached) {
            netlist.danglingEnds_.append(Wiring::notation(elements[end.wire]) +
                                         QStringLiteral(" at %1").arg(end.at));
        }
    }
    for (const auto &[point, where] : junctions) {
        const bool dotted = std::any_of(elements.begin(), elements.end(), [&](const auto &e) {
            return e.dot && e.rect.contains(point);
        });
        if (!dotted) {
            netlist.junctionsWithoutDot_.append(where);
        }
    }
    for (qsizetype d = 0; d < elements.size(); ++d) {
        const bool onJunction = std::any_of(junctions.begin(), junctions.end(), [&](const auto &j) {
            return elements[d].rect.contains(j.first);
        });
        if (elements[d].dot && !contact[d] && !onJunction) {
            netlist.lonelyDots_.append(Wiring::notation(elements[d]));
        }
    }

    // Number the nets, then name them.
    QList<int> number(sets.add(), -1);
    // A net gets its number when one of its nodes is first asked for, stored at the set's root, so
    // a join after this could lose it. The list has a place for each node in use, because add()
    // returns how many there were before it.
    const auto netOf = [&](int node) {
        int &n = number[sets.find(node)];
        if (n < 0) {
            n = netlist.netCount_++;
            netlist.netNames_.append(QString());
        }
        return n;
    };
    for (qsizetype i = 0; i < netlist.pins_.size(); ++i) {
        netlist.pins_[i].net = pinNodes[i] < 0 ? -1 : netOf(pinNodes[i]);
    }
    for (qsizetype i = 0; i < netlist.leds_.size(); ++i) {
        netlist.leds_[i].net = ledNodes[i] < 0 ? -1 : netOf(ledNodes[i]);
    }
    for (qsizetype i = 0; i < netlist.switches_.size(); ++i) {
        netlist.switches_[i].left = netOf(int(contacts[i].first));
        netlist.switches_[i].right = netOf(int(contacts[i].second));
    }
    for (const auto &[label, wire] : terminalWires) {
        const int net = netOf(int(wire));
        netlist.terminals_.append({label, net});
        // A label's text outranks the other names; where several labels share a net, the last one
        // stays.
        netlist.netNames_[net] = label->text();
    }
    // A net still unnamed takes its first pin's name, else its first LED's, else the notation of
    // its first element; the order of these loops is the precedence.
    for (const Pin &pin : netlist.pins_) {
        if (pin.net >= 0 && netlist.netNames_[pin.net].isEmpty()) {
            netlist.netNames_[pin.net] = pin.picture->objectName() + u'.' + pin.name;
        }
    }
    for (const Led &led : netlist.leds_) {
        if (led.net >= 0 && netlist.netNames_[led.net].isEmpty()) {
            netlist.netNames_[led.net] = led.led->objectName();
        }
    }
    // Dots are included, so wireNets_ matches the wiring's elements index for index.
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const int net = netOf(int(i));
        netlist.wireNets_.append(net);
        if (netlist.netNames_[net].isEmpty()) {
            netlist.netNames_[net] = Wiring::notation(elements[i]);
        }
    }
    return netlist;
}

// Compares the blade's geometry at the time of the call with the contacts' stored top: with that
// at 30, a blade ending at row 29 is closed, one ending at row 23 open.
bool Netlist::Switch::closed() const
{
    return contactsTop <= blade->designGeometry().bottom() + 1;
}

// Unwired pins and LEDs carry -1, which fails the range check here and gets the fallback text.
QString Netlist::describe(int net) const
{
    return net >= 0 && net < netNames_.size() ? netNames_[net] : QStringLiteral("no net");
}

} // namespace widgets
