#pragma once

#include <concepts>
#include <limits>

namespace lw {

/// Truncates towards zero. A value beyond the integer's range gives its nearest end, and NaN gives zero.
template <std::integral Integer = int>
constexpr Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

}  // namespace lw
