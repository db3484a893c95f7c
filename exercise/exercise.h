#pragma once

#include "display/board.h"
#include "exercise/taskdeck.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QAction;

namespace windowing {
class Dialog;
}
namespace widgets {
class StringGrid;
}
namespace levels {
class SignalView;
}

namespace exercise {

class ExercisePanel;
class OutputCover;

// Predict, then check (key E): a task changes the inputs, by the program (N) or by a click
// on a switch, and covers whatever would tell its outputs: the output LEDs, the grid's
// result rows, the levels, the diagram and the truth tables' present rows. The student
// answers each covered output lit or dark and checks (Enter): every output is marked right
// or wrong, the first wrong one explained from its gate, and the session's score counted.
// Left (E again, or Escape), the window is as it was, its inputs too.
class Exercise : public QObject {
    Q_OBJECT
public:
    // switches: the places of the switches a task may change, A₀ first; toggle: the
    // window's own click on one.
    Exercise(windowing::Dialog *window, levels::SignalView *signalView, const display::TLeds &leds,
             const common::TStatus &ledStatus, const common::TStatus &switchStatus,
             QList<qsizetype> switches, std::function<void(qint32)> toggle);

    // The grid, and the first of its rows that tell the outputs.
    void setGrid(widgets::StringGrid *grid, int firstResultRow)
    {
        grid_ = grid;
        firstResultRow_ = firstResultRow;
    }
    bool active() const { return active_; }
    // The outputs are covered: the grid must go on showing its covered cells.
    bool covering() const { return active_ && !checked_; }
    // After the window has evaluated a click. change: what it did ("A 0110 → 0111").
    void followClick(const QString &change);
    // A new showing: the exercise ended, its score gone.
    void reset();

    QAction *toggleAction() const { return start_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void attach();
    void makeCovers();
    // For a handout's worksheet: the window's outputs and the grid's result covered, as a
    // task covers them; uncovered, the window as it was.
    void coverForWorksheet(bool covered);
    void setActive(bool active);
    void nextTask();
    // The switches a task may change, bit i for switches_[i]; set by the window's clicks.
    int inputs() const;
    void setInputs(int state);
    void cover(const QString &change);
    // The output LEDs under their discs, asking, and the grid's result rows as "?".
    void coverOutputs();
    void coverGrid();
    void check();
    void uncover();
    // The right column's explanation below the grid's notes, where the panel goes.
    QRect panelPlace();

    windowing::Dialog *window_;
    levels::SignalView *signalView_;
    const display::TLeds &leds_;
    const common::TStatus &ledStatus_;
    const common::TStatus &switchStatus_;
    QList<qsizetype> switches_;
    std::function<void(qint32)> toggle_;
    widgets::StringGrid *grid_ = nullptr;
    int firstResultRow_ = 0;
    TaskDeck deck_;
    QAction *start_;
    QAction *next_;
    QAction *check_;
    ExercisePanel *panel_ = nullptr;
    QList<QWidget *> explanation_; // what the panel stands in for
    QList<OutputCover *> covers_;
    QList<qsizetype> outputs_; // the LED places the covers stand on
    bool active_ = false;
    bool checked_ = false;
    bool settingTask_ = false;
    int inputsBefore_ = 0; // as the exercise found them
    int tasks_ = 0;        // checked this showing
    int right_ = 0;
};

} // namespace exercise
