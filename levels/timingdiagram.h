#pragma once

#include "schematic/trace.h"
#include "widgets/cells.h"

#include <QList>
#include <QWidget>

class QPainter;

namespace windowing {
class Dialog;
}

namespace levels {

class DiagramDock;

// The last changes of a circuit's inputs as timing diagrams, the newest on top: a row per
// signal with its level over the gate delays, each change's settling marked, and, while the
// board shows the levels, the gate delay it shows, which a click on the newest change moves.
// Docked in the circuit window, right of the board or below it, so that it can neither hide
// behind the board nor cover it, and the keys stay the circuit's: the window grows by it and
// takes the factor at which both fit, windowed or full screen.
class TimingDiagram : public QWidget, public widgets::Cells {
    Q_OBJECT
public:
    // The changes it keeps where the screen has room for them beside the board at its size;
    // else fewer, down to one.
    static constexpr int kept = 4;

    // signalCount: the rows of each change, for the room the diagram takes once full.
    TimingDiagram(windowing::Dialog *window, int signalCount);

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
    // Docked right of the board or below it, whichever keeps more changes with the board at
    // its size, or at the larger factor; taken out, the window is the board alone again.
    void dock();
    void undock();
    // How many changes it shows, docked as it is.
    int keptHere() const;
    // Showing that many changes in that many columns, each as wide as the longest change
    // needs or the room kept for one; and the width of the room kept for one.
    QSize fullDesignSize(int changes, int columns) const;
    int keptBlockWidth() const;
    // Shown in its window at the design's place, with the changes it has room for.
    void placeIn(const QRect &design);
    // On a handout's page: the changes it keeps, as large as fit in the room.
    void paintPage(QPainter &painter, const QRectF &room);
    // Around the diagram and its blocks, in design pixels.
    static constexpr int margin = 12;

    // As a screen reader reads it: a row per signal of each change, a column per gate delay.
    int columnCount() const override;
    int rowCount() const override;
    QString shownCell(int column, int row) const override;
    QRect cellRect(int column, int row) const override;

signals:
    // A click on the newest change, at a gate delay.
    void delayClicked(int delay);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The gate delays drawn: the longest change's and one after it.
    int delaysDrawn() const;
    QSize designSize() const;
    // A change's block: its title, its signals and the gap after it.
    static int blockWidth(int delays);
    int blockHeight() const;
    int blockLeft(int change) const;
    int blockTop(int change) const;
    QRect designLevelRect(int change, int signal, int delay) const;
    // The change and signal of a table row.
    std::pair<int, int> signalAt(int row) const;
    // Where the number of a gate delay goes under a column of changes, in design pixels.
    QRect axisLabel(int column, int delay) const;
    // Where the axis's name goes, left of its first tick.
    QRect axisName(int column) const;
    QString settledText(int change) const;
    // The oldest changes beyond the ones it shows go.
    void keepShown();
    void changed();
    // The columns of changes: the dock's, or a page's while it is drawn.
    int columns() const;
    // Every change in design pixels, the gate delay shown marked, or none (-1).
    void drawChanges(QPainter &painter, int shown) const;

    DiagramDock *dock_;
    QList<schematic::Trace> traces_; // the newest first
    int shown_ = -1;
    int signalCount_;
    int pageColumns_ = 0;
};

} // namespace levels
