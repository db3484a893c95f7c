#include "circuits/circuitwindow.h"

#include "circuits/signalview.h"
#include "common/places.h"
#include "widgets/stringgrid.h"

#include <algorithm>
#include <utility>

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
                             QString circuit, bool hasMode, QWidget *parent)
    : widgets::Dialog(parent), switchPositions_(switchPositions), toggle_(toggle),
      circuit_(std::move(circuit)), hasMode_(hasMode),
      signalView_(new SignalView(this, Leds, LedStatus))
{
    connect(signalView_, &SignalView::settled, this, [this] { resultGrid_->setHeld(false); });
}

QString CircuitWindow::pictureName() const
{
    QString name = circuit_ + QStringLiteral("-A");
    for (qsizetype bit = 3; bit >= 0; --bit) {
        name += SwitchStatus.value(common::place::a + bit) ? u'1' : u'0';
    }
    if (hasMode_) {
        name +=
            QStringLiteral("-M") + (SwitchStatus.value(common::place::modeSwitch) ? u'1' : u'0');
    }
    return name;
}

void CircuitWindow::toggle(qint32 Index)
{
    // With the carry rippling, the grid shows the click's result when the LEDs do.
    if (signalView_->rippleOn()) {
        resultGrid_->setHeld(true);
    }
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
    // Levels kept on show the reset switches.
    signalView_->followClick();
}

void CircuitWindow::btCloseClick()
{
    close();
}

} // namespace circuits
