#pragma once

#include <QIconEngine>
#include <QMap>
#include <QPixmap>

namespace widgets {

// An icon made of one image file per size that reads a file only when that size is first
// asked for; Qt's own engine decodes every file as soon as it is added.
class FileIconEngine : public QIconEngine {
public:
    explicit FileIconEngine(const QMap<int, QString> &filesBySize);

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QIconEngine *clone() const override;

private:
    QMap<int, QString> files_;
    QMap<int, QPixmap> loaded_;
};

} // namespace widgets
