#pragma once

#include "circuits/circuitwindow.h"

#include <array>
#include <memory>

namespace Ui {
class TfAdder4fCt;
}

namespace adder4fct {

// 4-bit incrementer from the full adder's equations contracted for B = 0001, Cin = 0:
// one inverter, then an XOR for each sum and an AND for each carry.
class TfAdder4fCt : public circuits::CircuitWindow {
    Q_OBJECT
public:
    explicit TfAdder4fCt(QWidget *parent = nullptr);
    ~TfAdder4fCt() override;

private slots:
    void FormCreate();
    void FormActivate();
    void imSwitchA0Click() { toggle(0); }
    void imSwitchA1Click() { toggle(1); }
    void imSwitchA2Click() { toggle(2); }
    void imSwitchA3Click() { toggle(3); }

private:
    std::unique_ptr<Ui::TfAdder4fCt> ui;
};

inline constexpr std::array<display::TSwitchData, 4> SwitchPositions{{
    {u"SwitchA0", 480, 502, 482},
    {u"SwitchA1", 346, 368, 348},
    {u"SwitchA2", 214, 236, 216},
    {u"SwitchA3", 80, 102, 82},
}};

// Toggles switch Index, evaluates the gates and writes the grid of fAdder4fCt.
void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfAdder4fCt *fAdder4fCt;

} // namespace adder4fct
