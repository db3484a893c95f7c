#include "widgets/shape.h"

#include <QPainter>

namespace widgets {

Shape::Shape(QWidget *parent) : Control(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setShape(Kind kind)
{
    if (kind != kind_) {
        kind_ = kind;
        update();
    }
}

void Shape::setBrushColor(const QColor &color)
{
    if (color != brushColor_) {
        brushColor_ = color;
        update();
    }
}

void Shape::setBrushStyle(Qt::BrushStyle style)
{
    if (style != brushStyle_) {
        brushStyle_ = style;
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
    painter.setPen(QPen(penColor_, 1));
    painter.setBrush(QBrush(brushColor_, brushStyle_));
    if (kind_ == Circle) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    } else {
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

} // namespace widgets
