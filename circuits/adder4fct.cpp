/*
 * Works a 4-bit incrementer, A + 1, from clicks on the four switches of A. FormCreate fills the
 * switch and LED tables and sizes their status arrays, so it has to run before the first reset or
 * click, which index them directly. ToggleSwitch then flips one input, derives sums and carry, and
 * redraws switches, LEDs and grid. It reaches the grid through fAdder4fCt, which must point to the
 * window by then.
 */
#include "circuits/adder4fct.h"

#include "common/subscripts.h"
#include "display/grid.h"

#include "ui_adder4fct.h"

#include <utility>

namespace adder4fct {

namespace {

// Where this window keeps each signal in its status arrays; there is no operand B.
namespace place {
constexpr qsizetype a = 0;
constexpr qsizetype sum = 4;
constexpr qsizetype carryOut = 8;
// A switch and the LED of its input share one index, so the switches end where the sums begin:
// inputs 0 to 3, sums 4 to 7, carry 8, nine LEDs in all.
constexpr qsizetype switchCount = sum;
constexpr qsizetype ledCount = carryOut + 1;
} // namespace place

} // namespace

TfAdder4fCt *fAdder4fCt = nullptr;

TfAdder4fCt::TfAdder4fCt(QWidget *parent)
    : CircuitWindow(SwitchPositions, ToggleSwitch, QStringLiteral("incrementer-contraction"), false,
                    parent),
      ui(std::make_unique<Ui::TfAdder4fCt>())
{
    // The controls must exist first, because setUp reads the grid's cells and searches the
    // window's children.
    ui->setupUi(this);
    setUp(ui->sgAdd);
}

TfAdder4fCt::~TfAdder4fCt() = default;

void TfAdder4fCt::FormCreate()
{
    Switches = {{ui->imSwitchA0, ui->shSwitchA0a, ui->shSwitchA0b},
                {ui->imSwitchA1, ui->shSwitchA1a, ui->shSwitchA1b},
                {ui->imSwitchA2, ui->shSwitchA2a, ui->shSwitchA2b},
                {ui->imSwitchA3, ui->shSwitchA3a, ui->shSwitchA3b}};
    SwitchStatus = common::TStatus(place::switchCount, false);
    Leds = {ui->shLedA0, ui->shLedA1, ui->shLedA2, ui->shLedA3, // inputs A
            ui->shLedS0, ui->shLedS1, ui->shLedS2, ui->shLedS3, // sums
            ui->shLedC};
    LedStatus = common::TStatus(place::ledCount, false);

    display::CaptionBits({ui->laA0, ui->laA1, ui->laA2, ui->laA3}, u'A');
    display::CaptionBits({ui->laS0, ui->laS1, ui->laS2, ui->laS3}, u'S');

    // The derivation is written with plain digits and "i"; show them as subscripts.
    const QString sub0 = QString::fromUtf8(common::Subscripts[0]);
    const QString sub1 = QString::fromUtf8(common::Subscripts[1]);
    // Order matters: Ci+1 stands before Ci, which would otherwise turn it into Cᵢ+1 and leave the
    // longer pattern nothing to match.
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
    QString text = ui->edContraction->toPlainText();
    for (const auto &[pattern, replacement] : replacements) {
        text.replace(pattern, replacement);
    }
    ui->edContraction->setPlainText(text);
}

void TfAdder4fCt::FormActivate()
{
    // A = 0000: S = 0001.
    showReset({}, {place::sum});
}

void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    LedStatus[Index] = SwitchStatus[Index];
    display::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);

    LedStatus[place::sum] = !SwitchStatus[0];
    bool carry = SwitchStatus[0];
    // Each sum uses the carry from the stage below, so it is taken before carry is overwritten.
    // For A = 0011, S0 is 0 with carry 1, S1 is 0 with carry 1, S2 is 1 with carry 0 and S3 is 0:
    // S = 0100.
    for (int i = 1; i < 4; ++i) {
        LedStatus[place::sum + i] = SwitchStatus[i] != carry;
        carry = SwitchStatus[i] && carry;
    }
    LedStatus[place::carryOut] = carry;
    display::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAdder4fCt->resultGrid();
    const int result =
        display::BitsValue(LedStatus, place::sum) + (carry ? common::fifthBitWeight : 0);
    display::WriteNumberRow(grid, 1, 2, LedStatus, place::a,
                            display::BitsValue(LedStatus, place::a));
    display::WriteNumberRow(grid, 2, 2, LedStatus, place::sum, result);
    // Without a carry the cell is emptied, or the bit from an earlier click would stay. It is set
    // only for A = 1111.
    grid->setCell(1, 2, carry ? display::BitText(true) : QString());
}

} // namespace adder4fct
