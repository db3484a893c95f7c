// Measures start-up, window creation, opening, clicks and memory of the program beside a
// bare-Qt floor; see scripts/bench. One line per figure, "name value unit", then ratios.
//   vexilon-bench                          all figures (runs the modes below as children)
//   vexilon-bench census FILE              writes what each window shows, for the floor
//   vexilon-bench startup program|floor C  prints the steady-clock time of the first paint
//   vexilon-bench rss program|floor C      prints the peak RSS after showing every window
//   vexilon-bench open program|floor I N C start, then open window I (0..3) N times, each
//                                          one's time to its first paint printed; the
//                                          process ends at the last one's first paint
//   (C: the census file the floor is built from, taken on the same screen)
//   vexilon-bench clicks N [levels|ripple] N clicks in the incrementer window (callgrind),
//                                          with signal levels shown, or with the carry
//                                          rippling, every step painted; prints the steps
#include "census.h"
#include "floor.h"
#include "support/allocations.h"

#include "support/harness.h"

#include "app/startup.h"
#include "circuits/signalview.h"
#include "widgets/application.h"
#include "widgets/image.h"
#include "widgets/zoom.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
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

// The floor's windows, or none when its census cannot be read: a figure against no floor
// must not pass for one.
std::unique_ptr<Floor> floorOf(const QString &censusPath)
{
    std::optional<Census> census = Census::load(censusPath);
    if (!census || census->windowCount() != qsizetype(harness::circuits.size()) + 1) {
        std::fprintf(stderr, "vexilon-bench: no census in \"%s\"\n", qPrintable(censusPath));
        return nullptr;
    }
    return std::make_unique<Floor>(*std::move(census));
}

int takeCensus(const QString &path)
{
    widgets::Application application;
    startup::createProgram(application);
    QList<QWidget *> windows{application.mainForm()};
    for (const harness::Circuit *circuit : harness::circuits) {
        windows.append(circuit->window());
    }
    return Census::take(windows).save(path) ? 0 : 1;
}

// Child: start-up to the main window's first paint.
int startupChild(bool program, const QString &census)
{
    PaintWatch watch;
    // Ended on the spot, so that instruction counts stop at the first paint too.
    watch.firstPaint = [] {
        std::printf("firstpaint %lld\n", static_cast<long long>(nowNs()));
        std::fflush(stdout);
        std::_Exit(0);
    };
    if (program) {
        widgets::Application application;
        startup::startProgram(application);
        // Installed after the program's own filters, so that it runs first: its timer, due
        // after the first paint, comes before whatever start-up leaves for after it.
        qApp->installEventFilter(&watch);
        watch.window = application.mainForm();
        return application.run();
    }
    const std::unique_ptr<Floor> floor = floorOf(census);
    if (!floor) {
        return 2;
    }
    qApp->installEventFilter(&watch);
    watch.window = floor->mainWindow();
    floor->mainWindow()->show();
    return QApplication::exec();
}

// Child: start-up, then circuit window I opened N times, each closed at its first paint; the
// process ends there, so that callgrind's counts of N = 0, 1 and 2 give start-up, the first
// opening and a re-opening. Whatever start-up leaves for after the first paint runs first.
int openChild(bool program, const QString &census, int index, int times)
{
    std::unique_ptr<widgets::Application> application;
    std::unique_ptr<Floor> floor;
    QWidget *main = nullptr;
    QWidget *dialog = nullptr;
    if (program) {
        application = std::make_unique<widgets::Application>();
        startup::startProgram(*application);
        main = application->mainForm();
    } else {
        floor = floorOf(census);
        if (!floor) {
            return 2;
        }
        main = floor->mainWindow();
    }
    main->show();
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    bool painted = false;
    watch.window = main;
    watch.firstPaint = [&] { painted = true; };
    while (!painted) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
    if (program) {
        widgets::Application::finishCreation();
    } else {
        floor->createDialogs();
    }
    // What start-up leaves for the idle time after it, one step a pass.
    for (int pass = 0; pass < 10; ++pass) {
        QCoreApplication::processEvents();
    }
    for (int i = 0; i < times; ++i) {
        auto *d = qobject_cast<QDialog *>(program ? harness::circuits[size_t(index)]->window()
                                                  : floor->dialog(index));
        dialog = d;
        watch.window = dialog;
        const qint64 start = nowNs();
        watch.firstPaint = [d, start] {
            std::printf("opened %lld\n", static_cast<long long>(nowNs() - start));
            d->close();
        };
        if (program) {
            QTest::mouseClick(
                main->findChild<QPushButton *>(harness::circuits[size_t(index)]->button),
                Qt::LeftButton);
        } else {
            d->exec();
        }
    }
    std::fflush(stdout);
    std::_Exit(dialog != nullptr || times == 0 ? 0 : 1);
}

// Child: peak RSS after creating every window and showing each once.
int rssChild(bool program, const QString &census)
{
    std::unique_ptr<widgets::Application> application;
    std::unique_ptr<Floor> floor;
    if (program) {
        application = std::make_unique<widgets::Application>();
        startup::createProgram(*application);
    } else {
        floor = floorOf(census);
        if (!floor) {
            return 2;
        }
        floor->createDialogs();
    }
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->isWindow() && !top->inherits("QMenu")) {
            top->show();
            QTest::qWait(20);
            top->hide();
        }
    }
    std::printf("rss %ld\n", harness::statusKilobytes("VmHWM:"));
    return 0;
}

// A ripple clock that never ticks by itself.
struct StillClock : circuits::Ripple::Clock {
    void start(std::chrono::milliseconds) override {}
    void stop() override {}
};

// Takes the ripple's clock, so that the carry moves only when rippleStep() says.
void holdTheRipple(QWidget *window)
{
    window->findChild<circuits::SignalView *>()->ripple()->setClock(std::make_unique<StillClock>());
}

// One step of the carry a call, painted before it returns. False once the circuit has
// settled.
bool rippleStep(QWidget *window)
{
    auto *view = window->findChild<circuits::SignalView *>();
    if (!view->rippling()) {
        return false;
    }
    view->ripple()->step();
    QCoreApplication::processEvents();
    return true;
}

// Child: N clicks in the incrementer window, for instruction counts under callgrind.
int clicksChild(int clicks, const QString &view)
{
    widgets::Application application;
    startup::createProgram(application);
    QWidget *window = harness::adder4f.window();
    window->show();
    QApplication::setActiveWindow(window);
    QCoreApplication::processEvents();
    if (!view.isEmpty()) {
        QTest::keyClick(window, Qt::Key_L);
    }
    if (view == u"ripple") {
        QTest::keyClick(window, Qt::Key_R);
        holdTheRipple(window);
    }
    QCoreApplication::processEvents();
    std::array<widgets::Image *, 4> images{};
    for (int i = 0; i < 4; ++i) {
        images[size_t(i)] = window->findChild<widgets::Image *>(harness::adder4f.switches()[i]);
    }
    int steps = 0;
    for (int i = 0; i < clicks; ++i) {
        widgets::Image *image = images[size_t(i % 4)];
        QTest::mouseClick(image, Qt::LeftButton, {}, image->rect().center());
        QCoreApplication::processEvents();
        while (rippleStep(window)) {
            ++steps;
        }
    }
    std::printf("clicks %d\nsteps %d\n", clicks, steps);
    return 0;
}

QString runChild(const QStringList &arguments, const QProcessEnvironment &environment)
{
    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    // A figure from a child that failed would be a figure of nothing.
    if (!child.waitForFinished(60000) || child.exitStatus() != QProcess::NormalExit ||
        child.exitCode() != 0) {
        std::fprintf(stderr, "vexilon-bench: \"%s\" failed\n", qPrintable(arguments.join(u' ')));
        std::exit(1);
    }
    return QString::fromLatin1(child.readAllStandardOutput());
}

void startupFigures(const QString &label, const QProcessEnvironment &environment,
                    const QString &census)
{
    QList<double> program;
    QList<double> floor;
    for (int round = 0; round < rounds; ++round) {
        for (const bool ours : {true, false}) {
            const qint64 start = nowNs();
            const QString out =
                runChild({QStringLiteral("startup"),
                          ours ? QStringLiteral("program") : QStringLiteral("floor"), census},
                         environment);
            const qint64 painted = out.section(u' ', 1, 1).trimmed().toLongLong();
            (ours ? program : floor).append(double(painted - start) / 1e6);
        }
    }
    const Stats p = stats(program);
    const Stats f = stats(floor);
    printStats(QStringLiteral("startup.%1.program").arg(label), p, "ms");
    printStats(QStringLiteral("startup.%1.floor").arg(label), f, "ms");
    print(QStringLiteral("ratio.startup.%1").arg(label), p.median / f.median, "x");
}

// First openings and re-openings of each circuit window beside the floor's dialog, each
// pair in a fresh process of its own, the program's and the floor's runs interleaved.
void openingFigures(const QString &label, const QProcessEnvironment &environment,
                    const QString &census)
{
    for (int index = 0; index < int(harness::circuits.size()); ++index) {
        QList<double> times[2][2]; // [program, floor][first, again]
        for (int round = 0; round < rounds; ++round) {
            for (const int who : {0, 1}) {
                const QStringList lines =
                    runChild({QStringLiteral("open"),
                              who == 0 ? QStringLiteral("program") : QStringLiteral("floor"),
                              QString::number(index), QStringLiteral("2"), census},
                             environment)
                        .split(u'\n', Qt::SkipEmptyParts);
                for (qsizetype n = 0; n < lines.size() && n < 2; ++n) {
                    times[who][n].append(lines[n].section(u' ', 1, 1).toDouble() / 1e6);
                }
            }
        }
        const QString name = harness::circuits[size_t(index)]->name.mid(2).toLower();
        for (const int n : {0, 1}) {
            const QString kind = n == 0 ? QStringLiteral("first") : QStringLiteral("again");
            const double program = stats(times[0][n]).median;
            const double floor = stats(times[1][n]).median;
            print(QStringLiteral("open.%1.%2.%3.program").arg(label, name, kind), program, "ms");
            print(QStringLiteral("open.%1.%2.%3.floor").arg(label, name, kind), floor, "ms");
            print(QStringLiteral("ratio.open.%1.%2.%3").arg(label, name, kind), program / floor,
                  "x");
        }
    }
}

// A display of our own for the real-X11 figures, when Xvfb is installed.
class VirtualDisplay {
public:
    VirtualDisplay()
    {
        for (int n = 90; n < 110 && display_.isEmpty(); ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                continue;
            }
            server_.start(QStringLiteral("Xvfb"),
                          {QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                           QStringLiteral("0"), QStringLiteral("1920x1080x24"),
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
            server_.kill();
            server_.waitForFinished();
        }
    }
    ~VirtualDisplay()
    {
        server_.kill();
        server_.waitForFinished();
    }
    QString display() const { return display_; }

private:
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
};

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
    QTest::keyClick(dialog, Qt::Key_L);
    return figures;
}

// A zoom step and back, laid out again and painted whole, in milliseconds.
QList<double> relayoutTimes(QDialog *dialog)
{
    QList<double> times;
    auto *zoom = dialog->findChild<widgets::Zoom *>();
    for (int step = 0; step < 20; ++step) {
        const qint64 start = nowNs();
        zoom->setFactor(step % 2 == 0 ? 0.67 : 0.8);
        dialog->repaint();
        times.append(double(nowNs() - start) / 1e6);
    }
    return times;
}

// Creating all five windows, in this process, against the floor doing the same.
bool creationFigures(const QString &census)
{
    QList<double> create;
    QList<double> createFloor;
    for (int round = 0; round < rounds; ++round) {
        qint64 start = nowNs();
        {
            widgets::Application again;
            startup::createProgram(again);
            create.append(double(nowNs() - start) / 1e6);
        }
        start = nowNs();
        {
            const std::unique_ptr<Floor> floor = floorOf(census);
            if (!floor) {
                return false;
            }
            floor->createDialogs();
            createFloor.append(double(nowNs() - start) / 1e6);
        }
    }
    printStats(QStringLiteral("create.program"), stats(create), "ms");
    printStats(QStringLiteral("create.floor"), stats(createFloor), "ms");
    print(QStringLiteral("ratio.create"), stats(create).median / stats(createFloor).median, "x");
    return true;
}

// Each circuit window opened from its button, rounds times, and clicked in the last round.
void windowFigures()
{
    widgets::Application application;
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
    }
}

// Peak memory of the program and of the floor, each in a process of its own.
void memoryFigures(const QString &census, const QProcessEnvironment &environment)
{
    const auto rss = [&](const QString &which) {
        return runChild({QStringLiteral("rss"), which, census}, environment)
            .section(u' ', 1, 1)
            .trimmed()
            .toLong();
    };
    const long program = rss(QStringLiteral("program"));
    const long floor = rss(QStringLiteral("floor"));
    print(QStringLiteral("rss.program"), double(program), "kB");
    print(QStringLiteral("rss.floor"), double(floor), "kB");
    print(QStringLiteral("rss.over_floor"), double(program - floor), "kB");
}

int driver()
{
    const QTemporaryDir censuses;
    // The floor is built from the program's windows as they come out on the same screen.
    const auto census = [&](const QString &label, const QProcessEnvironment &environment) {
        const QString path = censuses.filePath(label);
        runChild({QStringLiteral("census"), path}, environment);
        return path;
    };
    const QProcessEnvironment offscreen = QProcessEnvironment::systemEnvironment();
    const QString ordinary = census(QStringLiteral("0.8"), offscreen);
    startupFigures(QStringLiteral("offscreen"), offscreen, ordinary);
    openingFigures(QStringLiteral("0.8"), offscreen, ordinary);
    QProcessEnvironment doubled = offscreen;
    doubled.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    openingFigures(QStringLiteral("2x"), doubled, census(QStringLiteral("2x"), doubled));
    {
        const VirtualDisplay x11;
        if (x11.display().isEmpty()) {
            std::printf("startup.x11 skipped (Xvfb is not installed)\n");
        } else {
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(QStringLiteral("DISPLAY"), x11.display());
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            startupFigures(QStringLiteral("x11"), environment,
                           census(QStringLiteral("x11"), environment));
        }
    }

    if (!creationFigures(ordinary)) {
        return 1;
    }
    windowFigures();
    memoryFigures(ordinary, offscreen);
    return 0;
}

QString mode(const QStringList &arguments)
{
    return arguments.value(0);
}

} // namespace

int main(int argc, char **argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QStringList arguments = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i) {
            list.append(QString::fromLocal8Bit(argv[i]));
        }
        return list;
    }();
    if (arguments.isEmpty() && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // An offscreen desktop of ordinary size, so that the layout factor is the usual one.
        const QString screen = QDir::temp().filePath(QStringLiteral("vexilon-bench-screen.json"));
        QFile file(screen);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920,
                           "height": 1080, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        }
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screen.toLocal8Bit());
    }
    // Repaint as soon as asked, not on the platform's 5 ms update timer, so that a click's
    // time ends with its frame.
    if (mode(arguments) != u"startup") {
        qputenv("QT_QPA_UPDATE_IDLE_TIME", "0");
    }
    QApplication platform(argc, argv);
    const bool program = arguments.value(1) == u"program";
    if (mode(arguments) == u"startup") {
        return startupChild(program, arguments.value(2));
    }
    if (mode(arguments) == u"rss") {
        return rssChild(program, arguments.value(2));
    }
    if (mode(arguments) == u"census") {
        return takeCensus(arguments.value(1));
    }
    if (mode(arguments) == u"open") {
        return openChild(arguments.value(1) == u"program", arguments.value(4),
                         arguments.value(2).toInt(), arguments.value(3).toInt());
    }
    if (mode(arguments) == u"clicks") {
        return clicksChild(arguments.value(1).toInt(), arguments.value(2));
    }
    return driver();
}
