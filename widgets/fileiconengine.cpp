/*
 * Serves an icon from image files keyed by side length, decoding each file at its first use and
 * keeping the result in loaded_; paint() gets its image through pixmap().
 */
#include "widgets/fileiconengine.h"

#include <QPainter>

namespace widgets {

FileIconEngine::FileIconEngine(const QMap<int, QString> &filesBySize) : files_(filesBySize) {}

QPixmap FileIconEngine::pixmap(const QSize &size, QIcon::Mode, QIcon::State)
{
    if (files_.isEmpty()) {
        return {};
    }
    // The smallest image at least as large as asked, else the largest there is.
    const int wanted = std::max(size.width(), size.height());
    // With sides 16, 32 and 48, a request for 20 takes 32, and one for 64 falls past the end and
    // steps back to 48.
    auto file = files_.lowerBound(wanted);
    if (file == files_.end()) {
        --file;
    }
    QPixmap &image = loaded_[file.key()];
    // A failed load leaves the kept image null, so the next request tries the file again.
    if (image.isNull()) {
        image.load(file.value());
    }
    if (image.size() == size || image.isNull()) {
        return image;
    }
    return image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

void FileIconEngine::paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
                           QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

QList<QSize> FileIconEngine::availableSizes(QIcon::Mode, QIcon::State)
{
    QList<QSize> sizes;
    for (const int side : files_.keys()) {
        sizes.append({side, side});
    }
    return sizes;
}

QIconEngine *FileIconEngine::clone() const
{
    return new FileIconEngine(*this);
}

} // namespace widgets
