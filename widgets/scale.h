#pragma once

#include <QRect>

namespace widgets {

// Layouts are drawn at 120 pixels per inch. One factor maps them to the screen, so every
// control keeps its proportions; Qt's device pixel ratio takes care of high-DPI screens.
class Scale {
public:
    static constexpr double designDpi = 120.0;

    static double factor() { return factor_; }
    static void setFactor(double factor) { factor_ = factor; }

    static int map(int design);
    // Character heights round down: a fallback face a pixel too large would clip cells.
    static int mapFont(int designHeight);
    static QSize map(QSize design);
    // Edges are mapped, not sizes, so that controls that touch in the layout still touch.
    static QRect map(const QRect &design);

private:
    static inline double factor_ = 96.0 / designDpi;
};

} // namespace widgets
