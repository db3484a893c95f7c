#include "pictures/svgdrawing.h"

#include "pictures/svgengine.h"

#include <climits>

namespace pictures {

SvgDrawing::SvgDrawing(QSize size, QSizeF page, const QString &title)
    : size_(size), page_(page), title_(title), engine_(std::make_unique<SvgEngine>())
{
}

SvgDrawing::~SvgDrawing() = default;

QPaintEngine *SvgDrawing::paintEngine() const
{
    return engine_.get();
}

QByteArray SvgDrawing::document() const
{
    const auto mm = [](qreal value) {
        return QString::number(value, 'f', 2) + QStringLiteral("mm");
    };
    // The margin in the drawing's units, which the page's width maps to its pixels.
    const qreal around = margin * size_.width() / page_.width();
    const auto units = [](qreal value) { return QString::number(value, 'f', 2); };
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" "
                          "xmlns:xlink=\"http://www.w3.org/1999/xlink\" version=\"1.1\" "
                          "width=\"%1\" height=\"%2\" viewBox=\"%3 %3 %4 %5\">\n"
                          "<title>%6</title>\n%7</svg>\n")
        .arg(mm(page_.width() + 2 * margin), mm(page_.height() + 2 * margin), units(-around),
             units(size_.width() + 2 * around), units(size_.height() + 2 * around),
             title_.toHtmlEscaped(), engine_->body())
        .toUtf8();
}

int SvgDrawing::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth:
        return size_.width();
    case PdmHeight:
        return size_.height();
    case PdmWidthMM:
        return qRound(page_.width());
    case PdmHeightMM:
        return qRound(page_.height());
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        // Qt's own fallback, said here so that it is not warned about: the texts are sized
        // in pixels, and point sizes mean what they do in any picture.
        return 72;
    }
    return QPaintDevice::metric(metric);
}

} // namespace pictures
