#pragma once

#include <QList>

#include <array>

namespace common {

// A 4-bit word as TwosComplement takes it: index 0 is the most significant bit.
using TWord = std::array<bool, 4>;

void HalfAdder(bool A, bool B, bool &S, bool &C);
// Two half adders and an OR gate.
void FullAdder(bool A, bool B, bool Cin, bool &S, bool &Cout);
// Four full adders in a ripple-carry chain over a window's status array: operand A in
// Status[0..3], B in Status[4..7] (through an XOR with InvertB, as wired), the sums into
// Status[8..11] and the final carry into Status[12], which is also returned.
bool RippleCarry(QList<bool> &Status, bool InvertB, bool CarryIn);
// Invert and add one: the negation modulo 16.
TWord TwosComplement(TWord X);

} // namespace common
