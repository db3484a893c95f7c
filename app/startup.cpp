#include "app/startup.h"

#include "app/incdec.h"
#include "app/keys.h"
#include "app/keysheet.h"
#include "app/language.h"
#include "app/preferences.h"
#include "circuits/circuitwindows.h"
#include "pictures/worksheet.h"
#include "widgets/scale.h"
#include "widgets/tips.h"
#include "windowing/application.h"
#include "windowing/design.h"
#include "windowing/fonts.h"
#include "windowing/idlesteps.h"
#include "windowing/zoom.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QPointer>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace startup {

std::optional<QString> informationRequested(const CommandLine &commandLine)
{
    if (commandLine.help) {
        return QCoreApplication::translate(
                   "startup",
                   "Usage: vexilon [options] [Qt options]\n"
                   "Teaches how binary incrementers and decrementers are built from logic "
                   "gates:\nfour 4-bit circuits drawn as schematics and evaluated at gate level "
                   "on every\nclick.\n\n") +
               keys::helpText() +
               QCoreApplication::translate(
                   "startup",
                   "\nOptions:\n"
                   "  -h, --help         print this help and exit\n"
                   "  -v, --version      print the version and exit\n"
                   "  --language CODE    speak the language CODE (%1) instead of\n"
                   "                     the system's\n"
                   "  --reset-settings   forget the zoom and the signal levels kept from the\n"
                   "                     last run, and start as the program first did\n"
                   "  --export-verilog WINDOW FILE\n"
                   "                     write the circuit of WINDOW as Verilog, with a\n"
                   "                     testbench of every single-switch change\n"
                   "  --export-vcd WINDOW FILE\n"
                   "                     write the program's own waveforms of those changes\n"
                   "                     as a VCD; WINDOW is one of incrementer,\n"
                   "                     incrementer-contraction, decrementer and\n"
                   "                     incrementer-decrementer\n"
                   "Qt's own options (-platform, -style, ...) work as in every Qt program.\n")
                   .arg(language::available().join(QStringLiteral(", ")));
    }
    if (commandLine.version) {
        return QStringLiteral("vexilon " VEXILON_VERSION "\n");
    }
    return std::nullopt;
}

// Qt 6.4 paints overlapping child widgets wrongly below a scale factor of 1, hangs with no
// window at 0 or below, and at factors or font resolutions far beyond any screen's shows
// windows too small to read. Such a value is brought within what the program can show, and
// said once; one that is not a number at all is dropped, for the platform's own.
void boundEnvironment()
{
    struct Limit {
        const char *name;
        double low;
        double high;
    };
    for (const Limit &limit : {Limit{"QT_SCALE_FACTOR", 1, 4}, Limit{"QT_FONT_DPI", 48, 480}}) {
        const char *text = std::getenv(limit.name);
        if (text == nullptr || *text == '\0') {
            continue;
        }
        char *end = nullptr;
        const double value = std::strtod(text, &end);
        if (*end != '\0' || !std::isfinite(value)) {
            std::fprintf(stderr, "vexilon: %s=%s is not a number; ignored\n", limit.name, text);
            qunsetenv(limit.name);
        } else if (value < limit.low || value > limit.high) {
            const double bounded = std::clamp(value, limit.low, limit.high);
            std::fprintf(stderr, "vexilon: %s=%s is outside %g to %g; using %g\n", limit.name, text,
                         limit.low, limit.high, bounded);
            qputenv(limit.name, QByteArray::number(bounded));
        }
    }
}

void initialize()
{
    widgets::Scale::setLargestWindow(largestWindow);
    widgets::Scale::setDefaultFactor(widgets::Scale::fitting(QGuiApplication::primaryScreen()));
    // The drawings have a direction of their own: no window mirrors, whatever -reverse or
    // the locale asks.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);

    QApplication::setApplicationName(QStringLiteral("Vexilon"));
    QApplication::setApplicationVersion(QStringLiteral(VEXILON_VERSION));
    QApplication::setOrganizationName(QStringLiteral("Vexilon"));
    QGuiApplication::setDesktopFileName(QStringLiteral(VEXILON_APP_ID));
    windowing::Fonts::reportMissingFonts();
}

void setWindowIcon()
{
    // The sizes a title bar and a task bar draw. Qt hands a window manager every size the
    // icon has, decoded, at each window's creation; the larger ones, for launchers and
    // software centres, come from the icon theme the installation fills.
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        icon.addFile(QStringLiteral(":/icons/vexilon-%1.png").arg(size), QSize(size, size));
    }
    QApplication::setWindowIcon(icon);
}

namespace {

void createCircuitWindows(windowing::Application &application)
{
    for (const circuits::CircuitWindowEntry *window : circuits::inCreationOrder()) {
        window->create(application);
    }
}

// While the main window is read, each circuit window in turn settles its fonts unseen, a
// few controls a step: its font engines are loaded and its labels fitted, so that its first
// opening has less to do. Its pictures are left for the opening, which renders them anyway.
void prepare(windowing::IdleSteps &steps, const QList<QWidget *> &windows)
{
    // Small enough that no step keeps a click waiting for long.
    constexpr int controlsPerStep = 12;
    for (QWidget *window : windows) {
        for (std::function<void()> &step :
             windowing::Design::settlingSteps(window, controlsPerStep)) {
            steps.add([window = QPointer<QWidget>(window), step = std::move(step)] {
                if (window != nullptr && !window->isVisible() &&
                    !windowing::Design::fontsSettled(window)) {
                    step();
                }
            });
        }
    }
}

} // namespace

void createWindows(windowing::Application &application)
{
    application.createForm(incdec::fIncDec);
    createCircuitWindows(application);
}

namespace {

// Zoom and the sheet of keys on every window; full screen, pictures, their context menu and
// the tooltips on the circuit windows.
void equip(windowing::Application &application)
{
    application.setRequireDefinitions(true);
    // Laid out once, at the size its showing gives it (on a small screen its own fit, not
    // start-up's factor).
    application.setCreationScale(&windowing::Zoom::atCreation);
    application.setEquipment([](QWidget *form) {
        // Laid out again at once where a presentation size larger than its fit fits it,
        // before its fonts are settled: they are settled once.
        auto *zoom = new windowing::Zoom(form);
        zoom->prepare();
        if (qobject_cast<windowing::Dialog *>(form) != nullptr) {
            new pictures::Worksheet(form);
            new widgets::Tips(form);
        }
        KeySheet::install(form);
    });
}

} // namespace

void createProgram(windowing::Application &application, std::optional<double> factor,
                   const QString &languageCode)
{
    language::install(languageCode);
    equip(application);
    initialize();
    setWindowIcon();
    if (factor) {
        widgets::Scale::setDefaultFactor(*factor);
    }
    createWindows(application);
}

void startProgram(windowing::Application &application, const QString &languageCode)
{
    language::install(languageCode);
    equip(application);
    initialize();
    application.createForm(incdec::fIncDec);
    preferences::restore(application.mainForm());
    auto *preparation = new windowing::IdleSteps(application.mainForm());
    // A window a step, in the order of the main window's buttons; the last step prepares
    // them all.
    QList<std::function<void()>> steps{&setWindowIcon};
    for (const circuits::CircuitWindowEntry &window : circuits::circuitWindows()) {
        steps.append(window.createNow);
    }
    steps.last() = [preparation, last = steps.last()] {
        last();
        QList<QWidget *> windows;
        for (const circuits::CircuitWindowEntry &window : circuits::circuitWindows()) {
            windows.append(window.window());
        }
        prepare(*preparation, windows);
    };
    application.deferCreation(std::move(steps));
}

} // namespace startup
