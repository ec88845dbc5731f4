#pragma once

#include <cmath>
#include <limits>

namespace qv {

// Rounds to the nearest integer, halves to the even neighbour, as the stored formats always did.
// Values beyond the int range are clamped; a value that is no number gives 0.
inline int RoundToInt(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = std::nearbyint(value);
    if (rounded >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(rounded);
}

} // namespace qv
