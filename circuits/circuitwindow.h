#pragma once

#include "display/board.h"
#include "windowing/dialog.h"

#include <initializer_list>
#include <optional>
#include <span>

class QLabel;

namespace widgets {
class StringGrid;
}
namespace levels {
class CircuitExport;
class SignalView;
} // namespace levels
namespace exercise {
class Exercise;
}

namespace circuits {

// What the four circuit windows share: the state arrays their handlers hand to the
// module's ToggleSwitch, the reset on activation, the result grid and the Close button.
class CircuitWindow : public windowing::Dialog {
    Q_OBJECT
public:
    using Toggle = void (*)(std::span<const display::TSwitchData>, const display::TSwitches &,
                            common::TStatus &, const display::TLeds &, common::TStatus &, qint32);

    // What pictures of it are called, in English: "incrementer".
    const QString &circuit() const { return circuit_; }
    // Its drawn circuit for the tools of the next course: Verilog and waveforms.
    levels::CircuitExport circuitExport() const;

    // The grid ToggleSwitch writes through the window's global instance.
    widgets::StringGrid *resultGrid() const { return resultGrid_; }
    // The circuit and its inputs as they stand: "incrementer-A0101", "…-M1", the circuit's
    // name in the program's language.
    QString pictureName() const override;

protected:
    // circuit: what pictures of it are called, before their inputs; hasMode: a switch M.
    CircuitWindow(std::span<const display::TSwitchData> switchPositions, Toggle toggle,
                  QString circuit, bool hasMode, QWidget *parent);

    // What the definition, loaded, leaves to the code: the result grid, and the headings and
    // the controls' spoken names in the program's language. heading: a caption over the grid
    // that a click rewrites, shown with the grid's result while the carry ripples.
    void setUp(widgets::StringGrid *grid, QLabel *heading = nullptr);
    // What a click on switch Index does: the module's ToggleSwitch on this window's arrays.
    void toggle(qint32 Index);
    // Every switch status false and every LED dark but the entries named, then shown.
    void showReset(std::initializer_list<qsizetype> setSwitches,
                   std::initializer_list<qsizetype> litLeds);

    display::TSwitches Switches;
    common::TStatus SwitchStatus;
    display::TLeds Leds;
    common::TStatus LedStatus;

protected slots:
    void btCloseClick();

private:
    // The switches A₃…A₀ as they stand: "0110".
    QString inputBits() const;
    std::span<const display::TSwitchData> switchPositions_;
    Toggle toggle_;
    QString circuit_;
    bool hasMode_;
    widgets::StringGrid *resultGrid_ = nullptr;
    QStringList shownBefore_; // the grid's cells before the last click
    QLabel *heading_ = nullptr;
    QString headingBefore_;               // its text before the last click of the showing
    std::optional<QString> headingAfter_; // and after it, once clicked
    levels::SignalView *signalView_;
    exercise::Exercise *exercise_;
};

} // namespace circuits
