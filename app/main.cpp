#include "app/exportcommand.h"
#include "app/language.h"
#include "app/preferences.h"
#include "app/startup.h"
#include "windowing/application.h"

#include <QApplication>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display Qt aborts; say so plainly and leave with an error status instead.
bool displayAvailable(const startup::CommandLine &commandLine)
{
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char *value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return commandLine.platformGiven;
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
    const auto commandLine = startup::CommandLine::read(arguments);
    if (commandLine.help || commandLine.version) {
        // Said in the user's language: the translations need an application object, but no
        // display.
        QCoreApplication core(argc, argv);
        language::install(commandLine.language);
        std::fputs(qPrintable(*startup::informationRequested(commandLine)), stdout);
        return EXIT_SUCCESS;
    }
    if (!commandLine.exportVerilog.isEmpty() || !commandLine.exportVcd.isEmpty()) {
        // Written without a window to show: the offscreen platform, unless one is given.
        if (!commandLine.platformGiven) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        QApplication platform(argc, argv);
        windowing::Application application;
        return startup::exportCircuit(application, commandLine);
    }
    if (!displayAvailable(commandLine)) {
        std::fputs("vexilon: no display to show the windows on (DISPLAY is not set)\n", stderr);
        return EXIT_FAILURE;
    }
    startup::boundEnvironment();
    defaultHandler = qInstallMessageHandler(startupMessage);
    QApplication platform(argc, argv);
    qInstallMessageHandler(defaultHandler);
    windowing::Application application;
    if (commandLine.resetSettings) {
        preferences::forget();
    }
    startup::startProgram(application, commandLine.language);
    return application.run();
}
