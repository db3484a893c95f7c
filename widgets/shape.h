#pragma once

#include "widgets/control.h"

#include <QColor>
#include <QImage>

class QPainter;

namespace widgets {

// A filled rectangle or circle with a 1 px outline: wires, switch parts, LEDs, boards.
class Shape : public Control {
    Q_OBJECT
    Q_PROPERTY(Kind shape READ shape WRITE setShape)
    Q_PROPERTY(QColor brushColor READ brushColor WRITE setBrushColor)
    Q_PROPERTY(Qt::BrushStyle brushStyle READ brushStyle WRITE setBrushStyle)
    Q_PROPERTY(QColor penColor READ penColor WRITE setPenColor)
public:
    enum Kind { Rectangle, Circle };
    Q_ENUM(Kind)

    explicit Shape(QWidget *parent = nullptr);

    Kind shape() const { return kind_; }
    void setShape(Kind kind);
    QColor brushColor() const { return brushColor_; }
    void setBrushColor(const QColor &color);
    Qt::BrushStyle brushStyle() const { return brushStyle_; }
    void setBrushStyle(Qt::BrushStyle style);
    QColor penColor() const { return penColor_; }
    void setPenColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateOpacity();
    // The circle at a device pixel ratio, as the screen shows it.
    QImage look(qreal ratio) const;
    // The circle as shapes, for a drawing.
    void paintCircle(QPainter &painter) const;

    Kind kind_ = Rectangle;
    QColor brushColor_ = Qt::white;
    Qt::BrushStyle brushStyle_ = Qt::SolidPattern;
    QColor penColor_ = Qt::black;
};

} // namespace widgets
