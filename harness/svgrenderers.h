#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace harness {

// A saved SVG drawing as another program draws it on white, at the size: renderer "qt svg"
// (Qt Svg) or "rsvg" (librsvg's rsvg-convert). A null image where the renderer is missing or
// refuses the file.
QImage drawnBy(const QString &renderer, const QString &svg, QSize size);

} // namespace harness
