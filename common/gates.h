#pragma once

#include <array>

namespace common {

// A 4-bit word as TwosComplement takes it: index 0 is the most significant bit.
using TWord = std::array<bool, 4>;

void HalfAdder(bool A, bool B, bool &S, bool &C);
// Two half adders and an OR gate.
void FullAdder(bool A, bool B, bool Cin, bool &S, bool &Cout);
// Invert and add one: the negation modulo 16.
TWord TwosComplement(TWord X);

} // namespace common
