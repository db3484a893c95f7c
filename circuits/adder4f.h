#pragma once

#include "circuits/circuitwindow.h"

#include <array>
#include <memory>

namespace Ui {
class TfAdder4f;
}

namespace adder4f {

// 4-bit incrementer: a ripple-carry full adder adding A to the wired B = 0001.
class TfAdder4f : public circuits::CircuitWindow {
    Q_OBJECT
public:
    explicit TfAdder4f(QWidget *parent = nullptr);
    ~TfAdder4f() override;

private slots:
    void FormCreate();
    void FormActivate();
    void imSwitchA0Click() { toggle(0); }
    void imSwitchA1Click() { toggle(1); }
    void imSwitchA2Click() { toggle(2); }
    void imSwitchA3Click() { toggle(3); }

private:
    std::unique_ptr<Ui::TfAdder4f> ui;
};

inline constexpr std::array<display::TSwitchData, 4> SwitchPositions{{
    {u"SwitchA0", 512, 534, 514},
    {u"SwitchA1", 378, 400, 380},
    {u"SwitchA2", 246, 268, 248},
    {u"SwitchA3", 112, 134, 114},
}};

// Toggles switch Index, evaluates the adder and writes the grid of fAdder4f.
void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfAdder4f *fAdder4f;

} // namespace adder4f
