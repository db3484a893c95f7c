/*
 * Converts layout coordinates into screen pixels with a factor and origin stored as dynamic
 * properties on the top-level window. Any widget inside finds them through its window, so one
 * write serves the whole window. Rounding happens per edge or per character height, so
 * neighbouring controls agree on shared pixels.
 */
#include "widgets/scale.h"

#include <QScreen>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace widgets {

namespace {

const char *const factorProperty = "designFactor";
const char *const originProperty = "designOrigin";

} // namespace

// A window whose factor was never set gets the default factor and a zero origin.
Scale Scale::of(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QVariant factor = window->property(factorProperty);
    if (!factor.isValid()) {
        return Scale();
    }
    return Scale(factor.toDouble(), window->property(originProperty).toPoint());
}

// Pass the top-level window itself, since the lookup reads only from there. Nothing is laid out or
// repainted here.
void Scale::set(QWidget *window, const Scale &scale)
{
    window->setProperty(factorProperty, scale.factor_);
    window->setProperty(originProperty, scale.origin_);
}

double Scale::fitting(const QScreen *screen)
{
    constexpr int frame = frameAllowance;
    double factor = ordinaryFactor;
    if (screen != nullptr && !largest_.isEmpty()) {
        const QRect room = screen->availableGeometry();
        factor = std::min({factor, double(room.width() - frame) / largest_.width(),
                           double(room.height() - frame) / largest_.height()});
    }
    return factor;
}

QRect Scale::keptOn(QRect frame, const QRect &room)
{
    // QRect's right() is the last pixel inside, hence the + 1: in a room 0 to 1919, a frame 400
    // wide at 1700 moves to 1520. The outer max lets the left edge win when the frame is too wide.
    frame.moveLeft(std::max(room.left(), std::min(frame.left(), room.right() + 1 - frame.width())));
    frame.moveTop(std::max(room.top(), std::min(frame.top(), room.bottom() + 1 - frame.height())));
    return frame;
}

QFont Scale::zoomed(QFont font) const
{
    const double grown = factor_ / ordinaryFactor;
    if (grown > 1.0) {
        // A font specified in points reports a pixel size of -1, so each kind grows in its own
        // unit.
        if (font.pixelSize() > 0) {
            font.setPixelSize(qRound(font.pixelSize() * grown));
        } else {
            font.setPointSizeF(font.pointSizeF() * grown);
        }
    }
    return font;
}

int Scale::map(int design) const
{
    return static_cast<int>(std::lround(design * factor_));
}

int Scale::mapFont(int designHeight) const
{
    const auto roundedDown = [designHeight](double factor) {
        // The tiny addition keeps a product that lands just under a whole number from losing a
        // pixel.
        return std::max(1, static_cast<int>(std::floor(designHeight * factor + 1e-9)));
    };
    if (factor_ >= ordinaryFactor) {
        return roundedDown(factor_);
    }
    // Below the ordinary size the ordinary height shrinks with the window, to the nearest
    // pixel: a window fitted to a small screen keeps the ordinary text where it can, and a
    // step between the two leaves most heights as they are.
    return std::max(
        1, static_cast<int>(std::lround(roundedDown(ordinaryFactor) * factor_ / ordinaryFactor)));
}

QSize Scale::map(QSize design) const
{
    return {map(design.width()), map(design.height())};
}

QRect Scale::map(const QRect &design) const
{
    // At 0.8, a control at 3 with width 3 spans 2 to 5, and its neighbour at 6 starts at 5;
    // mapping the width alone would give 2 and leave a gap.
    const int left = map(design.x());
    const int top = map(design.y());
    return {left, top, map(design.x() + design.width()) - left,
            map(design.y() + design.height()) - top};
}

} // namespace widgets
