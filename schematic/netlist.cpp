/*
 * Derives electrical nets from the geometry of a drawing. Wires, dots, pins and LEDs are nodes in
 * a union-find structure; whatever touches by the rules is joined, and each resulting set that is
 * asked for becomes a numbered net. Each wire end also remembers whether something has met it,
 * which decides where labels may attach and which ends are reported as dangling. The steps in
 * Builder::build share this state and depend on their order.
 */
#include "schematic/netlist.h"

#include <algorithm>

namespace schematic {

namespace {

constexpr int width = WiringElement::wireWidth;
// How far beyond a free wire end a label may stand and still name its net.
constexpr int labelGap = 15;
// How far below an open switch's blade its contacts lie, at most.
constexpr int contactGap = 10;

// A union-find over nodes numbered from 0 in the order they are added. Two nodes are in one net
// exactly when find gives the same root for both.
class Sets {
public:
    int add()
    {
        parent_.append(int(parent_.size()));
        return int(parent_.size()) - 1;
    }
    int find(int i)
    {
        // Each step also points the node at its grandparent, which shortens later searches: in the
        // chain 3, 2, 1, 0, find(3) links 3 to 1 and then returns 0.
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

QList<End> endsOf(const QList<WiringElement> &elements)
{
    QList<End> ends;
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const WiringElement &e = elements[i];
        if (e.dot) {
            continue;
        }
        const QRect &r = e.rect;
        if (e.horizontal()) {
            ends.append({i, QRect(r.x(), r.y(), width, width), {-1, 0}, r.x()});
            // QRect::right() is the last pixel inside, hence the + 1: a wire at x 492, 92 wide,
            // has right() 583 and ends at 584.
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
    // The sum gives each direction its own number: right 1, left -1, down 2, and up -2, the
    // default. For a right end whose last pixel is x 583, the strip covers x 584 to 598.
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
bool runsOn(const WiringElement &wire, const QRect &square)
{
    // Both comparisons are strict, so a wire that stops within the square, as at a corner, does
    // not run on. A horizontal wire over x 100 to 199 runs on past a square at 150, but not past
    // one that ends at 199.
    const QRect &r = wire.rect;
    return wire.horizontal() ? r.left() < square.left() && r.right() > square.right()
                             : r.top() < square.top() && r.bottom() > square.bottom();
}

} // namespace

// Netlist::of in its steps, over what they share: the drawing's wire ends and the sets of
// nodes (the wiring's elements first, then pins and LEDs) joined into nets.
class Netlist::Builder {
public:
    Builder(const Drawing &drawing, Netlist &netlist)
        : drawing_(drawing), elements_(drawing.wires), netlist_(netlist),
          ends_(endsOf(drawing.wires)), contact_(drawing.wires.size(), false)
    {
        // The elements must be the first nodes added: later steps use an element's index directly
        // as its node.
        for (qsizetype i = 0; i < elements_.size(); ++i) {
            sets_.add();
        }
    }

    // Labels come after all else that can meet an end, because they take free ends only. Switches
    // come before the faults, so that their contact dots are not called lonely. Numbering comes
    // last, as a join made after it would leave one net with two numbers.
    void build()
    {
        joinWires();
        joinDots();
        attachPins();
        attachLeds();
        findSwitches();
        attachLabels();
        listFaults();
        numberNets();
    }

private:
    // Wires on wires, and the junctions that need a dot.
    void joinWires()
    {
        for (End &end : ends_) {
            for (qsizetype j = 0; j < elements_.size(); ++j) {
                const WiringElement &other = elements_[j];
                // Only the last square of a wire is tested against the other wire's whole length,
                // so two wires that cross midway are not joined here.
                if (j == end.wire || other.dot || !end.square.intersects(other.rect)) {
                    continue;
                }
                end.attached = true;
                sets_.join(int(end.wire), int(j));
                if (other.horizontal() != elements_[end.wire].horizontal() &&
                    runsOn(other, end.square)) {
                    // The centre of the overlap is kept, as the point that listFaults expects a
                    // dot to cover.
                    junctions_.append({end.square.intersected(other.rect).center(),
                                       WiringElement::notation(elements_[end.wire]) +
                                           QStringLiteral(" on ") +
                                           WiringElement::notation(other)});
                }
            }
        }
    }

    // Dots on wires; contacts are found with the switches.
    void joinDots()
    {
        for (qsizetype d = 0; d < elements_.size(); ++d) {
            if (!elements_[d].dot) {
                continue;
            }
            for (qsizetype i = 0; i < elements_.size(); ++i) {
                if (!elements_[i].dot && elements_[d].rect.intersects(elements_[i].rect)) {
                    sets_.join(int(d), int(i));
                }
            }
            // An end under a dot counts as met even if no other wire is there, so it is neither
            // reported as dangling nor open to a label.
            for (End &end : ends_) {
                end.attached = end.attached || end.square.intersects(elements_[d].rect);
            }
        }
    }

    // A node joined to every wire end that meets the place, -1 if none does.
    int attach(const QRect &place, bool outward)
    {
        // The node is added even if nothing meets the place; it then stays alone and, as the
        // caller gets -1, never receives a net number.
        const int node = sets_.add();
        bool wired = false;
        for (End &end : ends_) {
            // With outward set, the square is moved one pixel on, so a wire that stops right
            // against the place also meets it: a last pixel at x 99 reaches an LED that starts at
            // x 100.
            if ((outward ? end.square.translated(end.outward) : end.square).intersects(place)) {
                end.attached = wired = true;
                sets_.join(node, int(end.wire));
            }
        }
        return wired ? node : -1;
    }

    void attachPins()
    {
        for (qsizetype p = 0; p < drawing_.parts.size(); ++p) {
            const Drawing::Part &part = drawing_.parts[p];
            for (const Drawing::Pin &pin : part.pins) {
                const int node = attach(pin.lead, false);
                if (node < 0) {
                    netlist_.unwired_.append(part.name + u'.' + pin.name);
                }
                // Unwired pins are recorded too, which keeps pins_ and pinNodes_ in step for
                // numberNets.
                netlist_.pins_.append({int(p), pin.name, pin.output, pin.lead});
                pinNodes_.append(node);
            }
        }
    }

    // An LED joins the wires that end on its edges.
    void attachLeds()
    {
        for (qsizetype l = 0; l < drawing_.leds.size(); ++l) {
            const int node = attach(drawing_.leds[l].geometry, true);
            if (node < 0) {
                netlist_.unwired_.append(drawing_.leds[l].name);
            }
            netlist_.leds_.append(Led{int(l), -1});
            ledNodes_.append(node);
        }
    }

    // A blade above two contact dots.
    void findSwitches()
    {
        for (qsizetype b = 0; b < drawing_.blades.size(); ++b) {
            const QRect r = drawing_.blades[b].geometry;
            QList<qsizetype> under;
            for (qsizetype d = 0; d < elements_.size(); ++d) {
                const QRect &dot = elements_[d].rect;
                // The gap counts free pixel rows between blade and dot: for a blade whose last row
                // is 59, a dot with its top at 60 has gap 0, and one at 59 overlaps by a row and
                // has -1.
                const int gap = dot.top() - (r.bottom() + 1);
                if (elements_[d].dot && dot.left() >= r.left() && dot.right() <= r.right() &&
                    gap >= -1 && gap <= contactGap) {
                    under.append(d);
                }
            }
            // Without exactly two contacts the blade gives no switch, so switches_ can be shorter
            // than the drawing's blades; Switch::blade holds the index that links them.
            if (under.size() != 2) {
                continue;
            }
            if (elements_[under[0]].rect.x() > elements_[under[1]].rect.x()) {
                std::swap(under[0], under[1]);
            }
            contact_[under[0]] = contact_[under[1]] = true;
            // The lower dot decides, since a blade coming down reaches it last. The two contacts
            // are not joined even when closed: the nets do not depend on the switch's position.
            Switch s{int(b), -1, -1,
                     std::max(elements_[under[0]].rect.top(), elements_[under[1]].rect.top())};
            s.closedInDrawing = s.closedAt(r);
            netlist_.switches_.append(s);
            contacts_.append({under[0], under[1]});
        }
    }

    // Labels just beyond free ends.
    void attachLabels()
    {
        for (qsizetype l = 0; l < drawing_.labels.size(); ++l) {
            for (End &end : ends_) {
                // The first label in reach takes the end, while one label may take several ends
                // and then gives a terminal for each. No sets are joined, so equal labels in
                // different places stay separate nets.
                if (!end.attached && reach(end).intersects(drawing_.labels[l].geometry)) {
                    end.attached = true;
                    terminalWires_.append({l, end.wire});
                }
            }
        }
    }

    void listFaults()
    {
        for (const End &end : ends_) {
            if (!end.attached) {
                netlist_.danglingEnds_.append(WiringElement::notation(elements_[end.wire]) +
                                              QStringLiteral(" at %1").arg(end.at));
            }
        }
        for (const auto &[point, where] : junctions_) {
            const bool dotted = std::any_of(elements_.begin(), elements_.end(), [&](const auto &e) {
                return e.dot && e.rect.contains(point);
            });
            if (!dotted) {
                netlist_.junctionsWithoutDot_.append(where);
            }
        }
        for (qsizetype d = 0; d < elements_.size(); ++d) {
            const bool onJunction =
                std::any_of(junctions_.begin(), junctions_.end(),
                            [&](const auto &j) { return elements_[d].rect.contains(j.first); });
            // Junctions come from wire ends alone, so a dot on two wires that merely cross is
            // listed here although joinDots has joined them.
            if (elements_[d].dot && !contact_[d] && !onJunction) {
                netlist_.lonelyDots_.append(WiringElement::notation(elements_[d]));
            }
        }
    }

    // Number the nets, then name them.
    void numberNets()
    {
        // The extra node is added only for its index, which equals the number of nodes before it
        // and so sizes the list.
        QList<int> number(sets_.add(), -1);
        // Numbers a set when it is first asked for, so nets run from 0 in the order pins, LEDs,
        // switches, terminals, wires. A name slot is added with each number, which keeps netNames_
        // as long as netCount_.
        const auto netOf = [&](int node) {
            int &n = number[sets_.find(node)];
            if (n < 0) {
                n = netlist_.netCount_++;
                netlist_.netNames_.append(QString());
            }
            return n;
        };
        for (qsizetype i = 0; i < netlist_.pins_.size(); ++i) {
            netlist_.pins_[i].net = pinNodes_[i] < 0 ? -1 : netOf(pinNodes_[i]);
        }
        for (qsizetype i = 0; i < netlist_.leds_.size(); ++i) {
            netlist_.leds_[i].net = ledNodes_[i] < 0 ? -1 : netOf(ledNodes_[i]);
        }
        for (qsizetype i = 0; i < netlist_.switches_.size(); ++i) {
            netlist_.switches_[i].left = netOf(int(contacts_[i].first));
            netlist_.switches_[i].right = netOf(int(contacts_[i].second));
        }
        QList<QString> &names = netlist_.netNames_;
        for (const auto &[label, wire] : terminalWires_) {
            const int net = netOf(int(wire));
            const Drawing::Label &shown = drawing_.labels[label];
            netlist_.terminals_.append({int(label), shown.text, shown.supply, net});
            // Labels overwrite, so the last one on a net names it. Pins, then LEDs, then wires
            // below fill only names still empty, and that order is their precedence.
            names[net] = shown.text;
        }
        for (const Pin &pin : netlist_.pins_) {
            if (pin.net >= 0 && names[pin.net].isEmpty()) {
                names[pin.net] = drawing_.parts[pin.part].name + u'.' + pin.name;
            }
        }
        for (const Led &led : netlist_.leds_) {
            if (led.net >= 0 && names[led.net].isEmpty()) {
                names[led.net] = drawing_.leds[led.led].name;
            }
        }
        // Going over every element gives a net even to wires that meet no pin or LED, and leaves
        // no net unnamed for want of a candidate.
        for (qsizetype i = 0; i < elements_.size(); ++i) {
            const int net = netOf(int(i));
            netlist_.wireNets_.append(net);
            if (names[net].isEmpty()) {
                names[net] = WiringElement::notation(elements_[i]);
            }
        }
    }

    const Drawing &drawing_;
    const QList<WiringElement> &elements_;
    Netlist &netlist_;
    Sets sets_;
    QList<End> ends_;
    QList<bool> contact_;                         // per element: a switch contact
    QList<std::pair<QPoint, QString>> junctions_; // where a wire ends on one that runs on
    QList<int> pinNodes_;
    QList<int> ledNodes_;
    QList<std::pair<qsizetype, qsizetype>> contacts_;      // each switch's two dots
    QList<std::pair<qsizetype, qsizetype>> terminalWires_; // label, wire
};

// The builder holds references to the drawing and to this local netlist, so it must not outlive
// the call.
Netlist Netlist::of(const Drawing &drawing)
{
    Netlist netlist;
    Builder(drawing, netlist).build();
    return netlist;
}

bool Netlist::Switch::closedAt(const QRect &blade) const
{
    // Touching is enough: with contact tops at 60 and 62, contactsTop is 62, and a blade whose
    // last row is 61 is closed, while one ending at 60 is open.
    return contactsTop <= blade.bottom() + 1;
}

QString Netlist::describe(int net) const
{
    // The range check also covers the -1 of a pin or LED without a wire.
    return net >= 0 && net < netNames_.size() ? netNames_[net] : QStringLiteral("no net");
}

} // namespace schematic
