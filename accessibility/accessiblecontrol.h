#pragma once

#include <QAccessibleWidget>

namespace widgets {
class Control;
}

namespace accessibility {

// A switch (an Image without a picture) or an LED (a Shape) as a screen reader sees it: its
// accessible name followed by its state, and checked while it is on. A switch can be
// toggled. A named picture (a gate) is a graphic: its name, and its description.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(widgets::Control *control);

    QString text(QAccessible::Text kind) const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    widgets::Control *control() const;
    bool isSwitch() const;
    bool isGraphic() const;
};

} // namespace accessibility
