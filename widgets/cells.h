#pragma once

#include <QRect>
#include <QString>

namespace widgets {

// A control that a screen reader reads as a table of text: its first row and column are
// the headers, and each cell reads as the screen shows it at that instant.
class Cells {
public:
    virtual ~Cells() = default;
    virtual int columnCount() const = 0;
    virtual int rowCount() const = 0;
    virtual QString shownCell(int column, int row) const = 0;
    // In the control's pixels.
    virtual QRect cellRect(int column, int row) const = 0;
};

} // namespace widgets
