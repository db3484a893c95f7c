#pragma once

#include <QByteArray>
#include <QPaintDevice>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <memory>

namespace pictures {

class SvgEngine;

// A paint device that writes what is painted on it as an SVG drawing that other programs
// draw as Qt does: each text as selectable text in the installed family it is drawn in, and
// at the width Qt gave it (a narrowed font by a horizontal scale, since
// renderers ignore font-stretch); shapes and lines as paths; only a pixmap as an image.
// Pattern brushes and clipping are left out: what is painted for a drawing uses neither.
class SvgDrawing : public QPaintDevice {
public:
    // size: the painted area in device pixels; page: the page it is printed on, in mm.
    SvgDrawing(QSize size, QSizeF page, const QString &title);
    // Left blank around the painted area, in mm, so that a printer's or a converter's page
    // keeps what is drawn at its edges (a caption whose font draws wider there than here).
    static constexpr double margin = 12;
    ~SvgDrawing() override;

    QPaintEngine *paintEngine() const override;
    // The document, complete once painting has ended.
    QByteArray document() const;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    QSize size_;
    QSizeF page_;
    QString title_;
    std::unique_ptr<SvgEngine> engine_;
};

} // namespace pictures
