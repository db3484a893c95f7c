#include "widgets/shape.h"

#include "widgets/scale.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>

#include <algorithm>

namespace widgets {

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
    // LEDs come in a handful of looks; each is drawn once per process and reused.
    const qreal ratio = devicePixelRatioF();
    const QString key = QStringLiteral("vexilon-circle-%1-%2-%3-%4x%5@%6")
                            .arg(brushColor_.rgba())
                            .arg(int(brushStyle_))
                            .arg(penColor_.rgba())
                            .arg(width())
                            .arg(height())
                            .arg(ratio);
    QPixmap picture;
    if (!QPixmapCache::find(key, &picture)) {
        picture = QPixmap(size() * ratio);
        picture.setDevicePixelRatio(ratio);
        picture.fill(Qt::transparent);
        paintCircle(picture);
        QPixmapCache::insert(key, picture);
    }
    painter.drawPixmap(0, 0, picture);
}

void Shape::paintCircle(QPaintDevice &device) const
{
    QPainter painter(&device);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF outline = QRectF(0, 0, width(), height()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath area;
    area.addEllipse(outline);
    if (brushStyle_ == Qt::DiagCrossPattern) {
        // Qt's own pattern is one device pixel wide at any size, too faint for the pale
        // LED colours; this hatch scales with the layout and keeps the colour visible.
        painter.save();
        painter.setClipPath(area);
        const double factor = Scale::of(this).factor();
        painter.setPen(QPen(brushColor_, std::max(1.0, 1.6 * factor)));
        const qreal step = 7.0 * factor;
        const qreal h = height();
        for (qreal x = -h; x < width(); x += step) {
            painter.drawLine(QLineF(x, 0, x + h, h));
            painter.drawLine(QLineF(x, h, x + h, 0));
        }
        painter.restore();
    } else if (brushStyle_ != Qt::NoBrush) {
        painter.fillPath(area, QBrush(brushColor_, brushStyle_));
    }
    painter.setPen(QPen(penColor_, 1));
    painter.drawPath(area);
}

} // namespace widgets
