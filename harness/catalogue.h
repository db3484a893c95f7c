#pragma once

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <utility>

class QWidget;

namespace harness {

// A label as the definition places and letters it; style is the character height and
// b, i, u for bold, italic, underlined.
struct Text {
    QString name;
    QRect geometry;
    QString style;
    QString text;
};

// One circuit window as its definition gives it: every fact a test needs, written once.
struct Circuit {
    QString button;                   // the main window's button that shows it
    QString name;                     // the window's object name
    QString caption;                  // its title
    QSize size;                       // its client area
    QPoint position;                  // its place on the screen
    bool minimizeAndMaximize = false; // title-bar buttons besides the system menu
    QString grid;                     // the result grid
    QString decimalHeader;            // the grid's header above the decimal column
    QList<int> restTops;              // open Tops of the A switches' images, bit 0 first
    QString carryLed;                 // the carry LED
    bool hasB = true;                 // LEDs B0..B3 of the wired operand
    bool hasM = false;                // the mode switch M and its LED
    bool decrements = false;
    int mRestTop = 0;  // open Top of switch M's image
    QList<Text> texts; // every label but those whose captions change at run time

    // The grid has a column for the fifth bit (the incrementers and the adder-subtractor).
    bool carryColumn() const { return !decrements; }
    int lastColumn() const { return carryColumn() ? 6 : 5; }
    QStringList ledGroups() const; // "A", "B", "S": groups of four LEDs, bit 0 first
    QStringList singleLeds() const;
    QStringList switches() const; // the click images, A0..A3, then M

    QWidget *window() const;
    // The LEDs as "0"/"1", a space after each group, then the single LEDs.
    QString leds() const;
    // Cells 1 .. lastColumn of a grid row, each followed by '|'.
    QString row(int row) const;
    void whileShown(const std::function<void()> &body) const;
    void click(const QString &image) const;
};

extern const Circuit adder4f;
extern const Circuit adder4fct;
extern const Circuit subtractor4f;
extern const Circuit addsub4f;
// In the order of the main window's buttons.
inline const std::array<const Circuit *, 4> circuits{&adder4f, &adder4fct, &subtractor4f,
                                                     &addsub4f};

// A test's data table with one row per circuit window, in the column "circuit".
void everyCircuit();
// The same, with a first row "main window" whose circuit is null.
void everyWindow();

// What a circuit window should show, in plain integer arithmetic: the tests' oracle.
struct Model {
    const Circuit *circuit;
    // The switches as the user set them.
    int a = 0;
    bool m = false;
    // The inputs of the evaluation the grid shows; the definition's cells equal A = 0, M = 0.
    int shownA = 0;
    bool shownM = false;
    bool clicked = false;

    explicit Model(const Circuit &c) : circuit(&c) {}
    // A showing opens every switch; the grid keeps the last evaluation.
    void show();
    // A click on switch A0..A3 (0..3) or M (4).
    void click(int index);
    // Clicks the real window and the model alike: A switches that differ, then M.
    void set(int wantedA, bool wantedM = false);

    bool decrementing(bool mode) const { return circuit->decrements || (circuit->hasM && mode); }
    int result(int value, bool mode) const { return decrementing(mode) ? value - 1 : value + 1; }
    QList<QStringList> cells() const;
    QList<std::pair<QString, bool>> leds() const;
    QList<std::pair<QString, int>> tops() const;
    QString operationCaption() const;
};

// What differs between the window and the model, or an empty string.
QString mismatch(const Model &model);

} // namespace harness

// Test tables carry a circuit by its catalogue entry.
Q_DECLARE_METATYPE(const harness::Circuit *)
