#include "circuits/circuitwindow.h"

#include "circuits/signalview.h"

#include <algorithm>

namespace circuits {

namespace {

void resetStatus(common::TStatus &status, std::initializer_list<qsizetype> set)
{
    for (qsizetype i = 0; i < status.size(); ++i) {
        status[i] = std::find(set.begin(), set.end(), i) != set.end();
    }
}

} // namespace

CircuitWindow::CircuitWindow(std::span<const common::TSwitchData> switchPositions, Toggle toggle,
                             QWidget *parent)
    : widgets::Dialog(parent), switchPositions_(switchPositions), toggle_(toggle),
      signalView_(new SignalView(this, Leds, LedStatus))
{
}

void CircuitWindow::toggle(qint32 Index)
{
    toggle_(switchPositions_, Switches, SwitchStatus, Leds, LedStatus, Index);
    signalView_->followClick();
}

void CircuitWindow::showReset(std::initializer_list<qsizetype> setSwitches,
                              std::initializer_list<qsizetype> litLeds)
{
    signalView_->reset();
    resetStatus(SwitchStatus, setSwitches);
    common::DisplaySwitches(switchPositions_, Switches, SwitchStatus);
    resetStatus(LedStatus, litLeds);
    common::DisplayLeds(Leds, LedStatus);
}

void CircuitWindow::btCloseClick()
{
    close();
}

} // namespace circuits
