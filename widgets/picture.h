#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>

class QPainter;
class QSvgRenderer;

namespace widgets {

// A picture file with its connection points. A gate or adder symbol draws its leads as
// <rect> elements in a group with id "leads", each with the pin's name as id and class
// "in" or "out", in whole design pixels. The program paints those leads itself, on the
// same pixel grid as the wires that meet them, and renders the rest of the file as is.
class Picture {
public:
    struct Pin {
        QString name;
        QRect lead; // relative to the picture's top-left corner
        bool output = false;
    };

    // Loaded on first use and kept for the process: several controls share a picture.
    static const Picture &shared(const QString &resource);

    explicit Picture(const QString &resource);
    ~Picture();
    Picture(const Picture &) = delete;
    Picture &operator=(const Picture &) = delete;

    QSize size() const { return size_; }
    const QList<Pin> &pins() const { return pins_; }
    // Everything but the leads, scaled into target.
    void renderBody(QPainter &painter, const QRect &target) const;

private:
    QByteArray source_; // what is rendered, in the program's language
    std::unique_ptr<QSvgRenderer> body_;
    QSize size_;
    QList<Pin> pins_;
    static constexpr qsizetype keptSizes = 4;
    mutable QList<QImage> rendered_;
};

} // namespace widgets
