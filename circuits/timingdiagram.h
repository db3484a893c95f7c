#pragma once

#include "schematic/trace.h"
#include "widgets/cells.h"

#include <QList>
#include <QWidget>

namespace widgets {
class Dialog;
}

namespace circuits {

// The last changes of a circuit's inputs as timing diagrams, the newest on top: a row per
// signal with its level over the gate delays, each change's settling marked, and, while the
// board shows the levels, the gate delay it shows, which a click on the newest change moves.
// A modeless dialog of the circuit window's own, transient for it, which the modal circuit
// window does not block; it goes with that window, and with its size. Not a tool window: Qt
// lets a tool window's parent take its keys as well, and Ctrl+C would be the circuit's too.
class TimingDiagram : public QWidget, public widgets::Cells {
    Q_OBJECT
public:
    // The changes it keeps, where the screen shows them at a readable size; else fewer.
    static constexpr int kept = 4;
    static constexpr double readableFactor = 0.6;

    // signalCount: the rows of each change, for the room the diagram takes once full.
    TimingDiagram(widgets::Dialog *window, int signalCount);

    // The newest change; beyond the changes kept, the oldest goes.
    void add(schematic::Trace trace);
    // The newest change goes: it was undone before any gate followed it.
    void dropNewest();
    void clear();
    const QList<schematic::Trace> &traces() const { return traces_; }
    // The gate delay of the newest change that the board shows, or -1 for none.
    void setShown(int delay);
    int shown() const { return shown_; }
    // Where a change (0 the newest) draws a signal's level at a gate delay, in its pixels.
    QRect levelRect(int change, int signal, int delay) const;
    // Beside the circuit window, leaving it the keyboard; where there is no room beside it,
    // clear of the switches, and then of the results, as far as it can be (on the screen).
    void showBeside(const QList<QRect> &switches, const QRect &results);

    // As a screen reader reads it: a row per signal of each change, a column per gate delay.
    int columnCount() const override;
    int rowCount() const override;
    QString shownCell(int column, int row) const override;
    QRect cellRect(int column, int row) const override;

signals:
    // A click on the newest change, at a gate delay.
    void delayClicked(int delay);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The gate delays drawn: the longest change's and one after it.
    int delaysDrawn() const;
    QSize designSize() const;
    // Showing that many changes, as wide as now.
    QSize fullDesignSize(int changes) const;
    // How many changes it keeps on its screen now: up to kept, at readableFactor at least.
    int keptHere() const;
    int blockTop(int change) const;
    QRect designLevelRect(int change, int signal, int delay) const;
    // The change and signal of a table row.
    std::pair<int, int> signalAt(int row) const;
    // Where the number of a gate delay goes, in design pixels.
    QRect axisLabel(int delay) const;
    QString settledText(int change) const;
    QScreen *shownOn() const;
    // The circuit window's factor, or less where the design would not fit the screen.
    double factorFor(QSize design) const;
    void relayout();
    void changed();

    widgets::Dialog *window_;
    QList<schematic::Trace> traces_; // the newest first
    int shown_ = -1;
    int signalCount_;
    bool followingScreen_ = false;
};

} // namespace circuits
