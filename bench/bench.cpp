// Measures start-up, the work until idle, opening, clicks and memory of the program beside
// the floor (vexilon-floor: the same windows as a plain Qt program builds them); see
// scripts/bench. One line per figure, "name value unit", then ratios. The program's figures
// from processes of their own come from vexilon-child, whose modes vexilon-floor shares:
//   startup  prints the steady-clock time of the main window's first paint
//   idle     ... and of the event loop's first idle moment after it
//   open I N start until idle, then open window I (0..3) N times, each one's time to its
//            first paint printed; the process ends at the last one's first paint
//   rss      prints the peak RSS after showing every window
// and vexilon-floor empty is an empty window's start-up. The opening, click and relayout
// figures are taken in this process.
#include "harness/allocations.h"
#include "harness/harness.h"

#include "app/startup.h"
#include "levels/signalview.h"
#include "levels/timingdiagram.h"
#include "widgets/image.h"
#include "windowing/application.h"
#include "windowing/zoom.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSize>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int rounds = 20;
constexpr int clicksPerWindow = 10000;

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

struct Stats {
    double median = 0;
    double p99 = 0;
    double low = 0;
    double high = 0;
};

Stats stats(QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty()) {
        return {};
    }
    const auto at = [&](double q) { return values[qsizetype(q * double(values.size() - 1))]; };
    return {at(0.5), at(0.99), values.front(), values.back()};
}

void print(const QString &name, double value, const char *unit)
{
    std::printf("%s %.3f %s\n", qPrintable(name), value, unit);
}

void printStats(const QString &name, const Stats &s, const char *unit)
{
    print(name + QStringLiteral(".median"), s.median, unit);
    print(name + QStringLiteral(".spread"), s.high - s.low, unit);
}

// Counts paint events delivered to any widget, and tells when a window first paints.
class PaintWatch : public QObject {
public:
    int paints = 0;
    QWidget *window = nullptr;
    std::function<void()> firstPaint;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            auto *widget = qobject_cast<QWidget *>(object);
            if (firstPaint && widget != nullptr && widget->window() == window) {
                QTimer::singleShot(0, std::exchange(firstPaint, nullptr));
            }
        }
        return false;
    }
};

// Who a child process measures.
enum class Who { Program, Floor, Empty };

QString nameOf(Who who)
{
    switch (who) {
    case Who::Program:
        return QStringLiteral("program");
    case Who::Floor:
        return QStringLiteral("floor");
    case Who::Empty:
        break;
    }
    return QStringLiteral("empty");
}

// The order of a round's children, turned about every other round, so that each follows one
// of its own kind as often as one of the other's: what a child leaves behind on the X server
// as it ends (the memory of its windows) shows in the next one's first frames. Always after
// the floor, the program's zoom step at 2x read 1.2x the floor's; in turn, 0.95x.
QList<Who> inTurn(QList<Who> children, int round)
{
    if (round % 2 != 0) {
        std::reverse(children.begin(), children.end());
    }
    return children;
}

QString runChild(Who who, QStringList arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    // Settings of the bench's own, emptied before each child: a zoom step is kept as the next
    // start's size.
    static const QTemporaryDir settings;
    const QString folder = settings.filePath(QStringLiteral("settings"));
    QDir(folder).removeRecursively();
    QProcessEnvironment own = environment;
    own.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
    child.setProcessEnvironment(own);
    if (who == Who::Empty) {
        arguments = QStringList{QStringLiteral("empty")};
    }
    const QString program = QString::fromUtf8(who == Who::Program ? VEXILON_CHILD : VEXILON_FLOOR);
    child.start(program, arguments);
    // A figure from a child that failed would be a figure of nothing.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "vexilon-bench: \"%s %s\" failed\n", qPrintable(program),
                     qPrintable(arguments.join(u' ')));
        std::exit(1);
    }
    return QString::fromLatin1(child.readAllStandardOutput());
}

// Start-up to the first paint, and to the first idle moment after it, of the program, the
// floor and an empty window, their runs interleaved.
void startupFigures(const QString &label, const QProcessEnvironment &environment)
{
    for (const QString &mode : {QStringLiteral("startup"), QStringLiteral("idle")}) {
        QList<double> times[3];
        QList<double> longestPass;
        for (int round = 0; round < rounds; ++round) {
            for (const Who who : inTurn({Who::Program, Who::Floor, Who::Empty}, round)) {
                if (who == Who::Empty && mode != u"startup") {
                    continue;
                }
                const qint64 start = nowNs();
                const QString out = runChild(who, {mode}, environment);
                // The first line's time; the program's idle mode adds its longest pass.
                const qint64 at = out.section(u'\n', 0, 0).section(u' ', 1, 1).toLongLong();
                times[int(who)].append(double(at - start) / 1e6);
                if (const QString longest = out.section(u'\n', 1, 1); !longest.isEmpty()) {
                    longestPass.append(double(longest.section(u' ', 1, 1).toLongLong()) / 1e6);
                }
            }
        }
        for (const Who who : {Who::Program, Who::Floor, Who::Empty}) {
            if (!times[int(who)].isEmpty()) {
                printStats(QStringLiteral("%1.%2.%3").arg(mode, label, nameOf(who)),
                           stats(times[int(who)]), "ms");
            }
        }
        if (!longestPass.isEmpty()) {
            printStats(QStringLiteral("%1.%2.program.longestpass").arg(mode, label),
                       stats(longestPass), "ms");
        }
        print(QStringLiteral("ratio.%1.%2").arg(mode, label),
              stats(times[0]).median / stats(times[1]).median, "x");
    }
}

// A figure of the program's beside the floor's: each one's median and spread, and the ratio.
void printBeside(const QString &figure, const QString &key, const QList<double> &program,
                 const QList<double> &floor)
{
    printStats(QStringLiteral("%1.%2.program").arg(figure, key), stats(program), "ms");
    printStats(QStringLiteral("%1.%2.floor").arg(figure, key), stats(floor), "ms");
    print(QStringLiteral("ratio.%1.%2").arg(figure, key),
          stats(program).median / stats(floor).median, "x");
}

// The words after a line's first word, of the line that begins with that word.
QStringList valueOf(const QString &out, QLatin1StringView name)
{
    for (const QString &line : out.split(u'\n')) {
        if (line.startsWith(name + u' ')) {
            return line.mid(name.size() + 1).split(u' ');
        }
    }
    return {};
}

// First openings and re-openings of each circuit window beside the floor's dialog, each
// pair in a fresh process of its own, the program's and the floor's runs interleaved.
void openingFigures(const QString &label, const QProcessEnvironment &environment)
{
    for (int index = 0; index < int(harness::circuits.size()); ++index) {
        QList<double> times[2][2]; // [program, floor][first, again]
        for (int round = 0; round < rounds; ++round) {
            for (const Who who : inTurn({Who::Program, Who::Floor}, round)) {
                const QStringList lines =
                    runChild(who,
                             {QStringLiteral("open"), QString::number(index), QStringLiteral("2")},
                             environment)
                        .split(u'\n', Qt::SkipEmptyParts);
                for (qsizetype n = 0; n < lines.size() && n < 2; ++n) {
                    times[int(who)][n].append(lines[n].section(u' ', 1, 1).toDouble() / 1e6);
                }
            }
        }
        const QString name = harness::circuits[size_t(index)]->name.mid(2).toLower();
        for (const int n : {0, 1}) {
            const QString kind = n == 0 ? QStringLiteral("first") : QStringLiteral("again");
            printBeside(QStringLiteral("open"), QStringLiteral("%1.%2.%3").arg(label, name, kind),
                        times[0][n], times[1][n]);
        }
    }
}

// A zoom step in each circuit window just opened, to a size it has not been shown at in that
// process: the program's key, and the floor's dialog resized to the same sizes, each in a
// fresh process, interleaved. Its first frame after the step and its last.
void zoomFigures(const QString &label, const QProcessEnvironment &environment)
{
    for (int index = 0; index < int(harness::circuits.size()); ++index) {
        QList<double> times[2][2]; // [program, floor][first change, final frame]
        // The sizes of the step, from the program's first run, which comes first.
        QStringList from;
        QStringList to;
        for (int round = 0; round < rounds; ++round) {
            for (const Who who : inTurn({Who::Program, Who::Floor}, round)) {
                QStringList arguments{QStringLiteral("zoom"), QString::number(index)};
                if (who == Who::Floor) {
                    arguments += from + to;
                }
                const QString out = runChild(who, arguments, environment);
                if (who == Who::Program) {
                    from = valueOf(out, QLatin1StringView("from"));
                    to = valueOf(out, QLatin1StringView("to"));
                }
                times[int(who)][0].append(
                    valueOf(out, QLatin1StringView("firstchange")).value(0).toDouble() / 1e6);
                times[int(who)][1].append(
                    valueOf(out, QLatin1StringView("finalframe")).value(0).toDouble() / 1e6);
            }
        }
        const QString step = from.join(u'x') + QStringLiteral(" to ") + to.join(u'x');
        const QString name = harness::circuits[size_t(index)]->name.mid(2).toLower();
        std::printf("zoom.%s.%s.step %s\n", qPrintable(label), qPrintable(name), qPrintable(step));
        for (const int n : {0, 1}) {
            const QString kind = n == 0 ? QStringLiteral("firstchange") : QStringLiteral("final");
            printBeside(QStringLiteral("zoom"), QStringLiteral("%1.%2.%3").arg(label, name, kind),
                        times[0][n], times[1][n]);
        }
    }
}

// A display of our own for the real-X11 figures, when Xvfb is installed.
class VirtualDisplay {
public:
    explicit VirtualDisplay(QSize size)
    {
        for (int n = 90; n < 110 && display_.isEmpty(); ++n) {
            // A number in use, or left locked by a server that did not end cleanly.
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
                continue;
            }
            server_.start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                           QStringLiteral("0"),
                           QStringLiteral("%1x%2x24").arg(size.width()).arg(size.height()),
                           QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!server_.waitForStarted(3000)) {
                return;
            }
            for (int wait = 0; wait < 50; ++wait) {
                if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                    display_ = QStringLiteral(":%1").arg(n);
                    return;
                }
                QThread::msleep(100);
            }
            stop();
        }
    }
    ~VirtualDisplay() { stop(); }
    QString display() const { return display_; }

private:
    // Asked to end, so that the server takes its socket and lock file with it.
    void stop()
    {
        if (server_.state() == QProcess::NotRunning) {
            return;
        }
        server_.terminate();
        if (!server_.waitForFinished(3000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }

    QProcess server_;
    QString display_;
};

// One click on a switch, timed until its frame is painted, in microseconds.
double timedClick(widgets::Image *image, const PaintWatch &watch)
{
    const int paintsBefore = watch.paints;
    const qint64 start = nowNs();
    QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
    // The frame is painted in one go once its update request comes due.
    while (watch.paints == paintsBefore && nowNs() - start < 100'000'000) {
        QCoreApplication::processEvents();
    }
    return double(nowNs() - start) / 1e3;
}

// What clicking a circuit window's switches costs, in its plain look, with the levels shown
// and with the carry rippling.
struct ClickFigures {
    QList<double> plain; // µs, click to painted frame
    double paints = 0;
    double allocations = 0;
    long rssGrowth = 0; // kB over the plain clicks
    QList<double> withLevels;
    QList<double> rippleSteps;
    // With the timing diagram open: a click on the change that ripples longest, its trace
    // built, then the diagram painted; and a step of the carry.
    QList<double> longestBuilt;
    QList<double> longestPainted;
    int longestDelays = 0;
    QList<double> rippleStepsWithDiagram;
};

// A ripple clock that never ticks by itself.
struct StillClock : levels::Ripple::Clock {
    void start(std::chrono::milliseconds) override {}
    void stop() override {}
};

// Takes the ripple's clock, so that the carry moves only when rippleStep() says.
void holdTheRipple(QWidget *window)
{
    window->findChild<levels::SignalView *>()->ripple()->setClock(std::make_unique<StillClock>());
}

// One step of the carry a call, painted before it returns. False once the circuit has
// settled.
bool rippleStep(QWidget *window)
{
    auto *view = window->findChild<levels::SignalView *>();
    if (!view->rippling()) {
        return false;
    }
    view->ripple()->step();
    QCoreApplication::processEvents();
    return true;
}

ClickFigures clickFigures(QDialog *dialog, const harness::Circuit &circuit, PaintWatch &watch)
{
    ClickFigures figures;
    const QStringList names = circuit.switches();
    QList<widgets::Image *> images;
    for (const QString &name : names) {
        images.append(dialog->findChild<widgets::Image *>(name));
    }
    const auto image = [&](int click) { return images[click % images.size()]; };
    figures.plain.reserve(clicksPerWindow);
    const long rssBefore = harness::statusKilobytes("VmRSS:");
    for (int click = 0; click < clicksPerWindow; ++click) {
        const int paintsBefore = watch.paints;
        const std::size_t allocationsBefore = allocationCount();
        figures.plain.append(timedClick(image(click), watch));
        figures.allocations += double(allocationCount() - allocationsBefore);
        figures.paints += watch.paints - paintsBefore;
    }
    figures.rssGrowth = harness::statusKilobytes("VmRSS:") - rssBefore;
    QTest::keyClick(dialog, Qt::Key_L);
    for (int click = 0; click < clicksPerWindow / 5; ++click) {
        figures.withLevels.append(timedClick(image(click), watch));
    }
    QTest::keyClick(dialog, Qt::Key_R);
    holdTheRipple(dialog);
    for (int click = 0; click < 200; ++click) {
        QTest::mouseClick(image(click), Qt::LeftButton, {}, image(click)->rect().center());
        QCoreApplication::processEvents();
        for (qint64 stepStart = nowNs(); rippleStep(dialog); stepStart = nowNs()) {
            figures.rippleSteps.append(double(nowNs() - stepStart) / 1e3);
        }
    }
    // The ripple off, so that each click's change is drawn at once, settled.
    QTest::keyClick(dialog, Qt::Key_R);
    QTest::keyClick(dialog, Qt::Key_D);
    auto *diagram = dialog->findChild<levels::TimingDiagram *>();
    if (!QTest::qWaitForWindowExposed(diagram)) {
        std::fprintf(stderr, "vexilon-bench: the timing diagram did not show\n");
    }
    PaintWatch diagramPaints;
    diagram->installEventFilter(&diagramPaints);
    for (int click = 0; click < 200; ++click) {
        const qint64 start = nowNs();
        QTest::mouseClick(image(click), Qt::LeftButton, {}, image(click)->rect().center());
        const qint64 built = nowNs();
        const int paintsBefore = diagramPaints.paints;
        while (diagramPaints.paints == paintsBefore && nowNs() - built < 100'000'000) {
            QCoreApplication::processEvents();
        }
        const qint64 painted = nowNs();
        const int delays = diagram->traces().front().delays();
        if (delays > figures.longestDelays) {
            figures.longestDelays = delays;
            figures.longestBuilt.clear();
            figures.longestPainted.clear();
        }
        if (delays == figures.longestDelays) {
            figures.longestBuilt.append(double(built - start) / 1e3);
            figures.longestPainted.append(double(painted - built) / 1e3);
        }
    }
    QTest::keyClick(dialog, Qt::Key_R);
    for (int click = 0; click < 200; ++click) {
        QTest::mouseClick(image(click), Qt::LeftButton, {}, image(click)->rect().center());
        QCoreApplication::processEvents();
        for (qint64 stepStart = nowNs(); rippleStep(dialog); stepStart = nowNs()) {
            figures.rippleStepsWithDiagram.append(double(nowNs() - stepStart) / 1e3);
        }
    }
    QTest::keyClick(dialog, Qt::Key_D);
    QTest::keyClick(dialog, Qt::Key_L);
    return figures;
}

// A zoom step and back, laid out again and painted whole, in milliseconds.
QList<double> relayoutTimes(QDialog *dialog)
{
    QList<double> times;
    auto *zoom = dialog->findChild<windowing::Zoom *>();
    for (int step = 0; step < 20; ++step) {
        const qint64 start = nowNs();
        zoom->setFactor(step % 2 == 0 ? 0.67 : 0.8);
        dialog->repaint();
        times.append(double(nowNs() - start) / 1e6);
    }
    return times;
}

// Each circuit window opened from its button, rounds times, and clicked in the last round.
void windowFigures()
{
    windowing::Application application;
    startup::createProgram(application);
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    QWidget *main = application.mainForm();
    main->show();
    QTest::qWait(50);
    for (const harness::Circuit *circuit : harness::circuits) {
        QList<double> opening;
        ClickFigures clicks;
        QList<double> relayouts;
        auto *dialog = qobject_cast<QDialog *>(circuit->window());
        auto *button = main->findChild<QPushButton *>(circuit->button);
        for (int round = 0; round < rounds; ++round) {
            const qint64 start = nowNs();
            watch.window = dialog;
            watch.firstPaint = [&, last = round == rounds - 1] {
                opening.append(double(nowNs() - start) / 1e6);
                if (last) {
                    clicks = clickFigures(dialog, *circuit, watch);
                    relayouts = relayoutTimes(dialog);
                }
                dialog->close();
            };
            QTest::mouseClick(button, Qt::LeftButton);
        }
        const QString name = circuit->name.mid(2).toLower();
        printStats(QStringLiteral("open.%1").arg(name), stats(opening), "ms");
        printStats(QStringLiteral("relayout.%1").arg(name), stats(relayouts), "ms");
        const Stats c = stats(clicks.plain);
        print(QStringLiteral("click.%1.median").arg(name), c.median, "us");
        print(QStringLiteral("click.%1.p99").arg(name), c.p99, "us");
        print(QStringLiteral("click.%1.paints").arg(name), clicks.paints / clicksPerWindow,
              "events");
        print(QStringLiteral("click.%1.allocations").arg(name),
              clicks.allocations / clicksPerWindow, "allocations");
        print(QStringLiteral("click.%1.rss_growth").arg(name), double(clicks.rssGrowth), "kB");
        const double levels = stats(clicks.withLevels).median;
        print(QStringLiteral("click.%1.levels.median").arg(name), levels, "us");
        print(QStringLiteral("ratio.click.%1.levels").arg(name), levels / c.median, "x");
        print(QStringLiteral("ripple_step.%1.median").arg(name), stats(clicks.rippleSteps).median,
              "us");
        print(QStringLiteral("diagram.%1.longest.delays").arg(name), clicks.longestDelays,
              "gate delays");
        const Stats built = stats(clicks.longestBuilt);
        const Stats painted = stats(clicks.longestPainted);
        print(QStringLiteral("diagram.%1.longest.click.median").arg(name), built.median, "us");
        print(QStringLiteral("diagram.%1.longest.paint.median").arg(name), painted.median, "us");
        print(QStringLiteral("diagram.%1.longest.total.max").arg(name), built.high + painted.high,
              "us");
        print(QStringLiteral("ripple_step.%1.diagram.median").arg(name),
              stats(clicks.rippleStepsWithDiagram).median, "us");
    }
}

// Peak memory of the program and of the floor, each in a process of its own.
void memoryFigures(const QProcessEnvironment &environment)
{
    const auto rss = [&](Who who) {
        return runChild(who, {QStringLiteral("rss")}, environment)
            .section(u' ', 1, 1)
            .trimmed()
            .toLong();
    };
    const long program = rss(Who::Program);
    const long floor = rss(Who::Floor);
    print(QStringLiteral("rss.program"), double(program), "kB");
    print(QStringLiteral("rss.floor"), double(floor), "kB");
    print(QStringLiteral("rss.over_floor"), double(program - floor), "kB");
}

// An offscreen screen of that many pixels, written where the children find it. The children
// repaint on Qt's update timer as shipped.
QProcessEnvironment offscreen(const QTemporaryDir &directory, QSize size)
{
    const QString path = directory.filePath(
        QStringLiteral("screen-%1x%2.json").arg(size.width()).arg(size.height()));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(QStringLiteral(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": %1,
                                  "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96}]})")
                       .arg(size.width())
                       .arg(size.height())
                       .toUtf8());
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                       QStringLiteral("offscreen:configfile=") + path);
    environment.remove(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"));
    return environment;
}

int driver(const QTemporaryDir &screens)
{
    // A projector, an ordinary desktop and a 4K one, offscreen.
    const struct {
        const char *label;
        QSize size;
    } sizes[] = {
        {"1024x768", {1024, 768}}, {"1920x1080", {1920, 1080}}, {"3840x2160", {3840, 2160}}};
    for (const auto &screen : sizes) {
        const QProcessEnvironment environment = offscreen(screens, screen.size);
        startupFigures(QLatin1String(screen.label), environment);
        openingFigures(QLatin1String(screen.label), environment);
        zoomFigures(QLatin1String(screen.label), environment);
    }
    // On X11 (Xvfb): start-up on an ordinary screen; and the ordinary desktop at a real
    // device pixel ratio of 2, a 3840 x 2160 screen that Qt scales by 2, where every
    // window paints into a backing store of twice its size.
    const struct {
        const char *label;
        QSize size;
        const char *scale;
    } displays[] = {{"x11", {1920, 1080}, nullptr}, {"2x", {3840, 2160}, "2"}};
    for (const auto &screen : displays) {
        const VirtualDisplay x11(screen.size);
        if (x11.display().isEmpty()) {
            std::printf("%s skipped (no Xvfb display could be started)\n", screen.label);
            continue;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), x11.display());
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        environment.remove(QStringLiteral("QT_QPA_UPDATE_IDLE_TIME"));
        if (screen.scale != nullptr) {
            environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QLatin1String(screen.scale));
        }
        startupFigures(QLatin1String(screen.label), environment);
        if (screen.scale != nullptr) {
            openingFigures(QLatin1String(screen.label), environment);
            zoomFigures(QLatin1String(screen.label), environment);
        }
    }
    windowFigures();
    memoryFigures(offscreen(screens, {1920, 1080}));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // Repaint as soon as asked, not on the platform's 5 ms update timer, so that a click's
    // time ends with its frame.
    qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    const QTemporaryDir screens;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // The in-process figures on an offscreen desktop of ordinary size.
        qputenv("QT_QPA_PLATFORM", offscreen(screens, {1920, 1080})
                                       .value(QStringLiteral("QT_QPA_PLATFORM"))
                                       .toLocal8Bit());
    }
    QApplication platform(argc, argv);
    return driver(screens);
}
