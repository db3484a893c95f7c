#pragma once

#include <QObject>
#include <QString>

#include <array>
#include <chrono>
#include <functional>
#include <memory>

namespace levels {

// Which gate delay of a change the board shows: from the change (0) on, one each tick of a
// clock, until the one where the circuit settled; paused, one by one by hand, back as well.
class Ripple : public QObject {
    Q_OBJECT
public:
    // How long each gate delay is shown, unless another of the paces is chosen.
    static constexpr std::chrono::milliseconds pace{150};
    static constexpr std::array<std::chrono::milliseconds, 3> paces{
        pace, std::chrono::milliseconds(500), std::chrono::milliseconds(1000)};

    // What waits between the steps: a timer at the pace, unless a test turns it by hand.
    class Clock {
    public:
        virtual ~Clock() = default;
        // Ticks every interval until stopped.
        virtual void start(std::chrono::milliseconds interval) = 0;
        virtual void stop() = 0;
        std::function<void()> ticked; // set by the ripple
    };

    explicit Ripple(QObject *parent);

    // "settled after 3 gate delays", as the board's caption and the timing diagram say it.
    static QString settledAfter(int delays);
    ~Ripple() override;

    // nullptr: the timer again.
    void setClock(std::unique_ptr<Clock> clock);
    std::chrono::milliseconds currentPace() const { return pace_; }
    void setPace(std::chrono::milliseconds pace);

    // A change that settles after length gate delays, shown from its gate delay 0.
    void start(int length);
    // The same, shown where it settled, with no signal.
    void load(int length);
    // Between a change and its settling, paused or not.
    bool running() const { return running_; }
    bool paused() const { return paused_; }
    void setPaused(bool paused);
    // The gate delay shown.
    int delays() const { return delays_; }
    int length() const { return length_; }
    // One gate delay on, as a tick of the clock takes it; past the last, settled.
    void step();
    // Shows the gate delay, paused there: the last one is the settled circuit.
    void seek(int delay);

signals:
    // The circuit has settled: what the levels show is the inputs' result.
    void settled();
    // Back from the settled circuit to an earlier gate delay.
    void unsettled();
    // After every change of the gate delay shown, and after settling.
    void stepped();

private:
    void finish();

    std::unique_ptr<Clock> clock_;
    std::chrono::milliseconds pace_ = pace;
    bool running_ = false;
    bool paused_ = false;
    int delays_ = 0;
    int length_ = 0;
};

} // namespace levels
