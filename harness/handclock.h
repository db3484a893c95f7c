#pragma once

#include "levels/ripple.h"

#include <QList>

#include <chrono>

namespace levels {
class SignalView;
}

namespace harness {

// Turns a window's ripple clock by hand until the end of the scope: each tick() one gate
// delay.
class HandClock {
public:
    explicit HandClock(levels::SignalView *view);
    ~HandClock();
    HandClock(const HandClock &) = delete;
    HandClock &operator=(const HandClock &) = delete;

    void tick() { hand_->ticked(); }
    // Ticks until the ripple settles, 50 at most; how many it took.
    int settle();
    // The paces the ripple asked of it.
    const QList<std::chrono::milliseconds> &starts() const { return hand_->starts; }
    // Whether it is ticking, as the ripple last asked.
    bool ticking() const { return hand_->ticking; }

private:
    struct Hand : levels::Ripple::Clock {
        void start(std::chrono::milliseconds interval) override
        {
            starts.append(interval);
            ticking = true;
        }
        void stop() override { ticking = false; }
        QList<std::chrono::milliseconds> starts;
        bool ticking = false;
    };
    levels::Ripple *ripple_;
    Hand *hand_;
};

} // namespace harness
