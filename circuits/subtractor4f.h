#pragma once

#include "common/display.h"
#include "widgets/dialog.h"

#include "ui_subtractor4f.h"

#include <array>

namespace subtractor4f {

// 4-bit decrementer: a full subtractor computing A + (not B) + 1 for the wired B = 0001.
// Cout lit means the result is zero or positive.
class TfSubtractor4f : public widgets::Dialog, private Ui::TfSubtractor4f {
    Q_OBJECT
public:
    explicit TfSubtractor4f(QWidget *parent = nullptr);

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

// Toggles switch Index, evaluates the subtractor and writes the grid of fSubtractor4f.
void ToggleSwitch(std::span<const common::TSwitchData> SwitchPositions,
                  const common::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const common::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfSubtractor4f *fSubtractor4f;

} // namespace subtractor4f
