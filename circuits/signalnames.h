#pragma once

#include "widgets/wiring.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace widgets {
class Image;
class Netlist;
} // namespace widgets

namespace circuits {

// The names a student reads on a drawing, given to its gates and their pins: a gate by its
// kind and stage ("FA₁", "XOR₀"), a pin by the signal on its wire ("A₁", "M", "C₂", "B₀′").
// A wire is named by the LED on it nearest the pin along the wires, else by the one-word
// label nearest beside it; on a supply rail, which joins constants of several names, by
// whichever of the two is nearer. A gate's output that nothing names is the carry into the next
// stage ("C₂") or its first input passed on changed ("B₀′"). The stage is the highest subscript
// among a gate's inputs.
class SignalNames {
public:
    struct Gate {
        QString place; // "FA₁"
        QStringList inputs;
        QStringList outputs;
    };

    // gates: the drawing's gates, each after the ones that feed it.
    SignalNames(const QWidget *window, const widgets::Netlist &netlist,
                const QList<widgets::Wiring::Element> &wires,
                const QList<const widgets::Image *> &gates);

    Gate of(const widgets::Image *gate) const { return gates_.value(gate); }

    // "A₁" → 1; -1 without a subscript. A prime after it is passed over.
    static int stageOf(const QString &name);
    // 12 → "₁₂"
    static QString subscript(int number);

private:
    QHash<const widgets::Image *, Gate> gates_;
};

} // namespace circuits
