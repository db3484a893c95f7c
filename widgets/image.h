#pragma once

#include "widgets/control.h"
#include "widgets/wiring.h"

#include <QList>
#include <QRect>

namespace widgets {

class Picture;

// A fixed picture at its natural size (or centred), its leads on the wires' pixel grid, or
// nothing at all: a transparent click area. Clicked means a left-button press and release both
// inside the control.
class Image : public Control {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool center READ center WRITE setCenter)
public:
    explicit Image(QWidget *parent = nullptr);

    QString picture() const { return picture_; }
    void setPicture(const QString &resource);
    bool center() const { return center_; }
    void setCenter(bool center);
    // Which of the picture's leads are at logic 1, in the order of its pins; empty (the
    // default) draws them black, as the wires.
    void setLeadLevels(const QList<Wiring::Level> &levels);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The leads in design pixels, each on the rows of the wire that meets it: found once for
    // the place the picture stands at, not on every paint.
    void alignLeads();

    QString picture_;
    const Picture *shared_ = nullptr;
    bool center_ = false;
    QList<Wiring::Level> leadLevels_;
    QList<QRect> leads_;
    QRect leadsPlace_; // where leads_ were found for
    bool pressed_ = false;
};

} // namespace widgets
