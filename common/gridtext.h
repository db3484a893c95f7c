#pragma once

#include <QString>

namespace common {

// Result grid cells: a bit is a space and its digit; a decimal value is right-aligned
// in four characters.
QString BitText(bool bit);
QString DecimalText(int value);

} // namespace common
