#include "widgets/image.h"

#include "widgets/scale.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <unordered_map>

namespace widgets {

namespace {

// Several controls show the same picture; each file is parsed once per process, when a
// control first paints it.
QSvgRenderer *sharedRenderer(const QString &resource)
{
    static std::unordered_map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    auto &renderer = renderers[resource];
    if (!renderer) {
        renderer = std::make_unique<QSvgRenderer>(resource);
    }
    return renderer.get();
}

} // namespace

Image::Image(QWidget *parent) : Control(parent) {}

void Image::setPicture(const QString &resource)
{
    picture_ = resource;
    renderer_ = nullptr;
    update();
}

void Image::setCenter(bool center)
{
    center_ = center;
    update();
}

void Image::paintEvent(QPaintEvent *)
{
    if (picture_.isEmpty()) {
        return;
    }
    if (renderer_ == nullptr) {
        renderer_ = sharedRenderer(picture_);
    }
    const QSize natural = Scale::map(renderer_->defaultSize());
    QRect target(QPoint(0, 0), natural);
    if (center_) {
        target.moveCenter(rect().center());
    }
    QPainter painter(this);
    renderer_->render(&painter, target);
}

void Image::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
}

void Image::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) {
        emit clicked();
    }
}

} // namespace widgets
