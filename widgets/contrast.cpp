/*
 * Measures contrast from relative luminance and picks or adjusts text colours by it. textOn()
 * chooses between black and white, and keptReadable() uses that choice to decide which way to
 * shift the lightness.
 */
#include "widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace widgets::Contrast {

namespace {

double luminance(const QColor &color)
{
    const auto linear = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}

} // namespace

double ratio(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // Ordering the two makes the result independent of the argument order. The 0.05 keeps the
    // divisor above zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor textOn(const QColor &background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ratio(black, background) >= ratio(white, background) ? black : white;
}

QColor keptReadable(const QColor &text, const QColor &background)
{
    if (ratio(text, background) >= readable) {
        return text;
    }
    // Towards white on a dark background, towards black on a light one.
    const bool lighter = textOn(background) == QColor(Qt::white);
    // Hue and saturation are taken once from the original colour, so only the lightness changes
    // from step to step.
    const float hue = text.hslHueF();
    const float saturation = text.hslSaturationF();
    float lightness = text.lightnessF();
    QColor color = text;
    while (ratio(color, background) < readable && lightness > 0.0F && lightness < 1.0F) {
        // The clamp keeps the value in the range fromHslF() accepts, and reaching either end stops
        // the loop.
        lightness = std::clamp(lightness + (lighter ? 0.02F : -0.02F), 0.0F, 1.0F);
        color = QColor::fromHslF(hue, saturation, lightness);
    }
    return color;
}

} // namespace widgets::Contrast
