#pragma once

#include <QList>

#include <array>

namespace common {

// The weight of a fifth bit: a carry out of bit 3, or the borrow of a negative difference.
inline constexpr int fifthBitWeight = 16;

// A 4-bit word as TwosComplement takes it: index 0 is the most significant bit.
using TWord = std::array<bool, 4>;
// A window's switches, LEDs or signals, by their places.
using TStatus = QList<bool>;

void HalfAdder(bool A, bool B, bool &S, bool &C);
// Two half adders and an OR gate.
void FullAdder(bool A, bool B, bool Cin, bool &S, bool &Cout);
// Four full adders in a ripple-carry chain over a window's status array, laid out as
// common::place says: operand A, operand B (through an XOR with InvertB, as wired), the sums
// and the final carry, which is also returned.
bool RippleCarry(QList<bool> &Status, bool InvertB, bool CarryIn);
// Invert and add one: the negation modulo 16.
TWord TwosComplement(TWord X);

} // namespace common
