/*
 * Counts through the gate delays of one change and signals each move; what a delay looks like is
 * the listener's concern. A change is started or loaded with its length, then clock ticks or seeks
 * move the count until it finishes. The clock runs only while the ripple is running and not
 * paused, and each method keeps to that.
 */
#include "levels/ripple.h"

#include <QTimer>

#include <algorithm>

namespace levels {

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

Ripple::Ripple(QObject *parent) : QObject(parent)
{
    setClock(nullptr);
}

Ripple::~Ripple() = default;

QString Ripple::settledAfter(int delays)
{
    // English's singular comes from its plural forms, in vexilon_en.ts.
    return tr("settled after %n gate delays", nullptr, delays);
}

void Ripple::setClock(std::unique_ptr<Clock> clock)
{
    if (clock_ != nullptr) {
        clock_->stop();
    }
    // The new clock takes over in mid-ripple: the count stands, and only the current wait begins
    // anew.
    clock_ = clock != nullptr ? std::move(clock) : std::make_unique<TimerClock>();
    clock_->ticked = [this] { step(); };
    if (running_ && !paused_) {
        clock_->start(pace_);
    }
}

void Ripple::setPace(std::chrono::milliseconds pace)
{
    pace_ = pace;
    if (running_ && !paused_) {
        clock_->start(pace_);
    }
}

void Ripple::start(int length)
{
    delays_ = 0;
    length_ = length;
    running_ = true;
    paused_ = false;
    clock_->start(pace_);
}

void Ripple::load(int length)
{
    clock_->stop();
    delays_ = length_ = length;
    running_ = paused_ = false;
}

void Ripple::setPaused(bool paused)
{
    if (!running_ || paused == paused_) {
        return;
    }
    paused_ = paused;
    if (paused) {
        clock_->stop();
    } else {
        clock_->start(pace_);
    }
}

void Ripple::step()
{
    if (!running_ || paused_) {
        return;
    }
    // With a length of 3, ticks one to three show delays 1 to 3 and the fourth settles.
    if (delays_ < length_) {
        ++delays_;
        emit stepped();
    } else {
        // One more tick shows that nothing changed.
        finish();
    }
}

void Ripple::seek(int delay)
{
    delay = std::clamp(delay, 0, length_);
    // The last delay is the settled state, so it can't be paused at. Seeking there when already
    // settled emits nothing.
    if (delay == length_) {
        delays_ = delay;
        if (running_) {
            finish();
        }
        return;
    }
    // Read before running_ is set, as only a settled circuit becomes unsettled.
    const bool wasSettled = !running_;
    clock_->stop();
    running_ = paused_ = true;
    delays_ = delay;
    if (wasSettled) {
        emit unsettled();
    }
    emit stepped();
}

void Ripple::finish()
{
    // The state changes before the signals, so that their receivers already find the ripple at
    // rest.
    clock_->stop();
    running_ = paused_ = false;
    emit settled();
    emit stepped();
}

} // namespace levels
