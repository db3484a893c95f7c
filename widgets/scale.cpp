#include "widgets/scale.h"

#include <algorithm>
#include <cmath>

namespace widgets {

int Scale::map(int design)
{
    return static_cast<int>(std::lround(design * factor_));
}

int Scale::mapFont(int designHeight)
{
    return std::max(1, static_cast<int>(std::floor(designHeight * factor_ + 1e-9)));
}

QSize Scale::map(QSize design)
{
    return {map(design.width()), map(design.height())};
}

QRect Scale::map(const QRect &design)
{
    const int left = map(design.x());
    const int top = map(design.y());
    return {left, top, map(design.x() + design.width()) - left,
            map(design.y() + design.height()) - top};
}

} // namespace widgets
