#include "circuits/addsub4f.h"

#include "common/gates.h"
#include "common/grid.h"

namespace addsub4f {

TfAddSub4f *fAddSub4f = nullptr;

TfAddSub4f::TfAddSub4f(QWidget *parent) : widgets::Dialog(parent)
{
    setupUi(this);
}

void TfAddSub4f::FormCreate()
{
    SwitchStatus = common::TStatus(9, false);
    Switches = common::TSwitches(9);
    Switches[0] = {imSwitchA0, shSwitchA0a, shSwitchA0b};
    Switches[1] = {imSwitchA1, shSwitchA1a, shSwitchA1b};
    Switches[2] = {imSwitchA2, shSwitchA2a, shSwitchA2b};
    Switches[3] = {imSwitchA3, shSwitchA3a, shSwitchA3b};
    Switches[8] = {imSwitchM, shSwitchMa, shSwitchMb};
    LedStatus = common::TStatus(14, false);
    Leds = {shLedA0,   shLedA1, shLedA2, shLedA3, // inputs A
            shLedB0,   shLedB1, shLedB2, shLedB3, // inputs B, as wired
            shLedS0,   shLedS1, shLedS2, shLedS3, // sums
            shLedCout, shLedM};
    common::CaptionBits({laA0, laA1, laA2, laA3}, u'A');
    common::CaptionBits({laB0, laB1, laB2, laB3}, u'B');
    common::CaptionBits({laS0, laS1, laS2, laS3}, u'S');
}

void TfAddSub4f::FormActivate()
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

void TfAddSub4f::imSwitchA0Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 0);
}

void TfAddSub4f::imSwitchA1Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 1);
}

void TfAddSub4f::imSwitchA2Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 2);
}

void TfAddSub4f::imSwitchA3Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 3);
}

void TfAddSub4f::imSwitchMClick()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 8);
}

void TfAddSub4f::btCloseClick()
{
    close();
}

void ToggleSwitch(std::span<const common::TSwitchData> SwitchPositions,
                  const common::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const common::TLeds &Leds, common::TStatus &LedStatus, qint32 Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    LedStatus[Index == 8 ? 13 : Index] = SwitchStatus[Index];
    common::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);

    const bool m = SwitchStatus[8];
    QLabel *operation = fAddSub4f->laOperation;
    operation->setText(m ? QStringLiteral("4 bits binary SUBTRACTION:")
                         : QStringLiteral("4 bits binary ADDITION:"));
    operation->adjustSize();

    // M inverts B through the XOR gates and is the carry into the lowest stage.
    common::RippleCarry(LedStatus, m, m);
    common::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAddSub4f->sgSub;
    common::WriteBits(grid, 1, 2, LedStatus, 0);
    common::WriteBits(grid, 2, 2, LedStatus, 4);
    common::WriteBits(grid, 3, 2, LedStatus, 8);
    // The fifth bit is a carry only when incrementing; when decrementing it is the polarity.
    grid->setCell(1, 3, !m && LedStatus[12] ? common::BitText(true) : QString());

    const common::TWord complement =
        common::TwosComplement({LedStatus[11], LedStatus[10], LedStatus[9], LedStatus[8]});
    for (int k = 0; k < 4; ++k) {
        grid->setCell(2 + k, 4, m ? common::BitText(complement[k]) : QString());
    }

    const int a = common::BitsValue(LedStatus, 0);
    const int b = common::BitsValue(LedStatus, 4);
    int s = common::BitsValue(LedStatus, 8);
    if (!m) {
        s += LedStatus[12] ? 16 : 0;
    } else if (a < b) {
        s -= 16;
    }
    grid->setCell(6, 1, common::DecimalText(a));
    grid->setCell(6, 2, common::DecimalText(b));
    grid->setCell(6, 3, common::DecimalText(s));
}

} // namespace addsub4f
