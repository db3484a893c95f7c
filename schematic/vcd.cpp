/*
 * Samples signals once a nanosecond and writes the samples as a value change dump. A Timeline is
 * built either from a simulation under a stimulus or from finished traces, and write puts down
 * only the levels that differ from the instant before. Names and the levels of an instant share
 * one order, and code turns that position into the variable's short code.
 */
#include "schematic/vcd.h"

namespace schematic {

namespace {

// The short codes VCD names its variables by: "!", "\"", … then two characters.
QByteArray code(qsizetype index)
{
    constexpr int first = '!';
    constexpr int count = '~' - '!' + 1;
    QByteArray id;
    // Base 94 with the lowest digit first: 0 gives "!", 93 gives "~", and 94 gives "!" followed by
    // a double quote. The do loop gives index 0 its one character.
    do {
        id.append(char(first + index % count));
        index /= count;
    } while (index > 0);
    return id;
}

} // namespace

Vcd::Timeline Vcd::run(Simulation simulation, const QList<Trace::Signal> &followed,
                       const Verilog::Stimulus &stimulus)
{
    Timeline timeline;
    for (const Trace::Signal &signal : followed) {
        timeline.names.append(Verilog::ascii(signal.name));
    }
    qsizetype step = 0;
    for (int t = 0; t < stimulus.end; ++t) {
        // Switches are taken before the levels are recorded and the gates step after, so at a
        // change's own instant the wires show it and the gates do not yet. The times must ascend.
        while (step < stimulus.times.size() && stimulus.times[step] <= t) {
            simulation.followSwitches(stimulus.closed[step]);
            ++step;
        }
        QList<bool> now;
        for (const Trace::Signal &signal : followed) {
            now.append(simulation.level(signal.net).value_or(false));
        }
        timeline.levels.append(now);
        simulation.step();
    }
    return timeline;
}

Vcd::Timeline Vcd::ofChanges(const QList<Trace> &changes, int gap)
{
    Timeline timeline;
    if (changes.isEmpty()) {
        return timeline;
    }
    // The first change's names serve for all, so the changes must follow the same signals in the
    // same order.
    for (const QString &name : changes.front().names()) {
        timeline.names.append(Verilog::ascii(name));
    }
    for (const Trace &change : changes) {
        // With 3 delays and a gap of 2 this gives instants 0 to 5, the last two repeating the
        // settled levels.
        for (int delay = 0; delay <= change.delays() + gap; ++delay) {
            QList<bool> now;
            for (qsizetype signal = 0; signal < timeline.names.size(); ++signal) {
                now.append(change.level(signal, delay));
            }
            timeline.levels.append(now);
        }
    }
    return timeline;
}

QByteArray Vcd::write(const Timeline &timeline, const QString &scope, const QString &comment,
                      const QDateTime &date)
{
    QByteArray text;
    text += "$date\n    " + date.toUTC().toString(Qt::ISODate).toLatin1() + "\n$end\n";
    text += "$version\n    Vexilon\n$end\n";
    text += "$comment\n    " + comment.toLatin1() + "\n$end\n";
    text += "$timescale 1ns $end\n";
    text += "$scope module " + scope.toLatin1() + " $end\n";
    for (qsizetype i = 0; i < timeline.names.size(); ++i) {
        text += "$var wire 1 " + code(i) + ' ' + timeline.names[i].toLatin1() + " $end\n";
    }
    text += "$upscope $end\n$enddefinitions $end\n";
    QList<bool> was;
    for (qsizetype t = 0; t < timeline.levels.size(); ++t) {
        QByteArray changes;
        for (qsizetype i = 0; i < timeline.names.size(); ++i) {
            const bool level = timeline.levels[t].value(i);
            if (was.isEmpty() || was.value(i) != level) {
                changes += (level ? '1' : '0') + code(i) + '\n';
            }
        }
        if (t == 0) {
            text += "#0\n$dumpvars\n" + changes + "$end\n";
        } else if (!changes.isEmpty()) {
            text += '#' + QByteArray::number(t) + '\n' + changes;
        }
        was = timeline.levels[t];
    }
    // A closing time gives the last sample its full nanosecond: five samples end at #5.
    text += '#' + QByteArray::number(timeline.levels.size()) + '\n';
    return text;
}

} // namespace schematic
