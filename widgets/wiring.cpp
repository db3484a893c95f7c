/*
 * Turns segment lines into wires and dots, places them on the screen at the window's scale and
 * paints them in the colour of their level. Parsing fills the element list, and a pass over it
 * then records which crossing wire each end lies on. Mapping reads both lists, and painting and
 * level changes both go through it, so the area repainted matches what is drawn. Elements, ends
 * and levels share one index, counted over parsed elements rather than segment lines.
 */
#include "widgets/wiring.h"

#include "widgets/scale.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace widgets {

Wiring::Wiring(QWidget *parent) : QWidget(parent)
{
    // The control spans the client area, so without this it would take the clicks and hovers meant
    // for the window under it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Wiring::setSegments(const QStringList &segments)
{
    segments_ = segments;
    elements_.clear();
    for (const QString &line : segments) {
        // Group names and bad lines add no element, so an element's index can be lower than its
        // line's.
        if (schematic::WiringElement::isGroupName(line)) {
            continue;
        }
        if (const auto element = schematic::WiringElement::parse(line)) {
            elements_.append(*element);
        } else {
            qWarning("Wiring %s: bad segment \"%s\"", qPrintable(objectName()), qPrintable(line));
        }
    }
    // Needs the complete element list, and must run before anything is mapped, since mapping
    // indexes the ends by element.
    findEnds();
    update();
}

int Wiring::mappedWidth(const Scale &scale)
{
    // At least one pixel, so that no wire vanishes at a small factor.
    return std::max(1, scale.map(schematic::WiringElement::wireWidth));
}

QRect Wiring::mappedWire(const QRect &design, const Scale &scale)
{
    QRect r = scale.map(design);
    if (design.height() == schematic::WiringElement::wireWidth) {
        r.setHeight(mappedWidth(scale));
    } else {
        r.setWidth(mappedWidth(scale));
    }
    return r;
}

void Wiring::findEnds()
{
    // Starts every end at -1, which dots and free ends keep.
    ends_ = QList<Ends>(elements_.size());
    // An end lies on a crossing wire when its last pixel is within that wire's width.
    const auto lying = [this](qsizetype wire, QPoint point) -> qsizetype {
        for (qsizetype other = 0; other < elements_.size(); ++other) {
            const schematic::WiringElement &e = elements_[other];
            // The orientation test also rules out the wire itself; of several crossing wires, the
            // first in the list wins.
            if (!e.dot && e.horizontal() != elements_[wire].horizontal() &&
                e.rect.contains(point)) {
                return other;
            }
        }
        return -1;
    };
    for (qsizetype i = 0; i < elements_.size(); ++i) {
        const QRect &r = elements_[i].rect;
        if (!elements_[i].dot) {
            ends_[i] = {lying(i, r.topLeft()), lying(i, r.bottomRight())};
        }
    }
}

QRect Wiring::mapped(qsizetype i) const
{
    return mapped(i, Scale::of(this));
}

QRect Wiring::mapped(qsizetype i, const Scale &scale) const
{
    const schematic::WiringElement &element = elements_[i];
    if (element.dot) {
        // Dots keep their size at any factor; only where they sit is mapped.
        const int size = scale.map(schematic::WiringElement::dotSize);
        return QRect(scale.map(element.rect.topLeft().x()), scale.map(element.rect.topLeft().y()),
                     size, size)
            .translated(scale.origin());
    }
    QRect r = mappedWire(element.rect, scale);
    // Within a crossing wire, a design pixel is a proportional share of its screen width.
    const double share = double(mappedWidth(scale)) / schematic::WiringElement::wireWidth;
    // Were a wire 2 design pixels wide and 3 on the screen, the share would be 1.5: offset 1 lands
    // 2 pixels in, offset 2 on the far edge at 3. The result leaves out the origin, which is added
    // once at the end.
    const auto within = [this, &scale, share](qsizetype on, int designPosition) {
        const QRect &across = elements_[on].rect;
        const bool vertical = !elements_[on].horizontal();
        const int from = vertical ? across.x() : across.y();
        return scale.map(from) + static_cast<int>(std::lround((designPosition - from) * share));
    };
    const Ends &ends = ends_[i];
    if (element.horizontal()) {
        if (ends.start >= 0) {
            r.setLeft(within(ends.start, element.rect.left()));
        }
        if (ends.end >= 0) {
            // QRect's right is the last pixel inside, so the edge after it is mapped and then
            // stepped back by one.
            r.setRight(within(ends.end, element.rect.right() + 1) - 1);
        }
    } else {
        if (ends.start >= 0) {
            r.setTop(within(ends.start, element.rect.top()));
        }
        if (ends.end >= 0) {
            r.setBottom(within(ends.end, element.rect.bottom() + 1) - 1);
        }
    }
    return r.translated(scale.origin());
}

QColor Wiring::highColor()
{
    return {213, 94, 0};
}

QColor Wiring::hiddenColor()
{
    return {150, 150, 150};
}

QColor Wiring::colorOf(Level level)
{
    switch (level) {
    case Level::High:
        return highColor();
    case Level::Hidden:
        return hiddenColor();
    case Level::Low:
        break;
    }
    return Qt::black;
}

void Wiring::setLevels(const QList<Level> &levels)
{
    if (levels == levels_) {
        return;
    }
    const Scale scale = Scale::of(this);
    // Indexes past a list's end read as Low, so lists of different lengths compare safely.
    for (qsizetype i = 0; i < elements_.size(); ++i) {
        if (levels.value(i) != levels_.value(i)) {
            // Mapped rectangles are relative to the client area, while update() wants this
            // control's own pixels.
            update(mapped(i, scale).translated(-pos()));
        }
    }
    levels_ = levels;
}

void Wiring::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const Scale scale = Scale::of(this);
    const QPoint origin = pos();
    const QRect dirty = event->rect();
    const auto color = [&](qsizetype i) { return colorOf(levels_.value(i)); };
    // Wires go first, with hard pixel edges; the second pass lays the smoothed dots over them.
    for (qsizetype i = 0; i < elements_.size(); ++i) {
        const QRect r = mapped(i, scale).translated(-origin);
        if (!elements_[i].dot && r.intersects(dirty)) {
            painter.fillRect(r, color(i));
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < elements_.size(); ++i) {
        const QRect r = mapped(i, scale).translated(-origin);
        if (elements_[i].dot && r.intersects(dirty)) {
            painter.setBrush(color(i));
            painter.drawEllipse(QRectF(r));
        }
    }
}

} // namespace widgets
