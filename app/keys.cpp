#include "app/keys.h"

#include <array>

namespace keys {

namespace {

constexpr std::array<Key, 18> keys{{
    {"Opening a circuit", "Tab, Shift+Tab", "move between the main window's four buttons",
     Where::MainWindow},
    {"Opening a circuit", "Space", "opens the circuit of the focused button", Where::MainWindow},
    {"Switches", "0, 1, 2, 3", "toggle the switches A\u2080 to A\u2083, as a click does",
     Where::CircuitWindows},
    {"Switches", "M", "toggles the mode switch M", Where::ModeSwitch},
    {"Window", "Escape", "closes the window (in full screen, leaves it first)",
     Where::CircuitWindows},
    {"Window", "F1", "shows the window's keys and views; F1 or Escape closes them",
     Where::Everywhere},
    {"Size", "Ctrl+Plus, Ctrl+Minus", "zoom in and out in steps (or Ctrl and the mouse wheel)",
     Where::Everywhere},
    {"Size", "Ctrl+0", "returns to the screen's own size", Where::Everywhere},
    {"Size", "F11", "full screen, the drawing as large as fits, and back", Where::CircuitWindows},
    {"Pictures", "Ctrl+C", "copies a picture of the circuit", Where::CircuitWindows},
    {"Pictures", "Ctrl+S", "saves a picture of the circuit as PNG or SVG", Where::CircuitWindows},
    {"Signals", "L", "shows the signal level of every wire", Where::CircuitWindows},
    {"Signals", "R", "with the levels shown, the carry ripples a gate delay at a time",
     Where::CircuitWindows},
    {"Signals", "T, Shift+T", "walk the gates, each with its truth table", Where::CircuitWindows},
    {"Signals", "D", "shows the last changes as a timing diagram; D or Escape closes it",
     Where::CircuitWindows},
    {"Stepping", "P",
     "with the levels shown, pauses the ripple and goes on, or shows the change again",
     Where::CircuitWindows},
    {"Stepping", "Left, Right", "with the levels shown, one gate delay back or forward",
     Where::CircuitWindows},
    {"Stepping", "Home, End", "with the levels shown, to the change and to the settled circuit",
     Where::CircuitWindows},
}};

QString text(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

QStringList keysOf(const Key &key)
{
    return text(key.keys).split(QStringLiteral(", "));
}

std::span<const Key> table()
{
    return keys;
}

bool actsIn(const Key &key, Window window)
{
    switch (key.where) {
    case Where::Everywhere:
        return true;
    case Where::MainWindow:
        return window.main;
    case Where::CircuitWindows:
        return !window.main;
    case Where::ModeSwitch:
        return !window.main && window.modeSwitch;
    }
    return false;
}

QString helpText()
{
    QString out;
    QString group;
    for (const Key &key : keys) {
        if (text(key.group) != group) {
            group = text(key.group);
            out += group + QStringLiteral(":\n");
        }
        const QString where = key.where == Where::MainWindow ? QStringLiteral(" (main window)")
                              : key.where == Where::ModeSwitch
                                  ? QStringLiteral(" (incrementer-decrementer)")
                                  : QString();
        out += QStringLiteral("  %1  %2%3\n").arg(text(key.keys), -22).arg(text(key.what), where);
    }
    return out;
}

QString spokenSheet(Window window)
{
    QStringList lines;
    for (const Key &key : keys) {
        if (actsIn(key, window)) {
            lines.append(QStringLiteral("%1: %2.").arg(text(key.keys), text(key.what)));
        }
    }
    return lines.join(u' ');
}

QString markdown()
{
    QString out = QStringLiteral("| keys | what they do | where |\n|---|---|---|\n");
    for (const Key &key : keys) {
        QStringList bold;
        for (const QString &k : keysOf(key)) {
            bold.append(QStringLiteral("**%1**").arg(k));
        }
        const char *where = key.where == Where::Everywhere       ? "every window"
                            : key.where == Where::MainWindow     ? "the main window"
                            : key.where == Where::CircuitWindows ? "the circuit windows"
                                                                 : "the incrementer-decrementer";
        out += QStringLiteral("| %1 | %2 | %3 |\n")
                   .arg(bold.join(QStringLiteral(", ")), text(key.what), text(where));
    }
    return out;
}

} // namespace keys
