#include "widgets/control.h"

#include "widgets/scale.h"

namespace widgets {

Control::Control(QWidget *parent) : QWidget(parent) {}

void Control::setDesignGeometry(const QRect &design)
{
    design_ = design;
    setGeometry(Scale::map(design));
}

void Control::setTop(int top)
{
    if (top != design_.y()) {
        setDesignGeometry(design_.translated(0, top - design_.y()));
    }
}

} // namespace widgets
