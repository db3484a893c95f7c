#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <memory>

namespace circuits {

// The carry rippling through a circuit one gate delay at a time: each tick of its clock takes
// one step of the simulation, until a step changes nothing.
class Ripple : public QObject {
    Q_OBJECT
public:
    // How long each gate delay is shown.
    static constexpr std::chrono::milliseconds pace{150};

    // What waits between the steps: a timer at the pace, unless a test turns it by hand.
    class Clock {
    public:
        virtual ~Clock() = default;
        // Ticks every interval until stopped.
        virtual void start(std::chrono::milliseconds interval) = 0;
        virtual void stop() = 0;
        std::function<void()> ticked; // set by the ripple
    };

    // advance: one gate delay of the simulation; false when nothing changed.
    Ripple(std::function<bool()> advance, QObject *parent);
    ~Ripple() override;

    // nullptr: the timer again.
    void setClock(std::unique_ptr<Clock> clock);
    // From gate delay 0, the simulation having taken the new inputs.
    void start();
    void stop();
    bool running() const { return running_; }
    int delays() const { return delays_; }
    // One gate delay, as a tick of the clock takes it.
    void step();

signals:
    // The circuit has settled: what the levels show is the inputs' result.
    void settled();
    // After every step, the settling one included.
    void stepped();

private:
    std::function<bool()> advance_;
    std::unique_ptr<Clock> clock_;
    bool running_ = false;
    int delays_ = 0;
};

} // namespace circuits
