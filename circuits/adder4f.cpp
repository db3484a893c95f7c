#include "circuits/adder4f.h"

#include "common/gates.h"
#include "common/gridtext.h"
#include "common/subscripts.h"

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
    Leds = {shLedA0, shLedA1, shLedA2, shLedA3, shLedB0, shLedB1, shLedB2,
            shLedB3, shLedS0, shLedS1, shLedS2, shLedS3, shLedC};
    LedStatus = common::TStatus(13, false);
    const std::array<QLabel *, 4> a{laA0, laA1, laA2, laA3};
    const std::array<QLabel *, 4> b{laB0, laB1, laB2, laB3};
    const std::array<QLabel *, 4> s{laS0, laS1, laS2, laS3};
    for (int i = 0; i < 4; ++i) {
        const QString digit = QString::fromUtf8(common::Subscripts[i]);
        a[i]->setText(u'A' + digit);
        b[i]->setText(u'B' + digit);
        s[i]->setText(u'S' + digit);
    }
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

    bool carry = false;
    for (int i = 0; i < 4; ++i) {
        bool sum = false;
        common::FullAdder(LedStatus[i], LedStatus[4 + i], carry, sum, carry);
        LedStatus[8 + i] = sum;
    }
    LedStatus[12] = carry;
    common::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAdder4f->sgAdd;
    int number1 = 0;
    int number2 = 0;
    int result = 0;
    for (int i = 0; i < 4; ++i) {
        grid->setCell(5 - i, 1, common::BitText(LedStatus[i]));
        grid->setCell(5 - i, 2, common::BitText(LedStatus[4 + i]));
        grid->setCell(5 - i, 3, common::BitText(LedStatus[8 + i]));
        number1 += LedStatus[i] << i;
        number2 += LedStatus[4 + i] << i;
        result += LedStatus[8 + i] << i;
    }
    grid->setCell(1, 3, LedStatus[12] ? QStringLiteral(" 1") : QString());
    result += 16 * LedStatus[12];
    grid->setCell(6, 1, common::DecimalText(number1));
    grid->setCell(6, 2, common::DecimalText(number2));
    grid->setCell(6, 3, common::DecimalText(result));
}

} // namespace adder4f
