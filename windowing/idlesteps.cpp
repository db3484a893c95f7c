/*
 * Steps run oldest first: add() queues one and starts the timer, which runs until none is left.
 */
#include "windowing/idlesteps.h"

namespace windowing {

IdleSteps::IdleSteps(QObject *parent) : QObject(parent)
{
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, &IdleSteps::runOne);
}

void IdleSteps::add(std::function<void()> step)
{
    steps_.append(std::move(step));
    timer_.start();
}

void IdleSteps::runOne()
{
    if (steps_.isEmpty()) {
        timer_.stop();
        return;
    }
    // Taken first: a step may add steps.
    const std::function<void()> step = steps_.takeFirst();
    // Stopped before the step runs, so an add() within it starts the timer again.
    if (steps_.isEmpty()) {
        timer_.stop();
    }
    step();
}

} // namespace windowing
