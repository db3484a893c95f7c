#pragma once

#include <QList>
#include <QObject>
#include <QTimer>

#include <functional>

namespace windowing {

// Work done a step at a time while the program waits for its user: one step per pass of the
// event loop, on a zero timer, which the event loop serves only once no input or other event
// is waiting. A click that comes meanwhile waits for the step under way at most.
class IdleSteps : public QObject {
public:
    explicit IdleSteps(QObject *parent = nullptr);

    void add(std::function<void()> step);
    bool isEmpty() const { return steps_.isEmpty(); }

private:
    void runOne();

    QTimer timer_;
    QList<std::function<void()>> steps_;
};

} // namespace windowing
