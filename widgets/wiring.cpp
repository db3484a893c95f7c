#include "widgets/wiring.h"

#include "widgets/scale.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace widgets {

Wiring::Wiring(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

std::optional<Wiring::Element> Wiring::parse(const QString &line)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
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
        return Element{QRect(n[0], n[1], dotSize, dotSize), true};
    }
    if (n[2] <= n[1]) {
        return std::nullopt;
    }
    if (kind == u"H") {
        return Element{QRect(n[1], n[0], n[2] - n[1], wireWidth)};
    }
    if (kind == u"V") {
        return Element{QRect(n[0], n[1], wireWidth, n[2] - n[1])};
    }
    return std::nullopt;
}

void Wiring::setSegments(const QStringList &segments)
{
    segments_ = segments;
    elements_.clear();
    for (const QString &line : segments) {
        if (isGroupName(line)) {
            continue;
        }
        if (const auto element = parse(line)) {
            elements_.append(*element);
        } else {
            qWarning("Wiring %s: bad segment \"%s\"", qPrintable(objectName()), qPrintable(line));
        }
    }
    update();
}

QRect Wiring::mapped(const Element &element)
{
    // Map the position, keep the thickness: every wire and dot looks the same at any factor.
    QRect r = Scale::map(element.rect);
    if (element.dot) {
        const int size = Scale::map(dotSize);
        r.setSize({size, size});
    } else if (element.rect.height() == wireWidth) {
        r.setHeight(std::max(1, Scale::map(wireWidth)));
    } else {
        r.setWidth(std::max(1, Scale::map(wireWidth)));
    }
    return r;
}

void Wiring::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QPoint origin = pos();
    const QRect dirty = event->rect();
    for (const Element &element : elements_) {
        const QRect r = mapped(element).translated(-origin);
        if (!element.dot && r.intersects(dirty)) {
            painter.fillRect(r, Qt::black);
        }
    }
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const Element &element : elements_) {
        const QRect r = mapped(element).translated(-origin);
        if (element.dot && r.intersects(dirty)) {
            painter.drawEllipse(QRectF(r));
        }
    }
}

} // namespace widgets
