/*
 * Connects the decrementer's form to the shared circuit window and evaluates the circuit when a
 * switch is toggled. FormCreate fills the switch and LED lists, whose order fixes the bit indices;
 * ToggleSwitch flips one status, works out the LEDs and writes their values into the grid.
 * ToggleSwitch is a free function handed to the base constructor and finds the grid through
 * fSubtractor4f, so that pointer must be set before the first toggle.
 */
#include "circuits/subtractor4f.h"

#include "common/gates.h"
#include "common/places.h"
#include "display/grid.h"

#include "ui_subtractor4f.h"

namespace subtractor4f {

using namespace common::place;

TfSubtractor4f *fSubtractor4f = nullptr;

TfSubtractor4f::TfSubtractor4f(QWidget *parent)
    : CircuitWindow(SwitchPositions, ToggleSwitch, QStringLiteral("decrementer"), false, parent),
      ui(std::make_unique<Ui::TfSubtractor4f>())
{
    ui->setupUi(this);
    setUp(ui->sgSub);
}

TfSubtractor4f::~TfSubtractor4f() = default;

void TfSubtractor4f::FormCreate()
{
    Switches = {{ui->imSwitchA0, ui->shSwitchA0a, ui->shSwitchA0b},
                {ui->imSwitchA1, ui->shSwitchA1a, ui->shSwitchA1b},
                {ui->imSwitchA2, ui->shSwitchA2a, ui->shSwitchA2b},
                {ui->imSwitchA3, ui->shSwitchA3a, ui->shSwitchA3b}};
    SwitchStatus = common::TStatus(switchCount, false);
    // Positions 0 to 3 are A, 4 to 7 B, 8 to 11 S and 12 Cout, the lowest bit first in each group.
    Leds = {ui->shLedA0,  ui->shLedA1, ui->shLedA2, ui->shLedA3, // inputs A
            ui->shLedB0,  ui->shLedB1, ui->shLedB2, ui->shLedB3, // inputs B, as wired
            ui->shLedS0,  ui->shLedS1, ui->shLedS2, ui->shLedS3, // sums
            ui->shLedCout};
    LedStatus = common::TStatus(ledCount, false);
    display::CaptionBits({ui->laA0, ui->laA1, ui->laA2, ui->laA3}, u'A');
    display::CaptionBits({ui->laB0, ui->laB1, ui->laB2, ui->laB3}, u'B');
    display::CaptionBits({ui->laS0, ui->laS1, ui->laS2, ui->laS3}, u'S');
}

void TfSubtractor4f::FormActivate()
{
    // A = 0000 minus the wired B = 0001: S = 1111, no carry.
    showReset({b}, {b, sum, sum + 1, sum + 2, sum + 3});
}

void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    // Switch i and the LED of A's bit i share an index, so A must stay first in Leds.
    LedStatus[Index] = SwitchStatus[Index];
    display::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);

    // The carry input of bit 0 is tied to +Vs; each B bit passes an inverter.
    common::RippleCarry(LedStatus, true, true);
    display::DisplayLeds(Leds, LedStatus);

    // A result below zero is the 4-bit word read in two's complement.
    const int va = display::BitsValue(LedStatus, a);
    const int vb = display::BitsValue(LedStatus, b);
    // With A = 0 and B = 1, S is 1111, and 15 − 16 gives −1; with A = 5, S is 4 and nothing is
    // taken off.
    const int s = display::BitsValue(LedStatus, sum) - (va < vb ? common::fifthBitWeight : 0);
    widgets::StringGrid *grid = fSubtractor4f->resultGrid();
    display::WriteNumberRow(grid, 1, 1, LedStatus, a, va);
    display::WriteNumberRow(grid, 2, 1, LedStatus, b, vb);
    display::WriteNumberRow(grid, 3, 1, LedStatus, sum, s);
    display::WriteComplementRow(grid, 4, 1,
                                common::TwosComplement({LedStatus[sum + 3], LedStatus[sum + 2],
                                                        LedStatus[sum + 1], LedStatus[sum]}),
                                true);
}

} // namespace subtractor4f
