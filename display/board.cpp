/*
 * Shows the state of switches and LEDs by moving and restyling their widgets. The two Display
 * functions walk a list of controls and a status array by the same index and hand each control to
 * PositionSwitch or SetLed.
 */
#include "display/board.h"

#include "widgets/image.h"
#include "widgets/shape.h"

namespace display {

namespace {

constexpr qint32 closedDrop = 10;

} // namespace

void PositionSwitch(std::span<const TSwitchData> Table, widgets::Image *Image,
                    widgets::Shape *Blade, widgets::Shape *Handle, bool Closed)
{
    const QString objectName = Image->objectName();
    // A view into objectName, which must stay alive as long as name is used. Names of two
    // characters or fewer give an empty view.
    const QStringView name =
        objectName.size() > 2 ? QStringView(objectName).sliced(2) : QStringView();
    const TSwitchData *match = nullptr;
    for (const TSwitchData &row : Table) {
        if (row.SwitchName != u"undef" && row.SwitchName == name) {
            // The search goes on after a match, so of several rows with the same name the last one
            // counts.
            match = &row;
        }
    }
    if (match == nullptr) {
        return;
    }
    const qint32 drop = Closed ? closedDrop : 0;
    // Set from the table's rest position, not from the present one, so repeated calls do not add
    // up: an ImageTop of 100 gives 110 each time the switch is closed.
    Image->setTop(match->ImageTop + drop);
    Blade->setTop(match->BladeTop + drop);
    Handle->setTop(match->HandleTop + drop);
    Image->setOn(Closed);
}

void DisplaySwitches(std::span<const TSwitchData> Table, const TSwitches &Switches,
                     const common::TStatus &Status)
{
    for (qsizetype i = 0; i < Switches.size(); ++i) {
        const TSwitch &item = Switches[i];
        // Places without a switch are skipped but keep their index, so the later switches still
        // match their status.
        if (item.SwitchImage != nullptr) {
            PositionSwitch(Table, item.SwitchImage, item.BladeShape, item.HandleShape, Status[i]);
        }
    }
}

void SetLed(widgets::Shape *Led, bool Lit)
{
    Led->setBrushStyle(Lit ? Qt::SolidPattern : Qt::DiagCrossPattern);
    Led->setOn(Lit);
}

void DisplayLeds(const TLeds &Leds, const common::TStatus &Status)
{
    for (qsizetype i = 0; i < Leds.size(); ++i) {
        SetLed(Leds[i], Status[i]);
    }
}

} // namespace display
