/*
 * Turns status bits into grid text and numbers. Status arrays hold bit 0 first while the grid
 * shows bit 3 first, so WriteBits reverses the order; a TWord is already most significant first
 * and is written as it stands.
 */
#include "display/grid.h"

#include "common/subscripts.h"
#include "widgets/stringgrid.h"

#include <QLabel>

namespace display {

QString BitText(bool bit)
{
    return bit ? QStringLiteral(" 1") : QStringLiteral(" 0");
}

QString DecimalText(int value)
{
    // 6 becomes three spaces and the digit; a text longer than four characters is not cut.
    return QStringLiteral("%1").arg(value, 4);
}

void WriteBits(widgets::StringGrid *Grid, int Row, int Bit3Column, const common::TStatus &Status,
               qsizetype First)
{
    for (int i = 0; i < 4; ++i) {
        // With First = 4 and Bit3Column = 1, Status[4] goes to column 4 and Status[7] to column 1.
        Grid->setCell(Bit3Column + 3 - i, Row, BitText(Status[First + i]));
    }
}

void WriteNumberRow(widgets::StringGrid *Grid, int Row, int Bit3Column,
                    const common::TStatus &Status, qsizetype First, int Decimal)
{
    WriteBits(Grid, Row, Bit3Column, Status, First);
    Grid->setCell(Bit3Column + 4, Row, DecimalText(Decimal));
}

void WriteComplementRow(widgets::StringGrid *Grid, int Row, int Bit3Column,
                        const common::TWord &Word, bool Shown)
{
    for (int k = 0; k < 4; ++k) {
        // The cells are written even when not shown, so that an earlier word is cleared.
        Grid->setCell(Bit3Column + k, Row, Shown ? BitText(Word[k]) : QString());
    }
}

int BitsValue(const common::TStatus &Status, qsizetype First)
{
    int value = 0;
    for (int i = 0; i < 4; ++i) {
        // Bits 0, 1, 1, 0 from First on give 2 + 4 = 6; the result lies in 0..15.
        value += Status[First + i] ? 1 << i : 0;
    }
    return value;
}

void CaptionBits(const std::array<QLabel *, 4> &Labels, QChar Letter)
{
    for (int i = 0; i < 4; ++i) {
        Labels[i]->setText(Letter + QString::fromUtf8(common::Subscripts[i]));
    }
}

} // namespace display
