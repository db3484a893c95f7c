#pragma once

#include "common/display.h"
#include "widgets/dialog.h"

#include "ui_adder4f.h"

#include <array>

namespace adder4f {

// 4-bit incrementer: a ripple-carry full adder adding A to the wired B = 0001.
class TfAdder4f : public widgets::Dialog, private Ui::TfAdder4f {
    Q_OBJECT
public:
    explicit TfAdder4f(QWidget *parent = nullptr);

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

    common::TSwitches Switches;
    common::TStatus SwitchStatus;
    common::TLeds Leds;
    common::TStatus LedStatus;
};

inline constexpr std::array<common::TSwitchData, 4> SwitchPositions{{
    {u"SwitchA0", 512, 534, 514},
    {u"SwitchA1", 378, 400, 380},
    {u"SwitchA2", 246, 268, 248},
    {u"SwitchA3", 112, 134, 114},
}};

// Toggles switch Index, evaluates the adder and writes the grid of fAdder4f.
void ToggleSwitch(std::span<const common::TSwitchData> SwitchPositions,
                  const common::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const common::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfAdder4f *fAdder4f;

} // namespace adder4f
