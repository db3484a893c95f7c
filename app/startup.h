#pragma once

#include "app/commandline.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace windowing {
class Application;
}

namespace startup {

// The largest client area of the program's windows, in design pixels.
inline constexpr QSize largestWindow{1472, 772};

// What to print for --help or --version (with -h, -v), where the command line asks for it;
// nothing for any other. Needs no display and no application object.
std::optional<QString> informationRequested(const CommandLine &commandLine);
// Brings QT_SCALE_FACTOR and QT_FONT_DPI within what the windows can show, saying so once on
// stderr; before the application object is made.
void boundEnvironment();
// Names the program and picks the layout factor: 96/120, or less where the screen is too
// small for the largest window.
void initialize();
// Gives every window, present and to come, the program's icon.
void setWindowIcon();
// Creates every window of the program, hidden, the main window first.
void createWindows(windowing::Application &application);
// The whole start-up before the event loop: the language, definitions required, initialize,
// the icon, every window created; at the given layout factor instead of the screen's, where
// one is given.
void createProgram(windowing::Application &application, std::optional<double> factor = std::nullopt,
                   const QString &languageCode = QStringLiteral("en"));
// The program's own start: as createProgram, in the language asked for (the system's for an
// empty code), with the zoom and signal levels kept from the last run, but the icon and the circuit
// windows (hidden, in the same order) come just after the main window's first paint, or when a
// click needs a circuit window.
void startProgram(windowing::Application &application,
                  const QString &languageCode = QStringLiteral("en"));

} // namespace startup
