/*
 * Models addition gate by gate: FullAdder() is made of two HalfAdder() calls, and RippleCarry()
 * chains four full adders, each taking the carry of the one before. TwosComplement() stands apart
 * and works on words with the opposite bit order.
 */
#include "common/gates.h"

#include "common/places.h"

namespace common {

void HalfAdder(bool A, bool B, bool &S, bool &C)
{
    S = A != B;
    C = A && B;
}

void FullAdder(bool A, bool B, bool Cin, bool &S, bool &Cout)
{
    bool partialSum = false;
    bool firstCarry = false;
    bool secondCarry = false;
    HalfAdder(A, B, partialSum, firstCarry);
    HalfAdder(Cin, partialSum, S, secondCarry);
    Cout = firstCarry || secondCarry;
}

bool RippleCarry(QList<bool> &Status, bool InvertB, bool CarryIn)
{
    bool carry = CarryIn;
    for (int i = 0; i < 4; ++i) {
        bool sum = false;
        // With InvertB and CarryIn both set this gives A - B: 5 - 3 becomes 5 + 12 + 1 = 18, so
        // sum 2 and carry 1. Cin is taken by value, so carry can serve as both arguments.
        FullAdder(Status[place::a + i], Status[place::b + i] != InvertB, carry, sum, carry);
        Status[place::sum + i] = sum;
    }
    Status[place::carryOut] = carry;
    return carry;
}

TWord TwosComplement(TWord X)
{
    TWord inverted{};
    for (int i = 0; i < 4; ++i) {
        inverted[i] = !X[i];
    }
    TWord result{};
    int carry = 1;
    // Index 3 is the lowest bit, so the carry runs backwards; for 0 it leaves the top and is
    // dropped.
    for (int i = 3; i >= 0; --i) {
        const int sum = carry + (inverted[i] ? 1 : 0);
        result[i] = sum == 1;
        carry = sum > 1 ? 1 : 0;
    }
    return result;
}

} // namespace common
