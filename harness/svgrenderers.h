#pragma once

#include <QImage>
#include <QRectF>
#include <QSize>
#include <QString>

namespace harness {

// What a saved SVG drawing draws, in its units, the margin around it left out.
QRectF drawingBox(const QString &svg);
// A saved SVG drawing as another program draws it on white, at the size, its margin left
// out: renderer "qt svg" (Qt Svg) or "rsvg" (librsvg's rsvg-convert). A null image where the
// renderer is missing or refuses the file.
QImage drawnBy(const QString &renderer, const QString &svg, QSize size);

} // namespace harness
