/*
 * Takes one measurement per process by driving the program's own windows, and prints each result
 * to standard output as a name followed by numbers. Most runs start the program, wait for the main
 * window's first paint and, where start-up work would disturb the result, for idleness too, before
 * they touch a circuit window. These runs finish through end with an exit status and do not
 * return. The click run instead creates the program, shows one window itself and returns its
 * status to main.
 */
#include "children.h"

#include "plainqt/measure.h"

#include "app/startup.h"
#include "circuits/adder4f.h"
#include "circuits/circuitwindows.h"
#include "levels/signalview.h"
#include "widgets/image.h"
#include "windowing/application.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace children {

using namespace measure;

namespace {

// A left click in the middle of a widget, as the widget receives it.
void click(QWidget *widget)
{
    const QPointF at = QRectF(widget->rect()).center();
    const QPointF global = widget->mapToGlobal(at);
    // The buttons argument is the state after the event: left is held once pressed, and nothing is
    // held at the release.
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(widget, &release);
}

// The window's action a key sequence is the shortcut of, if any.
QAction *actionOf(QWidget *window, const QKeySequence &keys)
{
    for (QAction *action : window->findChildren<QAction *>()) {
        // Looks at all of an action's shortcuts, so a secondary binding matches too; the first
        // action found wins.
        if (action->shortcuts().contains(keys)) {
            return action;
        }
    }
    return nullptr;
}

// What a key does in a window: the action it is the shortcut of.
void trigger(QWidget *window, Qt::Key key)
{
    if (QAction *action = actionOf(window, QKeySequence(key))) {
        action->trigger();
    }
}

// A ripple clock that never ticks by itself.
struct StillClock : levels::Ripple::Clock {
    void start(std::chrono::milliseconds) override {}
    void stop() override {}
};

} // namespace

// Prints the clock's own reading, not a difference as open does, so it has meaning only against a
// start taken on the same clock.
int startup()
{
    windowing::Application application;
    startup::startProgram(application);
    untilFirstPaint(application.mainForm());
    std::printf("firstpaint %lld\n", nowNs());
    end(0);
}

int idle()
{
    windowing::Application application;
    startup::startProgram(application);
    untilFirstPaint(application.mainForm());
    // Waits in a statement of its own, so that nowNs in the next one is read after the wait;
    // argument evaluation order would not guarantee that.
    const long long longest = untilIdle();
    std::printf("idle %lld\nlongest %lld\n", nowNs(), longest);
    end(0);
}

namespace {

// Start-up until idle, then circuit window I's entry and the main window's button that opens
// it; the process ends, failed, where there is no such window.
std::pair<circuits::CircuitWindowEntry, QPushButton *>
untilIdleWith(windowing::Application &application, int index)
{
    startup::startProgram(application);
    untilFirstPaint(application.mainForm());
    untilIdle();
    const auto windows = circuits::circuitWindows();
    // With three windows, 0 to 2 pass, while 3 or -1 ends the process with status 1.
    if (index < 0 || size_t(index) >= windows.size()) {
        end(1);
    }
    const circuits::CircuitWindowEntry &circuit = windows[size_t(index)];
    auto *button = application.mainForm()->findChild<QPushButton *>(circuit.button);
    if (button == nullptr || circuit.window() == nullptr) {
        end(1);
    }
    // The pair holds the entry by value, so callers do not depend on the local list.
    return {circuit, button};
}

} // namespace

int open(int index, int times)
{
    windowing::Application application;
    const auto [circuit, button] = untilIdleWith(application, index);
    for (int i = 0; i < times; ++i) {
        QWidget *dialog = circuit.window();
        const long long start = nowNs();
        // Set up before the click, so that it is already watching when the dialog paints. Closing
        // the dialog there lets the next round open it afresh.
        const FirstPaint opened(dialog, [dialog, start] {
            std::printf("opened %lld\n", nowNs() - start);
            dialog->close();
        });
        button->click();
    }
    end(0);
}

int zoom(int index, bool untilFinal)
{
    windowing::Application application;
    const auto [circuit, button] = untilIdleWith(application, index);
    QWidget *dialog = circuit.window();
    // The whole zoom runs from this callback, at the dialog's first paint, since its size and
    // enabled actions are wanted as shown.
    const FirstPaint opened(dialog, [dialog, untilFinal] {
        // A step in where the screen has room for it, else out.
        QAction *step = actionOf(dialog, QKeySequence(QKeySequence::ZoomIn));
        if (step == nullptr || !step->isEnabled()) {
            step = actionOf(dialog, QKeySequence(QKeySequence::ZoomOut));
        }
        if (step == nullptr || !step->isEnabled()) {
            end(1);
        }
        std::printf("from %d %d\n", dialog->width(), dialog->height());
        framesAfter(
            dialog,
            [dialog, step] {
                step->trigger();
                std::printf("to %d %d\n", dialog->width(), dialog->height());
            },
            untilFinal);
    });
    button->click();
    // If the click comes back with the process still running, the run counts as failed.
    end(1);
}

int rss()
{
    windowing::Application application;
    startup::startProgram(application);
    untilFirstPaint(application.mainForm());
    untilIdle();
    for (const circuits::CircuitWindowEntry &circuit : circuits::circuitWindows()) {
        // Windows are hidden, not destroyed, so what they hold still counts when the peak is read
        // after the last one.
        untilFirstPaint(circuit.window());
        circuit.window()->hide();
    }
    std::printf("rss %ld\n", peakKilobytes());
    end(0);
}

int clicks(int count, const QString &view)
{
    windowing::Application application;
    startup::createProgram(application);
    QWidget *window = adder4f::fAdder4f;
    window->show();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    auto *levels = window->findChild<levels::SignalView *>();
    // Any non-empty view sends L; "ripple" sends R after it.
    if (!view.isEmpty()) {
        trigger(window, Qt::Key_L);
    }
    if (view == u"ripple") {
        trigger(window, Qt::Key_R);
        // Replaced before the first click, so that no clock tick during processEvents takes a step
        // the count below misses.
        levels->ripple()->setClock(std::make_unique<StillClock>());
    }
    QCoreApplication::processEvents();
    std::array<widgets::Image *, 4> images{};
    for (int i = 0; i < 4; ++i) {
        images[size_t(i)] =
            window->findChild<widgets::Image *>(QStringLiteral("imSwitchA%1").arg(i));
    }
    int steps = 0;
    for (int i = 0; i < count; ++i) {
        // Cycles through the four switches: six clicks go to 0, 1, 2, 3, 0, 1.
        click(images[size_t(i % 4)]);
        QCoreApplication::processEvents();
        // One step of the carry at a time, each painted before the next.
        while (levels->rippling()) {
            levels->ripple()->step();
            QCoreApplication::processEvents();
            ++steps;
        }
    }
    std::printf("clicks %d\nsteps %d\n", count, steps);
    return 0;
}

} // namespace children
