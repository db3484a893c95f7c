#pragma once

#include "common/display.h"
#include "widgets/dialog.h"

#include "ui_adder4fct.h"

#include <array>

namespace adder4fct {

// 4-bit incrementer from the full adder's equations contracted for B = 0001, Cin = 0:
// one inverter, then an XOR for each sum and an AND for each carry.
class TfAdder4fCt : public widgets::Dialog, private Ui::TfAdder4fCt {
    Q_OBJECT
public:
    explicit TfAdder4fCt(QWidget *parent = nullptr);

private slots:
    void FormCreate();
    void FormActivate();
    void imSwitchA0Click();
    void imSwitchA1Click();
    void imSwitchA2Click();
    void imSwitchA3Click();
    void btCloseClick();

private:
    friend void ToggleSwitch(std::span<const common::TSwitchData>, const common::TSwitches &,
                             common::TStatus &, const common::TLeds &, common::TStatus &, qint32);

    common::TLeds Leds;
    common::TSwitches Switches;
    common::TStatus SwitchStatus;
    common::TStatus LedStatus;
};

inline constexpr std::array<common::TSwitchData, 4> SwitchPositions{{
    {u"SwitchA0", 480, 502, 482},
    {u"SwitchA1", 346, 368, 348},
    {u"SwitchA2", 214, 236, 216},
    {u"SwitchA3", 80, 102, 82},
}};

// Toggles switch Index, evaluates the gates and writes the grid of fAdder4fCt.
void ToggleSwitch(std::span<const common::TSwitchData> SwitchPositions,
                  const common::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const common::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfAdder4fCt *fAdder4fCt;

} // namespace adder4fct
