#include "schematic/signalnames.h"

#include "common/subscripts.h"
#include "schematic/netlist.h"
#include "schematic/simulation.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace schematic {

namespace {

constexpr QChar prime(0x2032);
constexpr char16_t subscriptZero = 0x2080;
// How far from a label the wire end it names may lie.
constexpr int labelReach = 16;

// A name that a gate's pin may take, and how far it lies along the wires.
struct Candidate {
    QString name;
    bool led = false;
    int distance = std::numeric_limits<int>::max();
};

// The wires of one net as a graph of points: where wires meet, where the pin and the names
// sit on them. Along a wire, points are as far apart as they are in the drawing.
class Net {
public:
    Net(const Netlist &netlist, const QList<WiringElement> &wires, int net) : elements_(wires)
    {
        for (qsizetype i = 0; i < wires.size(); ++i) {
            if (!wires[i].dot && netlist.wireNets().value(i) == net) {
                wires_.append(i);
            }
        }
        for (qsizetype a = 0; a < wires_.size(); ++a) {
            for (qsizetype b = a + 1; b < wires_.size(); ++b) {
                const QRect meet = grown(wires_[a], 1) & grown(wires_[b], 1);
                if (!meet.isEmpty()) {
                    points_.append({meet.center(), {wires_[a], wires_[b]}});
                }
            }
        }
    }

    // Points where the wires touch place, one a wire; their indices.
    QList<qsizetype> touch(const QRect &place, int reach)
    {
        QList<qsizetype> added;
        for (const qsizetype w : wires_) {
            const QRect near = grown(w, reach);
            if (near.intersects(place)) {
                // The wire's point nearest the place's centre.
                const QRect &r = elements_[w].rect;
                const QPoint c = place.center();
                added.append(points_.size());
                points_.append({QPoint(std::clamp(c.x(), r.left(), r.right()),
                                       std::clamp(c.y(), r.top(), r.bottom())),
                                {w}});
            }
        }
        return added;
    }

    // Each point's distance along the wires from the nearest of the given ones.
    QList<int> distancesFrom(const QList<qsizetype> &starts) const
    {
        const int far = std::numeric_limits<int>::max();
        QList<int> distance(points_.size(), far);
        QList<bool> done(points_.size(), false);
        for (const qsizetype s : starts) {
            distance[s] = 0;
        }
        for (;;) {
            qsizetype next = -1;
            for (qsizetype i = 0; i < points_.size(); ++i) {
                if (!done[i] && distance[i] < far && (next < 0 || distance[i] < distance[next])) {
                    next = i;
                }
            }
            if (next < 0) {
                return distance;
            }
            done[next] = true;
            const Point &from = points_[next];
            for (qsizetype i = 0; i < points_.size(); ++i) {
                const Point &to = points_[i];
                const bool shared = std::any_of(to.wires.begin(), to.wires.end(), [&](qsizetype w) {
                    return from.wires.contains(w);
                });
                if (!done[i] && shared) {
                    distance[i] =
                        std::min(distance[i], distance[next] + (to.at - from.at).manhattanLength());
                }
            }
        }
    }

private:
    struct Point {
        QPoint at;
        QList<qsizetype> wires;
    };
    QRect grown(qsizetype wire, int by) const
    {
        return elements_[wire].rect.adjusted(-by, -by, by, by);
    }

    const QList<WiringElement> &elements_;
    QList<qsizetype> wires_;
    QList<Point> points_;
};

class Names {
public:
    Names(const Drawing &drawing, const Netlist &netlist) : drawing_(drawing), netlist_(netlist)
    {
        for (const Netlist::Terminal &terminal : netlist.terminals()) {
            if (terminal.supply >= 0) {
                railNets_.append(terminal.net);
            }
        }
        // A label of one word names the wire it stands by; a sentence names none, nor does
        // a supply's.
        for (const Drawing::Label &label : drawing.labels) {
            if (!label.text.isEmpty() && !label.text.contains(u' ') && label.supply < 0) {
                labels_.append(&label);
            }
        }
    }

    // The name shown nearest the pin, if any.
    std::optional<QString> drawn(const Netlist::Pin &pin) const
    {
        if (pin.net < 0) {
            return std::nullopt;
        }
        Net net(netlist_, drawing_.wires, pin.net);
        const QList<qsizetype> start = net.touch(pin.lead, 1);
        QList<std::pair<Candidate, QList<qsizetype>>> candidates;
        for (const Netlist::Led &led : netlist_.leds()) {
            if (led.net == pin.net) {
                const Drawing::Led &shown = drawing_.leds[led.led];
                candidates.append({{shown.signal, true}, net.touch(shown.geometry, 2)});
            }
        }
        for (const Drawing::Label *label : labels_) {
            if (const QList<qsizetype> at = net.touch(label->geometry, labelReach); !at.isEmpty()) {
                candidates.append({{label->text, false}, at});
            }
        }
        const QList<int> distance = net.distancesFrom(start);
        for (auto &[candidate, points] : candidates) {
            for (const qsizetype p : points) {
                candidate.distance = std::min(candidate.distance, distance[p]);
            }
        }
        // Off the rails an LED shows the signal itself: a label there names a branch.
        const bool onRail = railNets_.contains(pin.net);
        const auto nearer = [onRail](const auto &a, const auto &b) {
            if (!onRail && a.first.led != b.first.led) {
                return a.first.led;
            }
            return a.first.distance < b.first.distance;
        };
        const auto best = std::min_element(candidates.begin(), candidates.end(), nearer);
        if (best == candidates.end() || best->first.distance == std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return best->first.name;
    }

private:
    const Drawing &drawing_;
    const Netlist &netlist_;
    QList<int> railNets_;
    QList<const Drawing::Label *> labels_;
};

} // namespace

SignalNames::SignalNames(const Drawing &drawing, const Netlist &netlist, const QList<int> &gates)
{
    const Names names(drawing, netlist);
    // What each pin shows, by the pins' order in the netlist.
    QList<std::optional<QString>> pinNames;
    for (const Netlist::Pin &pin : netlist.pins()) {
        pinNames.append(names.drawn(pin));
    }
    // The nets that gates' outputs name, given in the order the gates feed each other.
    QHash<int, QString> given;
    const auto nameOf = [&](qsizetype i) {
        const Netlist::Pin &pin = netlist.pins()[i];
        return pinNames[i] ? *pinNames[i] : given.value(pin.net);
    };
    for (const int gate : gates) {
        const Simulation::Kind &kind = *Simulation::kind(drawing.parts[gate].kind);
        // The gate's pins by name.
        QHash<QString, qsizetype> pins;
        for (qsizetype i = 0; i < netlist.pins().size(); ++i) {
            if (netlist.pins()[i].part == gate) {
                pins.insert(netlist.pins()[i].name, i);
            }
        }
        Gate named;
        int stage = -1;
        for (const QString &input : kind.inputs) {
            const QString name = pins.contains(input) ? nameOf(pins[input]) : QString();
            named.inputs.append(name.isEmpty() ? input : name);
            stage = std::max(stage, stageOf(named.inputs.back()));
        }
        named.place = kind.symbol + (stage >= 0 ? subscript(stage) : QString());
        for (const QString &output : kind.outputs) {
            QString name = pins.contains(output) ? nameOf(pins[output]) : QString();
            if (name.isEmpty() && pins.contains(output)) {
                if (output == kind.carry) {
                    name = stage >= 0 ? u'C' + subscript(stage + 1) : QString();
                } else {
                    name = named.inputs.front() + prime;
                }
                if (!name.isEmpty() && netlist.pins()[pins[output]].net >= 0) {
                    given.insert(netlist.pins()[pins[output]].net, name);
                }
            }
            named.outputs.append(name.isEmpty() ? output : name);
        }
        gates_.insert(gate, named);
    }
}

int SignalNames::stageOf(const QString &name)
{
    qsizetype end = name.size();
    while (end > 0 && name[end - 1] == prime) {
        --end;
    }
    qsizetype start = end;
    while (start > 0 && name[start - 1].unicode() >= subscriptZero &&
           name[start - 1].unicode() <= subscriptZero + 9) {
        --start;
    }
    if (start == end) {
        return -1;
    }
    int number = 0;
    for (qsizetype i = start; i < end; ++i) {
        number = number * 10 + (name[i].unicode() - subscriptZero);
    }
    return number;
}

QString SignalNames::subscript(int number)
{
    QString digits;
    for (const QChar c : QString::number(number)) {
        digits += QString::fromUtf8(common::Subscripts[size_t(c.unicode() - u'0')]);
    }
    return digits;
}

} // namespace schematic
