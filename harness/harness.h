#pragma once

#include "harness/catalogue.h"

#include "windowing/application.h"

#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QDialog;
class QFileDialog;
class QWidget;

namespace schematic {
struct Drawing;
class Netlist;
} // namespace schematic

namespace harness {

// Every window of the program, created as start-up creates them, at factor 1 so that
// positions read back as the layout's own numbers, or at another factor, or at the one
// start-up picks for the screen (none given).
class Windows {
public:
    explicit Windows(std::optional<double> factor = 1.0);
    windowing::Application application;
};

QWidget *window(const QString &name);
// A field of /proc/self/status in kB ("VmRSS:", "VmHWM:"), read after handing free heap
// pages back, so that the figure is memory in use rather than the allocator's slack.
long statusKilobytes(const char *field);
template <class T> T *control(QWidget *window, const QString &name)
{
    return window->findChild<T *>(name);
}

// Presses the main window's button, runs body while its circuit window is up and active,
// then, unless body closed it, closes the window with its Close button, ending the showing.
// A window that never becomes active fails the test, body not run.
void whileShown(const QString &button, const QString &window, const std::function<void()> &body);

// Runs body on the main window (circuit null), shown and active, or on the circuit window
// while it is shown, as Circuit::whileShown does.
void inWindow(const Circuit *circuit, const std::function<void(QWidget *)> &body);

// Answers the next modal dialog, once it is up, with the given function.
void whenModal(const std::function<void(QWidget *)> &answer);
// Presses Ctrl+S in the window and hands its save dialog, once it is up, to answer; a modal
// that is not a file dialog fails the test.
void inSaveDialog(QWidget *window, const std::function<void(QFileDialog *)> &answer);

void clickSwitch(QWidget *window, const QString &image);
bool lit(QWidget *window, const QString &led);
int top(QWidget *window, const QString &control);
QString cell(QWidget *window, const QString &grid, int column, int row);

// Cells first..last of a grid row, each followed by '|'.
QString gridRow(QWidget *window, const QString &grid, int row, int first, int last);
// No fifth bit: the empty carry cell of a binary row.
inline const QString noCarry;
// The expected cells of a binary row: fifth bit (if the grid has one), bits 3..0, decimal.
QString binaryRow(int value, int decimal, const QString *fifth = nullptr);
// "1" for a lit LED, "0" for a dark one, in the order named.
QString ledStates(QWidget *window, const QStringList &leds);
QStringList ledNames(const QString &group);

// The window's caption, client size, position and title-bar buttons.
void checkFrame(QWidget *window, const QString &caption, QSize size, QPoint position,
                bool minimizeAndMaximize);
// The bit labels la<letter>0 .. la<letter>3 read the letter and a subscript digit.
void checkBitCaptions(QWidget *window, const QStringList &letters);

// The net of one member of a drawn schematic, as the checks name it: a picture's pin
// ("Image5.Cin"), an LED ("shLedA0") or a terminal's caption ("+Vs"); -1 for none.
int netOf(const schematic::Drawing &drawing, const schematic::Netlist &netlist,
          const QString &member);

} // namespace harness
