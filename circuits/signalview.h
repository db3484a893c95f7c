#pragma once

#include "circuits/ripple.h"
#include "common/display.h"
#include "schematic/drawing.h"
#include "schematic/netlist.h"
#include "schematic/signalnames.h"
#include "schematic/simulation.h"
#include "schematic/truthtable.h"

#include <QColor>
#include <QObject>

#include <functional>

#include <optional>

class QAction;
class QLabel;

namespace widgets {
class Dialog;
class Image;
class Shape;
} // namespace widgets

namespace circuits {

// What a student can turn on over a circuit window's schematic, all of it off until asked
// for: every wire in the colour of its level (key L), the carry rippling through the gates
// one gate delay at a time (key R), and each gate's truth table with the row of its present
// inputs marked (hover, or key T to walk the gates). The levels come from simulating the
// netlist the drawing makes; the LEDs keep their meaning and end where the window puts them.
class SignalView : public QObject {
    Q_OBJECT
public:
    SignalView(widgets::Dialog *window, const common::TLeds &leds,
               const common::TStatus &ledStatus);

    bool levelsShown() const;
    bool rippleOn() const;
    bool rippling() const;
    // The gate delays the last ripple took to settle.
    int rippleDelays() const { return stepper_->delays(); }
    // Its clock may be turned by hand.
    Ripple *ripple() const { return stepper_; }

    // After a click has been evaluated and shown.
    void followClick();
    // A new showing: the ripple off, the levels as last chosen in any window (off, the plain
    // look, until they are chosen).
    void reset();

    // Whether a showing starts with the levels on, and who hears when a user changes it.
    static void setLevelsChosen(bool shown) { levelsChosen_ = shown; }
    static void onLevelsChosen(std::function<void(bool)> heard) { heard_ = std::move(heard); }

signals:
    // The carry has rippled through: what the LEDs show is the click's result.
    void settled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static inline bool levelsChosen_ = false;
    static inline std::function<void(bool)> heard_;

    void attach();
    schematic::Simulation &simulation();
    QList<bool> closedSwitches() const;
    int partOf(const widgets::Image *gate) const;
    void setRippleEnabled(bool enabled);
    void setLevelsShown(bool shown);
    void setRipple(bool on);
    void show();
    void showCaption();
    void describeWindow();
    void describeGates();
    const schematic::SignalNames &names();
    schematic::TruthTable truthTable(const widgets::Image *gate);
    QPoint besideGate(const widgets::Image *gate, const QString &table) const;
    void showTip(widgets::Image *gate);
    bool tipShown() const;
    void hideTip();
    void refreshTip();
    void placeTip();
    void focusGate(int direction);

    widgets::Dialog *window_;
    const common::TLeds &leds_;
    const common::TStatus &ledStatus_;
    QAction *levels_;
    QAction *ripple_;
    QAction *nextGate_;
    QAction *previousGate_;
    Ripple *stepper_;
    QLabel *caption_ = nullptr;
    QLabel *tip_ = nullptr; // a gate's truth table while the keyboard is on it
    widgets::Image *tipGate_ = nullptr;
    // What the window draws and its nets, read once the levels or a table need them.
    schematic::Drawing drawing_;
    schematic::Netlist netlist_;
    std::optional<schematic::Simulation> simulation_;
    std::optional<schematic::SignalNames> names_; // of the gates' pins, once a table needs them
    QList<int> gateParts_;                        // each of gates_ as a part of the drawing
    QList<int> ledNets_;                          // the net of each of leds_
    bool ledsRippled_ = false; // the LEDs show the ripple's levels, not the window's
    // The switches' blades, in the netlist's order, with their own colours.
    struct Blade {
        widgets::Shape *shape;
        QColor brush;
        QColor pen;
    };
    QList<Blade> blades_;
    QList<widgets::Image *> gates_;
    QString description_; // the window's own accessible description
};

} // namespace circuits
