#pragma once

#include <QList>
#include <QObject>

class QAction;
class QKeySequence;
class QWidget;

namespace levels {

class Ripple;

// The keys and menu entries of the signals over a circuit window: the levels (L), the carry's
// ripple (R), the timing diagram (D), and, in a submenu with the ripple's pace, pausing (P)
// and stepping (Left, Right, Home, End). All but the levels and the diagram need the levels
// shown; without them they stay in the menu, saying so.
class SignalActions : public QObject {
    Q_OBJECT
public:
    SignalActions(QWidget *window, Ripple *ripple);

    QAction *levels() const { return levels_; }
    QAction *ripple() const { return ripple_; }
    QAction *diagram() const { return diagram_; }
    QAction *pause() const { return pause_; }
    QAction *stepBack() const { return stepBack_; }
    QAction *stepForward() const { return stepForward_; }
    QAction *toChange() const { return toChange_; }
    QAction *toSettled() const { return toSettled_; }

    // The window's menu entries, in their order, the diagram apart.
    QList<QAction *> boardActions() const;
    // Pausing and stepping, which the diagram takes too.
    QList<QAction *> stepping() const;
    void enableWithLevels(bool shown);
    // Whether the key belongs to an action the levels would enable.
    bool needsLevels(const QKeySequence &key) const;

private:
    QAction *newSteps(QWidget *window, Ripple *ripple);

    QAction *levels_;
    QAction *ripple_;
    QAction *diagram_;
    QAction *pause_;
    QAction *stepBack_;
    QAction *stepForward_;
    QAction *toChange_;
    QAction *toSettled_;
    QAction *steps_;
};

} // namespace levels
