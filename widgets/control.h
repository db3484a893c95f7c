#pragma once

#include <QWidget>

namespace widgets {

// A control placed in design pixels. It remembers its design rectangle so that run-time
// moves (a switch dropping onto its contacts) are given and read in the layout's units.
class Control : public QWidget {
    Q_OBJECT
public:
    explicit Control(QWidget *parent = nullptr);

    QRect designGeometry() const { return design_; }
    void setDesignGeometry(const QRect &design);

    int top() const { return design_.y(); }
    void setTop(int top);

private:
    QRect design_;
};

} // namespace widgets
