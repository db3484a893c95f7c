#pragma once

#include "common/gates.h"
#include "display/board.h"

#include <QString>

#include <array>

class QLabel;

namespace widgets {
class StringGrid;
}

namespace display {

// Result grid cells: a bit is a space and its digit; a decimal value is right-aligned
// in four characters.
QString BitText(bool bit);
QString DecimalText(int value);

// Writes the four bits Status[First..First+3] into a grid row, bit 3 in column Bit3Column
// and bit 0 three columns to its right.
void WriteBits(widgets::StringGrid *Grid, int Row, int Bit3Column, const common::TStatus &Status,
               qsizetype First);
// A number's row: its four bits as WriteBits writes them and Decimal in the column after.
void WriteNumberRow(widgets::StringGrid *Grid, int Row, int Bit3Column,
                    const common::TStatus &Status, qsizetype First, int Decimal);
// The two's complement row: Word's bits (most significant first) from Bit3Column on, or
// empty cells where the row does not apply.
void WriteComplementRow(widgets::StringGrid *Grid, int Row, int Bit3Column,
                        const common::TWord &Word, bool Shown);
// The unsigned value of the four bits Status[First..First+3], bit 0 first.
int BitsValue(const common::TStatus &Status, qsizetype First);

// Captions the labels of bits 0..3 with the letter and the subscript digit: A₀ … A₃.
void CaptionBits(const std::array<QLabel *, 4> &Labels, QChar Letter);

} // namespace display
