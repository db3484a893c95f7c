#pragma once

#include "common/gates.h"

#include <QList>
#include <QStringView>

#include <span>

namespace widgets {
class Image;
class Shape;
} // namespace widgets

namespace display {

// A switch's rest (open) position. Rows named "undef" hold places without a switch.
struct TSwitchData {
    QStringView SwitchName;
    qint32 ImageTop;
    qint32 BladeTop;
    qint32 HandleTop;
};

// The three moving controls of one switch; all empty where a status index has no switch.
struct TSwitch {
    widgets::Image *SwitchImage = nullptr;
    widgets::Shape *BladeShape = nullptr;
    widgets::Shape *HandleShape = nullptr;
};

using TSwitches = QList<TSwitch>;
using TLeds = QList<widgets::Shape *>;

// Moves a switch to its open or closed (10 px lower) position, found by the image's
// name less its two-letter prefix. A name in no row leaves the switch where it is.
void PositionSwitch(std::span<const TSwitchData> Table, widgets::Image *Image,
                    widgets::Shape *Blade, widgets::Shape *Handle, bool Closed);
void DisplaySwitches(std::span<const TSwitchData> Table, const TSwitches &Switches,
                     const common::TStatus &Status);
// Lit is a solid fill, dark a cross-hatch in the same colour.
void SetLed(widgets::Shape *Led, bool Lit);
void DisplayLeds(const TLeds &Leds, const common::TStatus &Status);

} // namespace display
