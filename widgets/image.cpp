#include "widgets/image.h"

#include "widgets/picture.h"
#include "widgets/scale.h"
#include "widgets/wiring.h"

#include <QMouseEvent>
#include <QPainter>

namespace widgets {

Image::Image(QWidget *parent) : Control(parent) {}

void Image::setPicture(const QString &resource)
{
    picture_ = resource;
    shared_ = nullptr;
    leads_.clear();
    update();
}

void Image::setCenter(bool center)
{
    center_ = center;
    update();
}

void Image::setLeadLevels(const QList<Wiring::Level> &levels)
{
    if (levels != leadLevels_) {
        leadLevels_ = levels;
        update();
    }
}

void Image::paintEvent(QPaintEvent *)
{
    if (picture_.isEmpty()) {
        return;
    }
    // Each file is parsed once per process, when a control first paints it.
    if (shared_ == nullptr) {
        shared_ = &Picture::shared(picture_);
    }
    const Scale scale = Scale::of(this);
    QRect target(QPoint(0, 0), scale.map(shared_->size()));
    if (center_) {
        target.moveCenter(rect().center());
    }
    QPainter painter(this);
    shared_->renderBody(painter, target);
    const QPoint origin = pos() - scale.origin() - target.topLeft();
    if (leadsPlace_ != designGeometry() || leads_.size() != shared_->pins().size()) {
        alignLeads();
    }
    for (qsizetype i = 0; i < leads_.size(); ++i) {
        painter.fillRect(Wiring::mappedWire(leads_[i], scale).translated(-origin),
                         Wiring::colorOf(leadLevels_.value(i)));
    }
    // A gate reached with the keyboard shows where the focus is.
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void Image::alignLeads()
{
    leadsPlace_ = designGeometry();
    leads_.clear();
    const auto *wiring =
        parentWidget()->findChild<const Wiring *>(QString(), Qt::FindDirectChildrenOnly);
    for (const Picture::Pin &pin : shared_->pins()) {
        QRect lead = pin.lead.translated(leadsPlace_.topLeft());
        // A lead takes the rows of the wire that meets it, so a picture placed a pixel off
        // its wire's line still joins it without a step.
        if (wiring != nullptr) {
            for (const schematic::WiringElement &e : wiring->elements()) {
                if (e.horizontal() && e.rect.intersects(lead)) {
                    lead.moveTop(e.rect.top());
                    break;
                }
            }
        }
        leads_.append(lead);
    }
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
