/*
 * Holds the table of keys and renders it in several forms: wrapped terminal help, a spoken list
 * for one kind of window, and a Markdown table. The table stores plain English strings marked for
 * translation, and they are translated only when read, so the output follows the language in force
 * at that moment. The Markdown form skips translation. Table order is output order, and entries of
 * a group must stay next to each other, since a heading is written whenever the group changes.
 */
#include "app/keys.h"

#include <QCoreApplication>

#include <array>

namespace keys {

namespace {

// Marked for the translations; key names that read the same in every language ("F1", "M")
// are not. The README's table takes them as written.
constexpr std::array<Key, 23> keys{{
    {QT_TRANSLATE_NOOP("keys", "Opening a circuit"), QT_TRANSLATE_NOOP("keys", "Tab, Shift+Tab"),
     QT_TRANSLATE_NOOP("keys", "move between the main window's four buttons"), Where::MainWindow},
    {QT_TRANSLATE_NOOP("keys", "Opening a circuit"), QT_TRANSLATE_NOOP("keys", "Space"),
     QT_TRANSLATE_NOOP("keys", "opens the circuit of the focused button"), Where::MainWindow},
    {QT_TRANSLATE_NOOP("keys", "Switches"), "0, 1, 2, 3",
     QT_TRANSLATE_NOOP("keys", "toggle the switches A₀ to A₃, as a click does"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Switches"), "M",
     QT_TRANSLATE_NOOP("keys", "toggles the mode switch M"), Where::ModeSwitch},
    {QT_TRANSLATE_NOOP("keys", "Window"), QT_TRANSLATE_NOOP("keys", "Escape"),
     QT_TRANSLATE_NOOP("keys", "closes the window (in full screen, leaves it first)"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Window"), "F1",
     QT_TRANSLATE_NOOP("keys", "shows the window's keys and views; F1 or Escape closes them"),
     Where::Everywhere},
    {QT_TRANSLATE_NOOP("keys", "Size"), QT_TRANSLATE_NOOP("keys", "Ctrl+Plus, Ctrl+Minus"),
     QT_TRANSLATE_NOOP("keys", "zoom in and out in steps (or Ctrl and the mouse wheel)"),
     Where::Everywhere},
    {QT_TRANSLATE_NOOP("keys", "Size"), QT_TRANSLATE_NOOP("keys", "Ctrl+0"),
     QT_TRANSLATE_NOOP("keys", "returns to the screen's own size"), Where::Everywhere},
    {QT_TRANSLATE_NOOP("keys", "Size"), "F11",
     QT_TRANSLATE_NOOP("keys", "full screen, the drawing as large as fits, and back"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Pictures"), QT_TRANSLATE_NOOP("keys", "Ctrl+C"),
     QT_TRANSLATE_NOOP("keys", "copies a picture of the circuit"), Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Pictures"), QT_TRANSLATE_NOOP("keys", "Ctrl+S"),
     QT_TRANSLATE_NOOP("keys", "saves a picture of the circuit as PNG or SVG, or a PDF handout"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Pictures"), QT_TRANSLATE_NOOP("keys", "Ctrl+P"),
     QT_TRANSLATE_NOOP("keys", "prints the circuit as a handout, with a preview"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Signals"), "L",
     QT_TRANSLATE_NOOP("keys", "shows the signal level of every wire"), Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Signals"), "R",
     QT_TRANSLATE_NOOP("keys", "with the levels shown, the carry ripples a gate delay at a time"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Signals"), QT_TRANSLATE_NOOP("keys", "T, Shift+T"),
     QT_TRANSLATE_NOOP("keys", "walk the gates, each with its truth table"), Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Signals"), "D",
     QT_TRANSLATE_NOOP("keys", "shows the last changes as a timing diagram; D or Escape closes it"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Stepping"), "P",
     QT_TRANSLATE_NOOP(
         "keys", "with the levels shown, pauses the ripple and goes on, or shows the change again"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Stepping"), QT_TRANSLATE_NOOP("keys", "Left, Right"),
     QT_TRANSLATE_NOOP("keys", "with the levels shown, one gate delay back or forward"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Stepping"), QT_TRANSLATE_NOOP("keys", "Home, End"),
     QT_TRANSLATE_NOOP("keys", "with the levels shown, to the change and to the settled circuit"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Export"), QT_TRANSLATE_NOOP("keys", "Ctrl+E"),
     QT_TRANSLATE_NOOP("keys",
                       "writes the circuit as Verilog, with a testbench of the last change"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Exercise"), "E",
     QT_TRANSLATE_NOOP("keys",
                       "an exercise: the outputs covered, to be predicted; E or Escape ends it"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Exercise"), "N",
     QT_TRANSLATE_NOOP("keys", "in the exercise, the next task (a click on a switch sets one too)"),
     Where::CircuitWindows},
    {QT_TRANSLATE_NOOP("keys", "Exercise"), QT_TRANSLATE_NOOP("keys", "Enter"),
     QT_TRANSLATE_NOOP("keys",
                       "in the exercise, checks the outputs clicked lit or dark, and explains"),
     Where::CircuitWindows},
}};

// Qt's names of the keys the sheet names, which menus show beside their actions: the
// translations give them the sheet's words.
[[maybe_unused]] constexpr const char *qtKeyNames[] = {
    QT_TRANSLATE_NOOP("QShortcut", "Ctrl"),  QT_TRANSLATE_NOOP("QShortcut", "Shift"),
    QT_TRANSLATE_NOOP("QShortcut", "Esc"),   QT_TRANSLATE_NOOP("QShortcut", "Home"),
    QT_TRANSLATE_NOOP("QShortcut", "End"),   QT_TRANSLATE_NOOP("QShortcut", "Left"),
    QT_TRANSLATE_NOOP("QShortcut", "Right"), QT_TRANSLATE_NOOP("QShortcut", "Space"),
    QT_TRANSLATE_NOOP("QShortcut", "Tab"),   QT_TRANSLATE_NOOP("QShortcut", "Enter"),
};

// The English words as they stand. They are UTF-8, as the subscripts in "A₀ to A₃" require.
QString text(const char *s)
{
    return QString::fromUtf8(s);
}

// The context "keys" must match the one in the QT_TRANSLATE_NOOP marks, or the lookup finds
// nothing and the English text is returned.
QString translated(const char *s)
{
    return QCoreApplication::translate("keys", s);
}

// The separator is a comma with a space: "0, 1, 2, 3" gives four keys, and "F11" a list of one.
QStringList split(const QString &keys)
{
    return keys.split(QStringLiteral(", "));
}

} // namespace

// Translated first and split afterwards, so a translation has to keep the ", " between keys or
// they come out as a single one.
QStringList keysOf(const Key &key)
{
    return split(translated(key.keys));
}

QString groupOf(const Key &key)
{
    return translated(key.group);
}

QString whatOf(const Key &key)
{
    return translated(key.what);
}

std::span<const Key> table()
{
    // The span points into a constant array that lasts as long as the program, so callers may keep
    // it and the Key references taken from it.
    return keys;
}

// Decides whether a key belongs to a window of the given kind. A circuit window without a mode
// switch gets the CircuitWindows and Everywhere keys but not "M"; the main window gets its own and
// the Everywhere keys.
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
    // Reached only by a value outside the enumeration; the switch returns for each named one.
    return false;
}

// Wrapped to a terminal's 80 columns, each key's words beside it.
QString helpText()
{
    constexpr int columns = 80;
    constexpr int keysWidth = 22;
    // Continuation lines start under the description: 2 spaces, 22 for the keys and 2 more make
    // 26, which leaves 54 columns for words.
    const QString indent(2 + keysWidth + 2, u' ');
    QString out;
    QString group;
    for (const Key &key : keys) {
        // Compares with the previous entry's group only. It starts out empty, so the first entry
        // writes a heading too.
        if (groupOf(key) != group) {
            group = groupOf(key);
            // As the language writes a heading: "Fenêtre :" in French.
            out += translated(QT_TRANSLATE_NOOP("keys", "%1:")).arg(group) + u'\n';
        }
        // The main window's keys say so in their group's name; the mode switch's here.
        const QString what =
            whatOf(key) + (key.where == Where::ModeSwitch
                               ? translated(QT_TRANSLATE_NOOP("keys", " (incrementer-decrementer)"))
                               : QString());
        // The negative width pads on the right. "Ctrl+Plus, Ctrl+Minus" has 21 characters and gets
        // one space; a translation longer than 22 is not cut but pushes its description to the
        // right.
        QString line =
            QStringLiteral("  %1  ").arg(keysOf(key).join(QStringLiteral(", ")), -keysWidth);
        bool first = true;
        for (const QString &word : what.split(u' ', Qt::SkipEmptyParts)) {
            // The 1 is the space before the word: at 74 characters a word of 5 still fits, making
            // 80, while one of 6 moves to the next line. The first word is never wrapped, so the
            // keys do not stand alone, and a word too long for the line is left whole.
            if (!first && line.size() + 1 + word.size() > columns) {
                out += line + u'\n';
                line = indent + word;
            } else {
                line += (first ? QString() : QStringLiteral(" ")) + word;
            }
            first = false;
        }
        // The loop writes a line only when it wraps, so the last one is still pending here.
        out += line + u'\n';
    }
    return out;
}

// Follows the table's order like the other forms, but leaves out the group headings and the keys
// that do not act in this window.
QString spokenSheet(Window window)
{
    QStringList lines;
    for (const Key &key : keys) {
        if (actsIn(key, window)) {
            // In English the mode switch reads "M: toggles the mode switch M." Both texts go into
            // one arg() call, so a percent sign in the first is not taken for a placeholder.
            lines.append(
                QStringLiteral("%1: %2.").arg(keysOf(key).join(QStringLiteral(", ")), whatOf(key)));
        }
    }
    return lines.join(u' ');
}

// Uses text() throughout instead of the translating helpers, so the result is the same whatever
// language the program runs in.
QString markdown()
{
    QString out = QStringLiteral("| keys | what they do | where |\n|---|---|---|\n");
    for (const Key &key : keys) {
        QStringList bold;
        // Splits the raw keys, not keysOf(), which would translate them. Each key is made bold by
        // itself: "**Ctrl+Plus**, **Ctrl+Minus**".
        for (const QString &k : split(text(key.keys))) {
            bold.append(QStringLiteral("**%1**").arg(k));
        }
        // The last branch stands for ModeSwitch, but would also catch a value newly added to
        // Where, so a new one needs its own branch here as well as a case in actsIn().
        const char *where = key.where == Where::Everywhere       ? "every window"
                            : key.where == Where::MainWindow     ? "the main window"
                            : key.where == Where::CircuitWindows ? "the circuit windows"
                                                                 : "the incrementer-decrementer";
        // The texts go in unescaped, so a vertical bar in a table entry would start another
        // column.
        out += QStringLiteral("| %1 | %2 | %3 |\n")
                   .arg(bold.join(QStringLiteral(", ")), text(key.what), text(where));
    }
    return out;
}

} // namespace keys
