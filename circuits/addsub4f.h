#pragma once

#include "common/display.h"
#include "widgets/dialog.h"

#include "ui_addsub4f.h"

#include <array>

namespace addsub4f {

// 4-bit incrementer-decrementer: an adder-subtractor on the wired B = 0001 whose mode line
// M (switch 8) passes B or its inverse to the adders and is the first carry in.
class TfAddSub4f : public widgets::Dialog, private Ui::TfAddSub4f {
    Q_OBJECT
public:
    explicit TfAddSub4f(QWidget *parent = nullptr);

private slots:
    void FormCreate();
    void FormActivate();
    void imSwitchA0Click();
    void imSwitchA1Click();
    void imSwitchA2Click();
    void imSwitchA3Click();
    void imSwitchMClick();
    void btCloseClick();

private:
    friend void ToggleSwitch(std::span<const common::TSwitchData>, const common::TSwitches &,
                             common::TStatus &, const common::TLeds &, common::TStatus &, qint32);

    common::TLeds Leds;
    common::TSwitches Switches;
    common::TStatus SwitchStatus;
    common::TStatus LedStatus;
};

inline constexpr std::array<common::TSwitchData, 9> SwitchPositions{{
    {u"SwitchA0", 512, 534, 514},
    {u"SwitchA1", 378, 400, 380},
    {u"SwitchA2", 246, 268, 248},
    {u"SwitchA3", 112, 134, 114},
    {u"undef", -1, -1, -1},
    {u"undef", -1, -1, -1},
    {u"undef", -1, -1, -1},
    {u"undef", -1, -1, -1},
    {u"SwitchM", 636, 658, 638},
}};

// Toggles switch Index (0-3 or 8), evaluates the adder-subtractor and writes the operation
// caption and the grid of fAddSub4f.
void ToggleSwitch(std::span<const common::TSwitchData> SwitchPositions,
                  const common::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const common::TLeds &Leds, common::TStatus &LedStatus, qint32 Index);

extern TfAddSub4f *fAddSub4f;

} // namespace addsub4f
