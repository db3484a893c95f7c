/*
 * Times a window's frames by watching the application's events. FirstPaint and FrameWatch are
 * event filters on the application object; at a paint event in their window they queue a zero
 * timer, so the callback runs once the paint has returned to the event loop. untilFirstPaint() and
 * framesAfter() keep that loop turning meanwhile. framesAfter() prints its results and leaves
 * through end(), which closes the process, so it does not return.
 */
#include "plainqt/measure.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFile>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace measure {

namespace {

// Calls a function after every frame of a window: once the paint pass it began in has
// returned to the event loop.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget *window, std::function<void()> done)
        : window_(window), done_(std::move(done))
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(object);
        // Child widgets painted in the same pass get paint events of their own; pending_ folds
        // these into one frame.
        if (event->type() == QEvent::Paint && !pending_ && widget != nullptr &&
            widget->window() == window_) {
            pending_ = true;
            QTimer::singleShot(0, this, [this] {
                pending_ = false;
                done_();
            });
        }
        return false;
    }

private:
    QWidget *window_;
    std::function<void()> done_;
    bool pending_ = false;
};

} // namespace

long long nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

FirstPaint::FirstPaint(QWidget *window, std::function<void()> then)
    : window_(window), then_(std::move(then))
{
    qApp->installEventFilter(this);
}

bool FirstPaint::eventFilter(QObject *object, QEvent *event)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (event->type() == QEvent::Paint && then_ && widget != nullptr &&
        widget->window() == window_) {
        // Emptying then_ as it is handed over makes later paints pass unnoticed, so it runs once.
        QTimer::singleShot(0, std::exchange(then_, nullptr));
    }
    return false;
}

void untilFirstPaint(QWidget *window)
{
    bool painted = false;
    const FirstPaint watch(window, [&painted] { painted = true; });
    window->show();
    while (!painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

void framesAfter(QWidget *window, const std::function<void()> &change, bool untilFinal)
{
    // Long beside any step of a relayout or of Qt's update timer.
    constexpr int quietMs = 300;
    long long first = 0;
    long long last = 0;
    long long start = 0;
    QTimer quiet;
    quiet.setSingleShot(true);
    const FrameWatch frames(window, [&] {
        last = nowNs();
        if (first == 0) {
            first = last;
            if (!untilFinal) {
                std::printf("firstchange %lld\n", first - start);
                end(0);
            }
        }
        // Each frame starts the wait anew, so the final frame is the one followed by 300 ms
        // without another.
        quiet.start(quietMs);
    });
    start = nowNs();
    change();
    // Started here too, so that a change causing no frame still ends the loop, with first at 0 and
    // exit code 1.
    quiet.start(quietMs);
    while (quiet.isActive()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    untilIdle();
    std::printf("firstchange %lld\nfinalframe %lld\n", first - start, last - start);
    end(first != 0 ? 0 : 1);
}

long long untilIdle()
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    long long longest = 0;
    for (bool busy = true; busy;) {
        const long long start = nowNs();
        // Returns false once a pass has handled nothing, which ends the loop.
        busy = dispatcher->processEvents(QEventLoop::AllEvents);
        longest = std::max(longest, nowNs() - start);
    }
    return longest;
}

long peakKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:")) {
            // From "VmHWM:   5120 kB" the six-character label and the spaces are cut, and the
            // first word gives 5120.
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

void end(int code)
{
    // _Exit() skips destructors and need not flush streams, so results still buffered for a pipe
    // could be lost without this.
    std::fflush(stdout);
    std::_Exit(code);
}

} // namespace measure
