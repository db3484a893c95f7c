/*
 * Pads bits and decimal values with leading spaces to a minimum width.
 */
#include "common/gridtext.h"

namespace common {

QString BitText(bool bit)
{
    return bit ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

QString DecimalText(int value)
{
    return QStringLiteral("%1").arg(value, 4);
}

} // namespace common
