#include "circuits/addsub4f.h"

#include "common/gates.h"
#include "common/gridtext.h"
#include "common/subscripts.h"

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
    Leds = {shLedA0, shLedA1, shLedA2, shLedA3, shLedB0, shLedB1, shLedB2,
            shLedB3, shLedS0, shLedS1, shLedS2, shLedS3, shLedCout, shLedM};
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

    bool carry = LedStatus[13];
    for (int i = 0; i < 4; ++i) {
        bool sum = false;
        common::FullAdder(LedStatus[i], LedStatus[4 + i] != LedStatus[13], carry, sum, carry);
        LedStatus[8 + i] = sum;
    }
    LedStatus[12] = carry;
    common::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAddSub4f->sgSub;
    for (int i = 0; i < 4; ++i) {
        grid->setCell(5 - i, 1, common::BitText(LedStatus[i]));
        grid->setCell(5 - i, 2, common::BitText(LedStatus[4 + i]));
        grid->setCell(5 - i, 3, common::BitText(LedStatus[8 + i]));
    }
    // The fifth bit is a carry only when incrementing; when decrementing it is the polarity.
    grid->setCell(1, 3, !m && LedStatus[12] ? QStringLiteral(" 1") : QString());

    const common::TWord complement =
        common::TwosComplement({LedStatus[11], LedStatus[10], LedStatus[9], LedStatus[8]});
    for (int k = 0; k < 4; ++k) {
        grid->setCell(2 + k, 4, m ? common::BitText(complement[k]) : QString());
    }

    int a = 0;
    int b = 0;
    int s = 0;
    for (int i = 0; i < 4; ++i) {
        a += LedStatus[i] << i;
        b += LedStatus[4 + i] << i;
        s += LedStatus[8 + i] << i;
    }
    if (m && a < b) {
        s -= 16;
    } else if (!m) {
        s += 16 * LedStatus[12];
    }
    grid->setCell(6, 1, common::DecimalText(a));
    grid->setCell(6, 2, common::DecimalText(b));
    grid->setCell(6, 3, common::DecimalText(s));
}

} // namespace addsub4f
