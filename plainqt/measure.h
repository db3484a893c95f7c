#pragma once

#include <QObject>

#include <functional>

class QWidget;

// What the floor's modes and the program's (vexilon-child) measure with, so that both stop
// their clocks at the same points.
namespace measure {

long long nowNs(); // the steady clock

// Calls a function once, just after the first paint of any widget of a window.
class FirstPaint : public QObject {
public:
    FirstPaint(QWidget *window, std::function<void()> then);

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    QWidget *window_;
    std::function<void()> then_;
};

// Makes a change to a shown window (a zoom step), then runs the event loop until no frame of
// it has come for a while and nothing is left to do, and prints "firstchange NS" and
// "finalframe NS": when its first frame after the change, and its last one, were done, from
// the change. Then ends the process; at the first frame, where that is all that is counted.
[[noreturn]] void framesAfter(QWidget *window, const std::function<void()> &change,
                              bool untilFinal = true);
// Shows a window and runs the event loop until just after its first paint; then returns to
// the caller at the top of the loop, not inside an event handler, where posted events would
// wait for the handler's return.
void untilFirstPaint(QWidget *window);
// Runs the event loop until it has nothing left to do; returns the longest pass, in
// nanoseconds: how long input that came meanwhile could have waited.
long long untilIdle();
// The process's peak resident memory, in kB.
long peakKilobytes();
// Ends the process on the spot, its output flushed, so that instruction counts end here too.
[[noreturn]] void end(int code);

} // namespace measure
