#include "widgets/picture.h"

#include "widgets/machinecache.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>
#include <QTimer>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <unordered_map>

namespace widgets {

namespace {

// The pictures' words, each line as its picture writes it; the translations give each line
// in the program's language, as short. Signal names, digits and "Cin" stay as they are.
constexpr const char *words[] = {
    QT_TRANSLATE_NOOP("widgets::Picture", "Full"),
    QT_TRANSLATE_NOOP("widgets::Picture", "Adder"),
    QT_TRANSLATE_NOOP("widgets::Picture", "Number A"),
    QT_TRANSLATE_NOOP("widgets::Picture", "Number B"),
    QT_TRANSLATE_NOOP("widgets::Picture", "Sum"),
    QT_TRANSLATE_NOOP("widgets::Picture", "Result of subtraction"),
    QT_TRANSLATE_NOOP("widgets::Picture", "4 bit parallel binary adder"),
    QT_TRANSLATE_NOOP("widgets::Picture", "1’s"),
    QT_TRANSLATE_NOOP("widgets::Picture", "complement"),
    QT_TRANSLATE_NOOP("widgets::Picture", "of B"),
};

QString translatedLine(QStringView line)
{
    for (const char *word : words) {
        if (line == QString::fromUtf8(word)) {
            return QCoreApplication::translate("widgets::Picture", word);
        }
    }
    return line.toString();
}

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
    // The leads are read, and the rest copied for the renderer as it stands, its words in the
    // program's language.
    QXmlStreamReader reader(&file);
    QByteArray body;
    QXmlStreamWriter writer(&body);
    int depth = 0;
    int leadsDepth = -1;
    bool inText = false;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) {
            inText = token == QXmlStreamReader::StartElement && reader.name() == u"text";
        }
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
        if (leadsDepth < 0 && inText && token == QXmlStreamReader::Characters) {
            writer.writeCharacters(translatedLine(reader.text()));
        } else if (leadsDepth < 0 && token != QXmlStreamReader::Invalid) {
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
    source_ = body;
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
        // Rendered once per machine, size and language: a start after the first reads it.
        const QString name =
            QStringLiteral("picture-%1.png")
                .arg(QString::fromLatin1(
                    QCryptographicHash::hash(source_ + QStringLiteral("\n%1 %2x%3 %4")
                                                           .arg(painter.font().key())
                                                           .arg(target.width())
                                                           .arg(target.height())
                                                           .arg(dpr)
                                                           .toUtf8(),
                                             QCryptographicHash::Sha1)
                        .toHex()));
        QImage image;
        if (!MachineCache::folder().isEmpty()) {
            image.load(MachineCache::folder() + u'/' + name, "png");
        }
        if (image.size() == target.size() * dpr) {
            image.setDevicePixelRatio(dpr);
        } else {
            image = QImage(target.size() * dpr, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(dpr);
            image.fill(Qt::transparent);
            QPainter into(&image);
            into.setFont(painter.font()); // what the picture's texts do not set themselves
            body_->render(&into, QRectF(QPointF(0, 0), QSizeF(target.size())));
            into.end();
            // Kept once the frame is out, not on its way.
            QTimer::singleShot(0, qApp, [name, image] {
                QBuffer png;
                png.open(QIODevice::WriteOnly);
                if (image.save(&png, "png")) {
                    MachineCache::write(name, png.data());
                }
            });
        }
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
