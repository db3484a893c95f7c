/*
 * Deals tasks round by round from one seeded generator, so the same switch count and seed give the
 * same sequence.
 */
#include "exercise/taskdeck.h"

#include <algorithm>
#include <numeric>

namespace exercise {

namespace {

template <typename T> void shuffle(QList<T> &list, QRandomGenerator &random)
{
    // bounded excludes its limit, so the partner is drawn from 0 to i and an element may stay in
    // place.
    for (qsizetype i = list.size() - 1; i > 0; --i) {
        std::swap(list[i], list[random.bounded(int(i) + 1)]);
    }
}

} // namespace

TaskDeck::TaskDeck(int switches, quint32 seed) : switches_(switches), random_(seed)
{
    for (int state = 0; state < states(); ++state) {
        QList<int> flips(switches_);
        std::iota(flips.begin(), flips.end(), 0);
        shuffle(flips, random_);
        flips_.append(flips);
    }
}

void TaskDeck::deal()
{
    // With 4 switches, 4 rounds of 16 states give all 64 changes, then the orders in flips_
    // repeat. switches_ must be at least 1.
    for (int state = 0; state < states(); ++state) {
        dealt_.append({state, flips_[state][round_ % switches_]});
    }
    shuffle(dealt_, random_);
    // A round that would begin at the state the last one ended at begins with another.
    if (last_ && dealt_.size() > 1 && dealt_.last().state == last_->state) {
        // next() takes from the end, so this puts the repeated state last in the round.
        std::swap(dealt_.first(), dealt_.last());
    }
    ++round_;
}

TaskDeck::Task TaskDeck::next()
{
    if (dealt_.isEmpty()) {
        deal();
    }
    last_ = dealt_.takeLast();
    return *last_;
}

} // namespace exercise
