#include "schematic/netlist.h"

#include <algorithm>

namespace schematic {

using widgets::Wiring;

namespace {

constexpr int width = Wiring::wireWidth;
// How far beyond a free wire end a label may stand and still name its net.
constexpr int labelGap = 15;
// How far below an open switch's blade its contacts lie, at most.
constexpr int contactGap = 10;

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

Netlist Netlist::of(const Drawing &drawing)
{
    Netlist netlist;
    const QList<Wiring::Element> &elements = drawing.wires;
    Sets sets;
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
    for (qsizetype p = 0; p < drawing.parts.size(); ++p) {
        const Drawing::Part &part = drawing.parts[p];
        for (const Drawing::Pin &pin : part.pins) {
            const int node = sets.add();
            bool wired = false;
            for (End &end : ends) {
                if (end.square.intersects(pin.lead)) {
                    end.attached = wired = true;
                    sets.join(node, int(end.wire));
                }
            }
            if (!wired) {
                netlist.unwired_.append(part.name + u'.' + pin.name);
            }
            netlist.pins_.append({int(p), pin.name, pin.output, pin.lead});
            pinNodes.append(wired ? node : -1);
        }
    }

    // LEDs, switches.
    QList<int> ledNodes;
    for (qsizetype l = 0; l < drawing.leds.size(); ++l) {
        const Drawing::Led &led = drawing.leds[l];
        const int node = sets.add();
        bool wired = false;
        for (End &end : ends) {
            if (end.square.translated(end.outward).intersects(led.geometry)) {
                end.attached = wired = true;
                sets.join(node, int(end.wire));
            }
        }
        if (!wired) {
            netlist.unwired_.append(led.name);
        }
        netlist.leds_.append(Led{int(l), -1});
        ledNodes.append(wired ? node : -1);
    }
    QList<std::pair<qsizetype, qsizetype>> contacts;
    for (qsizetype b = 0; b < drawing.blades.size(); ++b) {
        const QRect r = drawing.blades[b].geometry;
        if (r.height() * 4 > r.width() || r.height() > 6) {
            continue; // not a blade
        }
        QList<qsizetype> under;
        for (qsizetype d = 0; d < elements.size(); ++d) {
            const QRect &dot = elements[d].rect;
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
        Switch s{int(b), -1, -1,
                 std::max(elements[under[0]].rect.top(), elements[under[1]].rect.top())};
        s.closedInDrawing = s.closedAt(r);
        netlist.switches_.append(s);
        contacts.append({under[0], under[1]});
    }

    // Labels beyond free ends.
    QList<std::pair<qsizetype, qsizetype>> terminalWires;
    for (qsizetype l = 0; l < drawing.labels.size(); ++l) {
        for (End &end : ends) {
            if (end.attached) {
                continue;
            }
            if (reach(end).intersects(drawing.labels[l].geometry)) {
                end.attached = true;
                terminalWires.append({l, end.wire});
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
        const QString &text = drawing.labels[label].text;
        netlist.terminals_.append({int(label), text, net});
        netlist.netNames_[net] = text;
    }
    for (const Pin &pin : netlist.pins_) {
        if (pin.net >= 0 && netlist.netNames_[pin.net].isEmpty()) {
            netlist.netNames_[pin.net] = drawing.parts[pin.part].name + u'.' + pin.name;
        }
    }
    for (const Led &led : netlist.leds_) {
        if (led.net >= 0 && netlist.netNames_[led.net].isEmpty()) {
            netlist.netNames_[led.net] = drawing.leds[led.led].name;
        }
    }
    for (qsizetype i = 0; i < elements.size(); ++i) {
        const int net = netOf(int(i));
        netlist.wireNets_.append(net);
        if (netlist.netNames_[net].isEmpty()) {
            netlist.netNames_[net] = Wiring::notation(elements[i]);
        }
    }
    return netlist;
}

bool Netlist::Switch::closedAt(const QRect &blade) const
{
    return contactsTop <= blade.bottom() + 1;
}

QString Netlist::describe(int net) const
{
    return net >= 0 && net < netNames_.size() ? netNames_[net] : QStringLiteral("no net");
}

} // namespace schematic
