#pragma once

#include <QRect>
#include <QString>

#include <optional>

namespace schematic {

// One line of a schematic's wiring, in design pixels:
//   H y x1 x2   horizontal wire, Top y, from Left x1 to x2
//   V x y1 y2   vertical wire, Left x, from Top y1 to y2
//   D x y       12 x 12 dot (junction or contact) at Left x, Top y
//   # name      names the group of lines below it; kept in the data, not drawn, so that
//               a definition saved by Qt Designer (which drops XML comments) keeps it
// Wires are 3 px thick; corners are made by overlapping ends.
struct WiringElement {
    static constexpr int wireWidth = 3;
    static constexpr int dotSize = 12;

    QRect rect;
    bool dot = false;

    bool horizontal() const { return !dot && rect.height() == wireWidth; }
    friend bool operator==(const WiringElement &, const WiringElement &) = default;

    static std::optional<WiringElement> parse(const QString &line);
    // The line that parse() reads back as the element: "H 201 492 584".
    static QString notation(const WiringElement &element);
    static bool isGroupName(const QString &line) { return line.trimmed().startsWith(u'#'); }
};

} // namespace schematic
