#pragma once

#include <QObject>

class QHelpEvent;
class QWidget;

namespace widgets {

class StringGrid;

// Tooltips that teach, on a window's switches, LEDs and grid, once the pointer rests (Qt's
// tooltip event, after the platform's hover delay): a switch says what it is and its key, an
// LED its signal and level, a grid cell what it shows. The switches' click areas show a hand.
class Tips : public QObject {
    Q_OBJECT
public:
    explicit Tips(QWidget *window);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QString cellTip(const StringGrid *grid, int column, int row);

    QWidget *window_;
};

} // namespace widgets
