#include "circuits/addsub4f.h"

#include "common/gates.h"
#include "display/grid.h"

#include "ui_addsub4f.h"

namespace addsub4f {

using namespace common::place;

TfAddSub4f *fAddSub4f = nullptr;

TfAddSub4f::TfAddSub4f(QWidget *parent)
    : CircuitWindow(SwitchPositions, ToggleSwitch, QStringLiteral("incrementer-decrementer"), true,
                    parent),
      ui(std::make_unique<Ui::TfAddSub4f>())
{
    ui->setupUi(this);
    setUp(ui->sgSub, ui->laOperation);
}

TfAddSub4f::~TfAddSub4f() = default;

QLabel *TfAddSub4f::operationCaption() const
{
    return ui->laOperation;
}

void TfAddSub4f::FormCreate()
{
    SwitchStatus = common::TStatus(switchCountWithMode, false);
    Switches = display::TSwitches(switchCountWithMode);
    Switches[0] = {ui->imSwitchA0, ui->shSwitchA0a, ui->shSwitchA0b};
    Switches[1] = {ui->imSwitchA1, ui->shSwitchA1a, ui->shSwitchA1b};
    Switches[2] = {ui->imSwitchA2, ui->shSwitchA2a, ui->shSwitchA2b};
    Switches[3] = {ui->imSwitchA3, ui->shSwitchA3a, ui->shSwitchA3b};
    Switches[modeSwitch] = {ui->imSwitchM, ui->shSwitchMa, ui->shSwitchMb};
    LedStatus = common::TStatus(ledCountWithMode, false);
    Leds = {ui->shLedA0,   ui->shLedA1, ui->shLedA2, ui->shLedA3, // inputs A
            ui->shLedB0,   ui->shLedB1, ui->shLedB2, ui->shLedB3, // inputs B, as wired
            ui->shLedS0,   ui->shLedS1, ui->shLedS2, ui->shLedS3, // sums
            ui->shLedCout, ui->shLedM};
    display::CaptionBits({ui->laA0, ui->laA1, ui->laA2, ui->laA3}, u'A');
    display::CaptionBits({ui->laB0, ui->laB1, ui->laB2, ui->laB3}, u'B');
    display::CaptionBits({ui->laS0, ui->laS1, ui->laS2, ui->laS3}, u'S');
}

void TfAddSub4f::FormActivate()
{
    // M open: A = 0000 plus the wired B = 0001, S = 0001.
    showReset({b}, {b, sum});
}

void ToggleSwitch(std::span<const display::TSwitchData> SwitchPositions,
                  const display::TSwitches &Switches, common::TStatus &SwitchStatus,
                  const display::TLeds &Leds, common::TStatus &LedStatus, qint32 Index)
{
    SwitchStatus[Index] = !SwitchStatus[Index];
    LedStatus[Index == modeSwitch ? modeLed : Index] = SwitchStatus[Index];
    display::DisplaySwitches(SwitchPositions, Switches, SwitchStatus);

    const bool m = SwitchStatus[modeSwitch];
    QLabel *operation = fAddSub4f->operationCaption();
    operation->setText(m ? TfAddSub4f::tr("4 bits binary SUBTRACTION:")
                         : TfAddSub4f::tr("4 bits binary ADDITION:"));
    // It grows to its caption, and keeps its defined height, so that the text does not jump
    // on the first click, and a relayout (zoom, full screen) lays it out the same.
    operation->resize(operation->size().expandedTo(operation->sizeHint()));

    // M inverts B through the XOR gates and is the carry into the lowest stage.
    common::RippleCarry(LedStatus, m, m);
    display::DisplayLeds(Leds, LedStatus);

    const int va = display::BitsValue(LedStatus, a);
    const int vb = display::BitsValue(LedStatus, b);
    int s = display::BitsValue(LedStatus, sum);
    if (!m) {
        s += LedStatus[carryOut] ? common::fifthBitWeight : 0;
    } else if (va < vb) {
        s -= common::fifthBitWeight;
    }
    widgets::StringGrid *grid = fAddSub4f->resultGrid();
    display::WriteNumberRow(grid, 1, 2, LedStatus, a, va);
    display::WriteNumberRow(grid, 2, 2, LedStatus, b, vb);
    display::WriteNumberRow(grid, 3, 2, LedStatus, sum, s);
    // The fifth bit is a carry only when incrementing; when decrementing it is the polarity.
    grid->setCell(1, 3, !m && LedStatus[carryOut] ? display::BitText(true) : QString());
    display::WriteComplementRow(grid, 4, 2,
                                common::TwosComplement({LedStatus[sum + 3], LedStatus[sum + 2],
                                                        LedStatus[sum + 1], LedStatus[sum]}),
                                m);
}

} // namespace addsub4f
