#include "widgets/shape.h"

#include "widgets/scale.h"

#include <QCache>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <optional>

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
        paintCircle(painter, false);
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
        picture = new QPixmap(size() * ratio);
        picture->setDevicePixelRatio(ratio);
        picture->fill(Qt::transparent);
        QPainter onPicture(picture);
        paintCircle(onPicture, true);
        onPicture.end();
        looks.insert(key, picture);
    }
    painter.drawPixmap(0, 0, *picture);
}

void Shape::paintCircle(QPainter &painter, bool clipped) const
{
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(0, 0, width(), height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath area;
    area.addEllipse(outline);
    if (brushStyle_ == Qt::DiagCrossPattern) {
        // Qt's own pattern is one device pixel wide at any size, too faint for the pale
        // LED colours; this hatch scales with the layout and keeps the colour visible.
        painter.save();
        if (clipped) {
            painter.setClipPath(area);
        }
        const double factor = Scale::of(this).factor();
        qreal pen = std::max(1.0, 1.6 * factor);
        qreal step = 7.0 * factor;
        if (step < 3 * pen) {
            // A window made very small on a dense screen: lines as thin as a device pixel
            // and three widths apart, so that a dark LED still shows a hatch, not a fill.
            const qreal ratio = std::max<qreal>(1.0, painter.device()->devicePixelRatioF());
            pen = std::max(1.0 / ratio, 1.6 * factor);
            step = std::max(step, 3 * pen);
        }
        painter.setPen(QPen(brushColor_, pen));
        const qreal h = height();
        for (qreal x = -h; x < width(); x += step) {
            for (const QLineF &line : {QLineF(x, 0, x + h, h), QLineF(x, h, x + h, 0)}) {
                if (clipped) {
                    painter.drawLine(line);
                } else if (const std::optional<QLineF> chord = chordOf(line, outline)) {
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
