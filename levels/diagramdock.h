#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>

class QScreen;

namespace windowing {
class Dialog;
}

namespace levels {

class TimingDiagram;

// Where a timing diagram stands in its circuit window: right of the board, the changes one
// under the other, or below it, side by side as far as the board is wide; whichever keeps
// the most changes with the board as large as it fits the screen alone, up to the ordinary
// factor, else the largest board. The window grows by it, and it is docked again for a
// screen that changes; taken out, the window is the board alone again.
class DiagramDock : public QObject {
    Q_OBJECT
public:
    DiagramDock(TimingDiagram *diagram, windowing::Dialog *window);

    void dock();
    void undock();
    bool docked() const { return docked_; }
    bool right() const { return right_; }
    // How many changes the diagram shows, docked as it is.
    int changes() const { return changes_; }
    // Of changes side by side, the newest on the left.
    int columns() const { return columns_; }

private:
    // The window laid out again for its design as it now is.
    void refit();
    void watchScreen();
    void followScreen();

    TimingDiagram *diagram_;
    windowing::Dialog *window_;
    QSize board_; // the window's design without the diagram
    bool docked_ = false;
    bool right_ = true;
    int changes_;
    int columns_ = 1;
    QPointer<QScreen> watched_;
};

} // namespace levels
