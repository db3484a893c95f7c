#include "app/language.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "widgets/application.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Without a display Qt aborts; say so plainly and leave with an error status instead.
bool displayAvailable(int argc, char **argv)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-platform") == 0) {
            return true;
        }
    }
    return false;
}

// Qt 6.4 paints overlapping child widgets wrongly below a scale factor of 1, hangs with no
// window at 0 or below, and at factors or font resolutions far beyond any screen's shows
// windows too small to read. Such a value is brought within what the program can show, and
// said once; one that is not a number at all is left to the platform's own.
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

QtMessageHandler defaultHandler = nullptr;

// Qt ends the process with abort() when no platform plugin can open a display; end it with
// one line and an error status instead.
void startupMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "vexilon: cannot open a window: %s\n",
                     qPrintable(message.section(u'\n', 0, 0)));
        std::_Exit(EXIT_FAILURE);
    }
    defaultHandler(type, context, message);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    if (startup::informationRequested(arguments)) {
        // Said in the user's language: the translations need an application object, but no
        // display.
        QCoreApplication core(argc, argv);
        language::install(language::requested(arguments));
        std::fputs(qPrintable(*startup::informationRequested(arguments)), stdout);
        return EXIT_SUCCESS;
    }
    if (!displayAvailable(argc, argv)) {
        std::fputs("vexilon: no display to show the windows on (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    boundEnvironment();
    defaultHandler = qInstallMessageHandler(startupMessage);
    QApplication platform(argc, argv);
    qInstallMessageHandler(defaultHandler);
    widgets::Application application;
    if (startup::resetRequested(arguments)) {
        preferences::forget();
    }
    startup::startProgram(application, language::requested(arguments));
    return application.run();
}
