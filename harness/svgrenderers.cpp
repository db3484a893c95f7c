/*
 * Finds the drawing inside a saved SVG and has one of two renderers paint it without its margin.
 * Both ways start from drawingBox: Qt Svg gets the smaller box in memory, while rsvg-convert gets
 * a temporary copy with its header rewritten. An unreadable file or failing renderer yields an
 * empty rectangle or a null image.
 */
#include "harness/svgrenderers.h"

#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryFile>

namespace harness {

namespace {

const QRegularExpression
    viewBox(QStringLiteral(R"re(viewBox="(-?[\d.]+) (-?[\d.]+) ([\d.]+) ([\d.]+)")re"));
const QRegularExpression pageSize(QStringLiteral(R"re(width="([\d.]+)mm" height="([\d.]+)mm")re"));

} // namespace

QRectF drawingBox(const QString &svg)
{
    QFile file(svg);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Only the first 4096 bytes are searched, so a viewBox further down counts as none.
    const QRegularExpressionMatch box = viewBox.match(QString::fromUtf8(file.read(4096)));
    if (!box.hasMatch()) {
        return {};
    }
    // The margin is as wide on every side: the box starts at minus it.
    const double margin = -box.captured(1).toDouble();
    // For the box "-10 -10 220 120" the margin is 10 and the result is 200 by 100.
    return {0, 0, box.captured(3).toDouble() - 2 * margin, box.captured(4).toDouble() - 2 * margin};
}

QImage drawnBy(const QString &renderer, const QString &svg, QSize size)
{
    const QRectF drawing = drawingBox(svg);
    if (drawing.isEmpty()) {
        return {};
    }
    if (renderer == u"qt svg") {
        QSvgRenderer drawer(svg);
        if (!drawer.isValid()) {
            return {};
        }
        drawer.setViewBox(drawing);
        QImage image(size, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels until it is filled.
        image.fill(Qt::white);
        QPainter painter(&image);
        drawer.render(&painter);
        return image;
    }
    // Any renderer name other than "qt svg" ends up here.
    const QString rsvg = QStandardPaths::findExecutable(QStringLiteral("rsvg-convert"));
    if (rsvg.isEmpty()) {
        return {};
    }
    // rsvg-convert draws the whole box; a copy whose box is the drawing's leaves the margin out.
    QFile file(svg);
    QTemporaryFile copy(QStringLiteral("drawing-XXXXXX.svg"));
    if (!file.open(QIODevice::ReadOnly) || !copy.open()) {
        return {};
    }
    QString text = QString::fromUtf8(file.readAll());
    const QRegularExpressionMatch box = viewBox.match(text);
    const QRegularExpressionMatch page = pageSize.match(text);
    if (!page.hasMatch()) {
        return {};
    }
    // The page as large as the drawing without its margin, so that it is not drawn smaller.
    const double mm = page.captured(1).toDouble() / box.captured(3).toDouble();
    // Replaced before the page size: the offsets in page stay valid as long as width and height
    // stand ahead of the viewBox in the text.
    text.replace(box.capturedStart(), box.capturedLength(),
                 QStringLiteral("viewBox=\"0 0 %1 %2\"")
                     .arg(drawing.width(), 0, 'f', 2)
                     .arg(drawing.height(), 0, 'f', 2));
    // A 110 mm page for a box 220 wide makes mm 0.5, so a drawing 200 wide gets a 100 mm page.
    text.replace(page.capturedStart(), page.capturedLength(),
                 QStringLiteral("width=\"%1mm\" height=\"%2mm\"")
                     .arg(drawing.width() * mm, 0, 'f', 2)
                     .arg(drawing.height() * mm, 0, 'f', 2));
    copy.write(text.toUtf8());
    // Closing flushes the text for the other process to read; the file itself lasts until copy is
    // destroyed.
    copy.close();
    QProcess process;
    process.start(rsvg, {QStringLiteral("-w"), QString::number(size.width()), QStringLiteral("-h"),
                         QString::number(size.height()), QStringLiteral("-b"),
                         QStringLiteral("white"), copy.fileName()});
    // False also when the program could not be started, not just after the 60 seconds.
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        return {};
    }
    return QImage::fromData(process.readAllStandardOutput(), "PNG");
}

} // namespace harness
