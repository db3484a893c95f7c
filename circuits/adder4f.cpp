#include "circuits/adder4f.h"

#include "common/gates.h"
#include "common/grid.h"

namespace adder4f {

TfAdder4f *fAdder4f = nullptr;

TfAdder4f::TfAdder4f(QWidget *parent) : widgets::Dialog(parent)
{
    setupUi(this);
}

void TfAdder4f::FormCreate()
{
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b},
                {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchA2, shSwitchA2a, shSwitchA2b},
                {imSwitchA3, shSwitchA3a, shSwitchA3b}};
    SwitchStatus = common::TStatus(8, false);
    Leds = {shLedA0, shLedA1, shLedA2, shLedA3, // inputs A
            shLedB0, shLedB1, shLedB2, shLedB3, // inputs B, as wired
            shLedS0, shLedS1, shLedS2, shLedS3, // sums
            shLedC};
    LedStatus = common::TStatus(13, false);
    common::CaptionBits({laA0, laA1, laA2, laA3}, u'A');
    common::CaptionBits({laB0, laB1, laB2, laB3}, u'B');
    common::CaptionBits({laS0, laS1, laS2, laS3}, u'S');
}

void TfAdder4f::FormActivate()
{
    for (qsizetype i = 0; i < SwitchStatus.size(); ++i) {
        SwitchStatus[i] = i == 4;
    }
    common::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);
    for (qsizetype i = 0; i < LedStatus.size(); ++i) {
        LedStatus[i] = i == 4 || i == 8;
    }
    common::DisplayLeds(Leds, LedStatus);
}

void TfAdder4f::imSwitchA0Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 0);
}

void TfAdder4f::imSwitchA1Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 1);
}

void TfAdder4f::imSwitchA2Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 2);
}

void TfAdder4f::imSwitchA3Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 3);
}

void TfAdder4f::btCloseClick()
{
    close();
}

void ToggleSwitch(std::span<const common::TSwitchData> SwitchPositions,
                  const common::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const common::TLeds &Leds, common::TStatus &LedStatus, qint32 Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    LedStatus[Index] = SwitchStatus[Index];
    common::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);

    common::RippleCarry(LedStatus, false, false);
    common::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAdder4f->sgAdd;
    common::WriteBits(grid, 1, 2, LedStatus, 0);
    common::WriteBits(grid, 2, 2, LedStatus, 4);
    common::WriteBits(grid, 3, 2, LedStatus, 8);
    grid->setCell(1, 3, LedStatus[12] ? common::BitText(true) : QString());
    const int result = common::BitsValue(LedStatus, 8) + (LedStatus[12] ? 16 : 0);
    grid->setCell(6, 1, common::DecimalText(common::BitsValue(LedStatus, 0)));
    grid->setCell(6, 2, common::DecimalText(common::BitsValue(LedStatus, 4)));
    grid->setCell(6, 3, common::DecimalText(result));
}

} // namespace adder4f
