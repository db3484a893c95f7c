#pragma once

#include <QtGlobal>

// Where the adder-based windows keep each signal in their status arrays. A group of four
// holds bit 0 first.
namespace common::place {

inline constexpr qsizetype a = 0;          // A0..A3: switches and their LEDs
inline constexpr qsizetype b = 4;          // B0..B3, as wired
inline constexpr qsizetype sum = 8;        // S0..S3
inline constexpr qsizetype carryOut = 12;  // Cout of the last stage
inline constexpr qsizetype modeSwitch = 8; // switch M, in the switch status
inline constexpr qsizetype modeLed = 13;   // LED M, in the LED status

// The arrays' sizes: the switches A and B, the LEDs of A, B, S and Cout; and with M.
inline constexpr qsizetype switchCount = b + 4;
inline constexpr qsizetype ledCount = carryOut + 1;
inline constexpr qsizetype switchCountWithMode = modeSwitch + 1;
inline constexpr qsizetype ledCountWithMode = modeLed + 1;

} // namespace common::place
