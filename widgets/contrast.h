#pragma once

#include <QColor>

// Contrast of text against what is behind it, as the web's accessibility guidelines measure
// it: 1 for equal colours up to 21 for black on white; 4.5 is the least for body text.
namespace widgets::Contrast {

inline constexpr double readable = 4.5;

double ratio(const QColor &a, const QColor &b);

// Black or white, whichever stands out more on the background.
QColor textOn(const QColor &background);

// The text colour itself if it is readable on the background; else the same hue made
// lighter or darker until it is.
QColor keptReadable(const QColor &text, const QColor &background);

} // namespace widgets::Contrast
