/*
 * Swaps a clock that only moves on tick() into the view's ripple, which takes ownership of it,
 * leaving hand_ as a borrowed pointer.
 */
#include "harness/handclock.h"

#include "levels/signalview.h"

#include <memory>

namespace harness {

HandClock::HandClock(levels::SignalView *view) : ripple_(view->ripple())
{
    auto hand = std::make_unique<Hand>();
    hand_ = hand.get();
    ripple_->setClock(std::move(hand));
}

HandClock::~HandClock()
{
    ripple_->setClock(nullptr);
}

int HandClock::settle()
{
    int ticks = 0;
    for (; ripple_->running() && ticks < 50; ++ticks) {
        tick();
    }
    return ticks;
}

} // namespace harness
