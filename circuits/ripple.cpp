/*
 * Drives a step-by-step simulation from a replaceable clock, each tick calling step(), which runs
 * advance_ once until that returns false, with running_ kept outside the clock so that one swapped
 * in mid-run starts at once.
 */
#include "circuits/ripple.h"

#include <QTimer>

namespace circuits {

namespace {

class TimerClock : public Ripple::Clock {
public:
    TimerClock()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { ticked(); });
    }
    void start(std::chrono::milliseconds interval) override { timer_.start(interval); }
    void stop() override { timer_.stop(); }

private:
    QTimer timer_;
};

} // namespace

Ripple::Ripple(std::function<bool()> advance, QObject *parent)
    : QObject(parent), advance_(std::move(advance))
{
    setClock(nullptr);
}

Ripple::~Ripple() = default;

void Ripple::setClock(std::unique_ptr<Clock> clock)
{
    if (clock_ != nullptr) {
        clock_->stop();
    }
    clock_ = clock != nullptr ? std::move(clock) : std::make_unique<TimerClock>();
    clock_->ticked = [this] { step(); };
    if (running_) {
        clock_->start(pace);
    }
}

void Ripple::start()
{
    delays_ = 0;
    running_ = true;
    clock_->start(pace);
}

void Ripple::stop()
{
    running_ = false;
    clock_->stop();
}

void Ripple::step()
{
    // A tick arriving after stop() must not advance the simulation.
    if (!running_) {
        return;
    }
    if (advance_()) {
        ++delays_;
    } else {
        // Stopped before settled() goes out, so a slot that calls start() again is not cancelled.
        stop();
        emit settled();
    }
    emit stepped();
}

} // namespace circuits
