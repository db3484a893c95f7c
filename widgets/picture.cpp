#include "widgets/picture.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <unordered_map>

namespace widgets {

namespace {

int wholeAttribute(const QXmlStreamAttributes &attributes, QLatin1StringView name, bool *ok)
{
    bool valid = false;
    const int value = attributes.value(name).toInt(&valid);
    *ok = *ok && valid;
    return value;
}

} // namespace

const Picture &Picture::shared(const QString &resource)
{
    static std::unordered_map<QString, std::unique_ptr<Picture>> pictures;
    auto &picture = pictures[resource];
    if (!picture) {
        picture = std::make_unique<Picture>(resource);
    }
    return *picture;
}

Picture::Picture(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("Picture %s: %s", qPrintable(resource), qPrintable(file.errorString()));
    }
    // The leads are read, and the rest copied for the renderer as it stands.
    QXmlStreamReader reader(&file);
    QByteArray body;
    QXmlStreamWriter writer(&body);
    int depth = 0;
    int leadsDepth = -1;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            const QXmlStreamAttributes attributes = reader.attributes();
            if (reader.name() == u"g" && attributes.value(QLatin1StringView("id")) == u"leads") {
                leadsDepth = depth;
            } else if (leadsDepth > 0 && reader.name() == u"rect") {
                bool ok = true;
                Pin pin{attributes.value(QLatin1StringView("id")).toString(),
                        QRect(wholeAttribute(attributes, QLatin1StringView("x"), &ok),
                              wholeAttribute(attributes, QLatin1StringView("y"), &ok),
                              wholeAttribute(attributes, QLatin1StringView("width"), &ok),
                              wholeAttribute(attributes, QLatin1StringView("height"), &ok)),
                        attributes.value(QLatin1StringView("class")) == u"out"};
                if (ok && !pin.name.isEmpty()) {
                    pins_.append(pin);
                } else {
                    qWarning("Picture %s: bad lead at line %lld", qPrintable(resource),
                             reader.lineNumber());
                }
            }
        }
        if (leadsDepth < 0 && token != QXmlStreamReader::Invalid) {
            writer.writeCurrentToken(reader);
        }
        if (token == QXmlStreamReader::EndElement) {
            if (depth == leadsDepth) {
                leadsDepth = -1;
            }
            --depth;
        }
    }
    if (reader.hasError()) {
        qWarning("Picture %s: %s", qPrintable(resource), qPrintable(reader.errorString()));
    }
    body_ = std::make_unique<QSvgRenderer>(body);
    size_ = body_->defaultSize();
}

Picture::~Picture() = default;

void Picture::renderBody(QPainter &painter, const QRect &target) const
{
    // Rendering an SVG walks its whole tree and draws its text as outlines, and a picture is
    // drawn again on every repaint beneath it: each size and device pixel ratio is rendered
    // once, into an image of its own, and then copied. A drawing saved as SVG keeps its
    // pictures as drawings.
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        body_->render(&painter, QRectF(target));
        return;
    }
    // The resolution of what is painted on, which a picture of the window may make finer
    // than the screen.
    const qreal dpr = painter.paintEngine()->paintDevice()->devicePixelRatioF();
    const auto same = [&](const QImage &image) {
        return image.deviceIndependentSize().toSize() == target.size() &&
               image.devicePixelRatio() == dpr;
    };
    auto kept = std::find_if(rendered_.begin(), rendered_.end(), same);
    if (kept == rendered_.end()) {
        QImage image(target.size() * dpr, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        QPainter into(&image);
        into.setFont(painter.font()); // what the picture's texts do not set themselves
        body_->render(&into, QRectF(QPointF(0, 0), QSizeF(target.size())));
        into.end();
        // A few sizes at most: the layout's, a zoom step or two, full screen.
        if (rendered_.size() >= keptSizes) {
            rendered_.removeFirst();
        }
        rendered_.append(image);
        kept = rendered_.end() - 1;
    }
    painter.drawImage(target.topLeft(), *kept);
}

} // namespace widgets
