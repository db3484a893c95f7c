#pragma once

#include <QBrush>
#include <QFont>
#include <QPaintEngine>
#include <QPen>
#include <QString>
#include <QTransform>

namespace pictures {

// The paint engine of an SvgDrawing: each drawing call becomes one SVG element, in the
// order painted, with the painter's transform, pen and brush written out on it.
class SvgEngine : public QPaintEngine {
public:
    SvgEngine();

    bool begin(QPaintDevice *device) override;
    bool end() override;
    void updateState(const QPaintEngineState &state) override;
    void drawPath(const QPainterPath &path) override;
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override;
    void drawTextItem(const QPointF &p, const QTextItem &item) override;
    void drawPixmap(const QRectF &r, const QPixmap &pixmap, const QRectF &source) override;
    void drawImage(const QRectF &r, const QImage &image, const QRectF &source,
                   Qt::ImageConversionFlags flags) override;
    Type type() const override { return SVG; }

    // The elements painted so far.
    const QString &body() const { return body_; }

private:
    void shape(const QString &element, bool closed);
    QString fill() const;
    QString stroke() const;

    QString body_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
    QFont font_;
    bool antialiased_ = false;
};

} // namespace pictures
