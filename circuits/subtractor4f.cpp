#include "circuits/subtractor4f.h"

#include "common/gates.h"
#include "common/grid.h"

namespace subtractor4f {

TfSubtractor4f *fSubtractor4f = nullptr;

TfSubtractor4f::TfSubtractor4f(QWidget *parent) : widgets::Dialog(parent)
{
    setupUi(this);
}

void TfSubtractor4f::FormCreate()
{
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b},
                {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchA2, shSwitchA2a, shSwitchA2b},
                {imSwitchA3, shSwitchA3a, shSwitchA3b}};
    SwitchStatus = common::TStatus(8, false);
    Leds = {shLedA0,  shLedA1, shLedA2, shLedA3, // inputs A
            shLedB0,  shLedB1, shLedB2, shLedB3, // inputs B, as wired
            shLedS0,  shLedS1, shLedS2, shLedS3, // sums
            shLedCout};
    LedStatus = common::TStatus(13, false);
    common::CaptionBits({laA0, laA1, laA2, laA3}, u'A');
    common::CaptionBits({laB0, laB1, laB2, laB3}, u'B');
    common::CaptionBits({laS0, laS1, laS2, laS3}, u'S');
}

void TfSubtractor4f::FormActivate()
{
    for (qsizetype i = 0; i < SwitchStatus.size(); ++i) {
        SwitchStatus[i] = i == 4;
    }
    common::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);
    for (qsizetype i = 0; i < LedStatus.size(); ++i) {
        LedStatus[i] = i == 4 || (i >= 8 && i <= 11);
    }
    common::DisplayLeds(Leds, LedStatus);
}

void TfSubtractor4f::imSwitchA0Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 0);
}

void TfSubtractor4f::imSwitchA1Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 1);
}

void TfSubtractor4f::imSwitchA2Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 2);
}

void TfSubtractor4f::imSwitchA3Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 3);
}

void TfSubtractor4f::btCloseClick()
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

    // The carry input of bit 0 is tied to +Vs; each B bit passes an inverter.
    common::RippleCarry(LedStatus, true, true);
    common::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fSubtractor4f->sgSub;
    common::WriteBits(grid, 1, 1, LedStatus, 0);
    common::WriteBits(grid, 2, 1, LedStatus, 4);
    common::WriteBits(grid, 3, 1, LedStatus, 8);
    const common::TWord complement =
        common::TwosComplement({LedStatus[11], LedStatus[10], LedStatus[9], LedStatus[8]});
    for (int k = 0; k < 4; ++k) {
        grid->setCell(1 + k, 4, common::BitText(complement[k]));
    }

    // A result below zero is the 4-bit word read in two's complement.
    const int a = common::BitsValue(LedStatus, 0);
    const int b = common::BitsValue(LedStatus, 4);
    const int s = common::BitsValue(LedStatus, 8) - (a < b ? 16 : 0);
    grid->setCell(5, 1, common::DecimalText(a));
    grid->setCell(5, 2, common::DecimalText(b));
    grid->setCell(5, 3, common::DecimalText(s));
}

} // namespace subtractor4f
