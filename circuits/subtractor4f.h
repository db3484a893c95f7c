#pragma once

#include "circuits/circuitwindow.h"

#include <array>
#include <memory>

namespace Ui {
class TfSubtractor4f;
}

namespace subtractor4f {

// 4-bit decrementer: a full subtractor computing A + (not B) + 1 for the wired B = 0001.
// Cout lit means the result is zero or positive.
class TfSubtractor4f : public circuits::CircuitWindow {
    Q_OBJECT
public:
    explicit TfSubtractor4f(QWidget *parent = nullptr);
    ~TfSubtractor4f() override;

private slots:
    void FormCreate();
    void FormActivate();
    void imSwitchA0Click() { toggle(0); }
    void imSwitchA1Click() { toggle(1); }
    void imSwitchA2Click() { toggle(2); }
    void imSwitchA3Click() { toggle(3); }

private:
    std::unique_ptr<Ui::TfSubtractor4f> ui;
};

inline constexpr std::array<display::TSwitchData, 4> SwitchPositions{{
    {u"SwitchA0", 512, 534, 514},
    {u"SwitchA1", 378, 400, 380},
    {u"SwitchA2", 246, 268, 248},
    {u"SwitchA3", 112, 134, 114},
}};

// Toggles switch Index, evaluates the subtractor and writes the grid of fSubtractor4f.
void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfSubtractor4f *fSubtractor4f;

} // namespace subtractor4f
