#pragma once

#include "schematic/drawing.h"

class QWidget;

namespace levels {

// What a circuit window draws, read from its controls as they now stand: the wiring's
// elements, the pictures that have pins, the LEDs, the blades its definition marks, and the
// labels (a supply terminal's with its level).
schematic::Drawing drawingOf(const QWidget *window);

} // namespace levels
