#include "widgets/shape.h"

#include "widgets/scale.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

namespace widgets {

namespace {

// The LEDs' looks kept drawn: every colour, fill, size and factor of the windows open, and
// those of a few zoom steps.
constexpr qsizetype keptLooks = 256;

// The part of a line inside an ellipse, for painting where nothing clips.
std::optional<QLineF> chordOf(const QLineF &line, const QRectF &ellipse)
{
    const QPointF c = ellipse.center();
    const qreal rx = ellipse.width() / 2;
    const qreal ry = ellipse.height() / 2;
    const qreal x0 = (line.x1() - c.x()) / rx;
    const qreal y0 = (line.y1() - c.y()) / ry;
    const qreal dx = line.dx() / rx;
    const qreal dy = line.dy() / ry;
    const qreal a = dx * dx + dy * dy;
    const qreal b = 2 * (x0 * dx + y0 * dy);
    const qreal disc = b * b - 4 * a * (x0 * x0 + y0 * y0 - 1);
    if (a <= 0 || disc <= 0) {
        return std::nullopt;
    }
    const qreal t1 = std::max<qreal>(0, (-b - std::sqrt(disc)) / (2 * a));
    const qreal t2 = std::min<qreal>(1, (-b + std::sqrt(disc)) / (2 * a));
    if (t1 >= t2) {
        return std::nullopt;
    }
    return QLineF(line.pointAt(t1), line.pointAt(t2));
}

// The hatch's pen and spacing: Qt's own pattern is one device pixel wide at any size, too
// faint for the pale LED colours; this one scales with the layout and keeps the colour
// visible.
std::pair<qreal, qreal> hatchOf(double factor, qreal ratio)
{
    qreal pen = std::max(1.0, 1.6 * factor);
    qreal step = 7.0 * factor;
    if (step < 3 * pen) {
        // A window made very small on a dense screen: lines as thin as a device pixel and
        // three widths apart, so that a dark LED still shows a hatch, not a fill.
        pen = std::max(1.0 / std::max<qreal>(1.0, ratio), 1.6 * factor);
        step = std::max(step, 3 * pen);
    }
    return {pen, step};
}

} // namespace

Shape::Shape(QWidget *parent) : Control(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    updateOpacity();
}

void Shape::setShape(Kind kind)
{
    if (kind != kind_) {
        kind_ = kind;
        updateOpacity();
        update();
    }
}

void Shape::updateOpacity()
{
    // A solid rectangle covers what lies beneath it, which then need not be painted.
    setAttribute(Qt::WA_OpaquePaintEvent, kind_ == Rectangle && brushStyle_ == Qt::SolidPattern &&
                                              brushColor_.alpha() == 255);
}

void Shape::setBrushColor(const QColor &color)
{
    if (color != brushColor_) {
        brushColor_ = color;
        updateOpacity();
        update();
    }
}

void Shape::setBrushStyle(Qt::BrushStyle style)
{
    if (style != brushStyle_) {
        brushStyle_ = style;
        updateOpacity();
        update();
    }
}

void Shape::setPenColor(const QColor &color)
{
    if (color != penColor_) {
        penColor_ = color;
        update();
    }
}

void Shape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (kind_ == Rectangle) {
        if (brushStyle_ != Qt::NoBrush) {
            painter.fillRect(rect(), QBrush(brushColor_, brushStyle_));
        }
        painter.setPen(penColor_);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return;
    }
    // A drawing gets the LED's shapes themselves.
    if (painter.paintEngine()->type() == QPaintEngine::SVG) {
        paintCircle(painter);
        return;
    }
    // LEDs come in a handful of looks; each is drawn once per process and reused, at the
    // resolution of what is painted on (a picture may be finer than the screen).
    const qreal ratio = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    // The hatch's spacing follows the layout's factor, which two LEDs of one size may not
    // share.
    const QString key = QStringLiteral("vexilon-circle-%1-%2-%3-%4x%5@%6-%7")
                            .arg(brushColor_.rgba())
                            .arg(int(brushStyle_))
                            .arg(penColor_.rgba())
                            .arg(width())
                            .arg(height())
                            .arg(ratio)
                            .arg(Scale::of(this).factor());
    // Kept here rather than in Qt's pixmap cache, whose flush wakes an idle program.
    static QCache<QString, QPixmap> looks(keptLooks);
    QPixmap *picture = looks.object(key);
    if (picture == nullptr) {
        picture = new QPixmap(QPixmap::fromImage(look(ratio)));
        looks.insert(key, picture);
    }
    painter.drawPixmap(0, 0, *picture);
}

QImage Shape::look(qreal ratio) const
{
    QImage look(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    look.setDevicePixelRatio(ratio);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (brushStyle_ == Qt::DiagCrossPattern) {
        // Qt's antialiased lines, clipped to the circle, cost several times as much, and a dark
        // LED is drawn anew at every size a window takes: the lines' and the circle's share
        // of each device pixel is worked out here, across each line (a band of the pen's
        // width) and inwards from the outline.
        const auto [pen, step] = hatchOf(Scale::of(this).factor(), ratio);
        const qreal w = width();
        const qreal h = height();
        const qreal lastLine = std::ceil((w + h) / step) - 1;
        const qreal perStep = 1 / step;
        const qreal band = pen * ratio;
        // Along runs across the lines of one direction, from 0 at the first; never negative.
        const auto lineCover = [&](qreal along) {
            const qreal line = std::min(qreal(int(along * perStep + 0.5)), lastLine) * step;
            const qreal distance = std::abs(along - line) * ratio * (std::numbers::sqrt2 / 2);
            return std::clamp(
                std::min(distance + band / 2, 0.5) - std::max(distance - band / 2, -0.5), 0.0, 1.0);
        };
        const QPointF centre = outline.center();
        const qreal rx = outline.width() / 2;
        const qreal ry = outline.height() / 2;
        const QRgb colour = brushColor_.rgba();
        for (int row = 0; row < look.height(); ++row) {
            auto *pixel = reinterpret_cast<QRgb *>(look.scanLine(row));
            const qreal y = (row + 0.5) / ratio;
            const qreal ny = (y - centre.y()) / ry;
            for (int column = 0; column < look.width(); ++column) {
                const qreal x = (column + 0.5) / ratio;
                // The distance to the outline, from the ellipse's equation and its slope.
                const qreal nx = (x - centre.x()) / rx;
                const qreal slope = std::sqrt(nx * nx / (rx * rx) + ny * ny / (ry * ry));
                const qreal inside =
                    slope > 0 ? (1 - nx * nx - ny * ny) / (2 * slope) : std::min(rx, ry);
                const qreal disc = std::clamp(inside * ratio + 0.5, 0.0, 1.0);
                if (disc == 0) {
                    pixel[column] = 0;
                    continue;
                }
                const qreal lines = 1 - (1 - lineCover(x - y + h)) * (1 - lineCover(x + y));
                const int alpha = qRound(qAlpha(colour) * disc * lines);
                pixel[column] =
                    qPremultiply(qRgba(qRed(colour), qGreen(colour), qBlue(colour), alpha));
            }
        }
    } else {
        look.fill(Qt::transparent);
    }
    QPainter painter(&look);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath area;
    area.addEllipse(outline);
    if (brushStyle_ != Qt::DiagCrossPattern && brushStyle_ != Qt::NoBrush) {
        painter.fillPath(area, QBrush(brushColor_, brushStyle_));
    }
    painter.setPen(QPen(penColor_, 1));
    painter.drawPath(area);
    return look;
}

void Shape::paintCircle(QPainter &painter) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath area;
    area.addEllipse(outline);
    if (brushStyle_ == Qt::DiagCrossPattern) {
        const auto [pen, step] =
            hatchOf(Scale::of(this).factor(), painter.device()->devicePixelRatioF());
        painter.save();
        painter.setPen(QPen(brushColor_, pen));
        const qreal h = height();
        for (qreal x = -h; x < width(); x += step) {
            for (const QLineF &line : {QLineF(x, 0, x + h, h), QLineF(x, h, x + h, 0)}) {
                if (const std::optional<QLineF> chord = chordOf(line, outline)) {
                    painter.drawLine(*chord);
                }
            }
        }
        painter.restore();
    } else if (brushStyle_ != Qt::NoBrush) {
        painter.fillPath(area, QBrush(brushColor_, brushStyle_));
    }
    painter.setPen(QPen(penColor_, 1));
    painter.drawPath(area);
}

} // namespace widgets
