#pragma once

#include <QList>
#include <QRandomGenerator>

#include <optional>

namespace exercise {

// The tasks the program sets, as changes of one switch: in each round every input state is a
// task once, reached by another switch than in the rounds before, so that a few rounds cover
// every single-switch change, the longest ripples among them. No task ends at the state the
// one before it ended at, not even across rounds.
class TaskDeck {
public:
    struct Task {
        int state;   // the switches after the change, bit i for switch i
        int flipped; // the switch that changes
    };

    TaskDeck(int switches, quint32 seed);

    Task next();
    int states() const { return 1 << switches_; }

private:
    void deal();

    int switches_;
    QRandomGenerator random_;
    int round_ = 0;
    QList<QList<int>> flips_; // per state, its switches in the order the rounds take them
    QList<Task> dealt_;
    std::optional<Task> last_;
};

} // namespace exercise
