#include "circuits/adder4fct.h"

#include "common/grid.h"
#include "common/subscripts.h"

#include <utility>

namespace adder4fct {

TfAdder4fCt *fAdder4fCt = nullptr;

TfAdder4fCt::TfAdder4fCt(QWidget *parent) : widgets::Dialog(parent)
{
    setupUi(this);
}

void TfAdder4fCt::FormCreate()
{
    Switches = {{imSwitchA0, shSwitchA0a, shSwitchA0b},
                {imSwitchA1, shSwitchA1a, shSwitchA1b},
                {imSwitchA2, shSwitchA2a, shSwitchA2b},
                {imSwitchA3, shSwitchA3a, shSwitchA3b}};
    SwitchStatus = common::TStatus(4, false);
    Leds = {shLedA0, shLedA1, shLedA2, shLedA3, // inputs A
            shLedS0, shLedS1, shLedS2, shLedS3, // sums
            shLedC};
    LedStatus = common::TStatus(9, false);

    common::CaptionBits({laA0, laA1, laA2, laA3}, u'A');
    common::CaptionBits({laS0, laS1, laS2, laS3}, u'S');

    // The derivation is written with plain digits and "i"; show them as subscripts.
    const QString sub0 = QString::fromUtf8(common::Subscripts[0]);
    const QString sub1 = QString::fromUtf8(common::Subscripts[1]);
    const std::array<std::pair<QString, QString>, 14> replacements{{
        {QStringLiteral("A0"), u'A' + sub0},
        {QStringLiteral("B0"), u'B' + sub0},
        {QStringLiteral("C0"), u'C' + sub0},
        {QStringLiteral("S0"), u'S' + sub0},
        {QStringLiteral("Ā0"), QStringLiteral("Ā") + sub0},
        {QStringLiteral("A1"), u'A' + sub1},
        {QStringLiteral("B1"), u'B' + sub1},
        {QStringLiteral("C1"), u'C' + sub1},
        {QStringLiteral("S1"), u'S' + sub1},
        {QStringLiteral("Ai"), QStringLiteral("Aᵢ")},
        {QStringLiteral("Bi"), QStringLiteral("Bᵢ")},
        {QStringLiteral("Ci+1"), QStringLiteral("Cᵢ₊") + sub1},
        {QStringLiteral("Ci"), QStringLiteral("Cᵢ")},
        {QStringLiteral("Si"), QStringLiteral("Sᵢ")},
    }};
    // One after the other on the whole text, which is then laid out once.
    QString text = edContraction->toPlainText();
    for (const auto &[pattern, replacement] : replacements) {
        text.replace(pattern, replacement);
    }
    edContraction->setPlainText(text);
}

void TfAdder4fCt::FormActivate()
{
    SwitchStatus.fill(false);
    common::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);
    for (qsizetype i = 0; i < LedStatus.size(); ++i) {
        LedStatus[i] = i == 4;
    }
    common::DisplayLeds(Leds, LedStatus);
}

void TfAdder4fCt::imSwitchA0Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 0);
}

void TfAdder4fCt::imSwitchA1Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 1);
}

void TfAdder4fCt::imSwitchA2Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 2);
}

void TfAdder4fCt::imSwitchA3Click()
{
    ToggleSwitch(SwitchPositions, Switches, SwitchStatus, Leds, LedStatus, 3);
}

void TfAdder4fCt::btCloseClick()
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

    LedStatus[4] = !SwitchStatus[0];
    bool carry = SwitchStatus[0];
    for (int i = 1; i < 4; ++i) {
        LedStatus[4 + i] = SwitchStatus[i] != carry;
        carry = SwitchStatus[i] && carry;
    }
    LedStatus[8] = carry;
    common::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAdder4fCt->sgAdd;
    common::WriteBits(grid, 1, 2, LedStatus, 0);
    common::WriteBits(grid, 2, 2, LedStatus, 4);
    grid->setCell(1, 2, LedStatus[8] ? common::BitText(true) : QString());
    const int result = common::BitsValue(LedStatus, 4) + (LedStatus[8] ? 16 : 0);
    grid->setCell(6, 1, common::DecimalText(common::BitsValue(LedStatus, 0)));
    grid->setCell(6, 2, common::DecimalText(result));
}

} // namespace adder4fct
