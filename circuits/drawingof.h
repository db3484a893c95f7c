#pragma once

#include "schematic/drawing.h"

class QWidget;

namespace circuits {

// What a circuit window draws, read from its controls as they now stand: the wiring's
// elements, the pictures that have pins, the LEDs, the flat rectangles that may be blades,
// and the labels.
schematic::Drawing drawingOf(const QWidget *window);

} // namespace circuits
