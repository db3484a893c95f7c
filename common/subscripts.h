#pragma once

#include <array>

namespace common {

// Subscript digits U+2080 + d in UTF-8, for captions such as "A" followed by entry 0.
inline constexpr std::array<const char *, 10> Subscripts{
    "\u2080", "\u2081", "\u2082", "\u2083", "\u2084",
    "\u2085", "\u2086", "\u2087", "\u2088", "\u2089",
};

} // namespace common
