#include "harness/svgrenderers.h"

#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QSvgRenderer>

namespace harness {

QImage drawnBy(const QString &renderer, const QString &svg, QSize size)
{
    if (renderer == u"qt svg") {
        QSvgRenderer drawing(svg);
        if (!drawing.isValid()) {
            return {};
        }
        QImage image(size, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        drawing.render(&painter);
        return image;
    }
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(rsvg, {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                         QString::number(size.height()), QStringLiteral("-b"),
                         QStringLiteral("white"), svg});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

} // namespace harness
