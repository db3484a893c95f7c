#pragma once

#include <QString>
#include <QStringList>

#include <span>

// Every key and view the program has, in one table: `--help`, each window's sheet of keys
// (F1) and the README's keyboard table are written from it, so they cannot drift apart.
namespace keys {

// The windows a key acts in.
enum class Where : unsigned char {
    Everywhere,
    MainWindow,
    CircuitWindows,
    ModeSwitch, // the circuit windows with a mode switch M
};

struct Key {
    const char *group;
    const char *keys; // as the user presses them; "Ctrl+Plus, Ctrl+Minus" for a pair
    const char *what;
    Where where;
};

std::span<const Key> table();

// What a window of this kind has.
struct Window {
    bool main = false;
    bool modeSwitch = false;
};
bool actsIn(const Key &key, Window window);

// "Ctrl+Plus, Ctrl+Minus" as its separate keys; these and the group and what the key does
// in the program's language. The README's table is English.
QStringList keysOf(const Key &key);
QString groupOf(const Key &key);
QString whatOf(const Key &key);

// The keys of every window, as lines for a terminal.
QString helpText();
// A window's own keys in words, for a screen reader.
QString spokenSheet(Window window);
// Every key, as the README's Markdown table.
QString markdown();

} // namespace keys
