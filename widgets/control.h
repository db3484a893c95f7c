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

    // A switch closed or an LED lit. Screen readers hear it in the control's name and as
    // its checked state, and are told when it changes.
    bool isOn() const { return on_; }
    void setOn(bool on);

private:
    QRect design_;
    bool on_ = false;
};

} // namespace widgets
