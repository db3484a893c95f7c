/*
 * Turns one line of wiring text into a rectangle and back. parse() accepts a line only with the
 * exact number of integers its kind needs, and notation() writes the line for an element.
 */
#include "schematic/wiringelement.h"

#include <QStringList>

namespace schematic {

std::optional<WiringElement> WiringElement::parse(const QString &line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    // A blank line gives an empty first word here, so four words are expected and it is refused.
    const qsizetype expected = words.value(0) == u"D" ? 3 : 4;
    if (words.size() != expected) {
        return std::nullopt;
    }
    int n[3] = {};
    for (qsizetype i = 1; i < expected; ++i) {
        bool ok = false;
        n[i - 1] = words[i].toInt(&ok);
        if (!ok) {
            return std::nullopt;
        }
    }
    const QString &kind = words[0];
    if (kind == u"D") {
        return WiringElement{QRect(n[0], n[1], dotSize, dotSize), true};
    }
    if (n[2] <= n[1]) {
        return std::nullopt;
    }
    if (kind == u"H") {
        return WiringElement{QRect(n[1], n[0], n[2] - n[1], wireWidth)};
    }
    if (kind == u"V") {
        return WiringElement{QRect(n[0], n[1], wireWidth, n[2] - n[1])};
    }
    return std::nullopt;
}

QString WiringElement::notation(const WiringElement &e)
{
    const QRect &r = e.rect;
    if (e.dot) {
        return QStringLiteral("D %1 %2").arg(r.x()).arg(r.y());
    }
    if (e.horizontal()) {
        // The end is x + width, 492 + 92 = 584; QRect::right() would give 583.
        return QStringLiteral("H %1 %2 %3").arg(r.y()).arg(r.x()).arg(r.x() + r.width());
    }
    return QStringLiteral("V %1 %2 %3").arg(r.x()).arg(r.y()).arg(r.y() + r.height());
}

} // namespace schematic
