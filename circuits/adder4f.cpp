/*
 * Runs the window of a four-bit adder whose B input is wired to 0001, so that it shows A + 1.
 * FormCreate binds the widgets to the switch and LED lists, FormActivate shows the reset state,
 * and each toggle passes through the free function ToggleSwitch, which updates the LED states,
 * then the LEDs and the result grid.
 */
#include "circuits/adder4f.h"

#include "common/gates.h"
#include "common/places.h"
#include "display/grid.h"

#include "ui_adder4f.h"

namespace adder4f {

using namespace common::place;

// ToggleSwitch gets no window argument and reaches the grid through this pointer, so it must be
// set before the first toggle.
TfAdder4f *fAdder4f = nullptr;

TfAdder4f::TfAdder4f(QWidget *parent)
    : CircuitWindow(SwitchPositions, ToggleSwitch, QStringLiteral("incrementer"), false, parent),
      ui(std::make_unique<Ui::TfAdder4f>())
{
    // The grid handed to setUp exists only once setupUi has run.
    ui->setupUi(this);
    setUp(ui->sgAdd);
}

// Defined here because unique_ptr needs the complete Ui type to delete it.
TfAdder4f::~TfAdder4f() = default;

void TfAdder4f::FormCreate()
{
    Switches = {{ui->imSwitchA0, ui->shSwitchA0a, ui->shSwitchA0b},
                {ui->imSwitchA1, ui->shSwitchA1a, ui->shSwitchA1b},
                {ui->imSwitchA2, ui->shSwitchA2a, ui->shSwitchA2b},
                {ui->imSwitchA3, ui->shSwitchA3a, ui->shSwitchA3b}};
    SwitchStatus = common::TStatus(switchCount, false);
    // The A LEDs come first, in switch order: ToggleSwitch uses one index for both lists.
    Leds = {ui->shLedA0, ui->shLedA1, ui->shLedA2, ui->shLedA3, // inputs A
            ui->shLedB0, ui->shLedB1, ui->shLedB2, ui->shLedB3, // inputs B, as wired
            ui->shLedS0, ui->shLedS1, ui->shLedS2, ui->shLedS3, // sums
            ui->shLedC};
    LedStatus = common::TStatus(ledCount, false);
    display::CaptionBits({ui->laA0, ui->laA1, ui->laA2, ui->laA3}, u'A');
    display::CaptionBits({ui->laB0, ui->laB1, ui->laB2, ui->laB3}, u'B');
    display::CaptionBits({ui->laS0, ui->laS1, ui->laS2, ui->laS3}, u'S');
}

void TfAdder4f::FormActivate()
{
    // A = 0000 and the wired B = 0001: S = 0001.
    showReset({b}, {b, sum});
}

void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    LedStatus[Index] = SwitchStatus[Index];
    display::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);

    // The sums and carry are read below, so this must follow the change to A.
    common::RippleCarry(LedStatus, false, false);
    display::DisplayLeds(Leds, LedStatus);

    widgets::StringGrid *grid = fAdder4f->resultGrid();
    // With A = 1111 the sum bits are 0000 and the carry alone supplies the value.
    const int result =
        display::BitsValue(LedStatus, sum) + (LedStatus[carryOut] ? common::fifthBitWeight : 0);
    display::WriteNumberRow(grid, 1, 2, LedStatus, a, display::BitsValue(LedStatus, a));
    display::WriteNumberRow(grid, 2, 2, LedStatus, b, display::BitsValue(LedStatus, b));
    display::WriteNumberRow(grid, 3, 2, LedStatus, sum, result);
    grid->setCell(1, 3, LedStatus[carryOut] ? display::BitText(true) : QString());
}

} // namespace adder4f
