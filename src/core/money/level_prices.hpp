#pragma once

#include "core/money/large_number.hpp"

namespace lw {

/// The prices of the levels still to be bought: `base` times `growth` to a power that rises by one with each level.
class LevelPrices {
public:
    /// `exponent` is that of the next level. The discount takes off three quarters.
    LevelPrices(LargeNumber base, double growth, int exponent, bool isDiscounted);

    /// Zero for a count of zero or less.
    LargeNumber Total(int count) const;

    /// The most levels, up to `limit`, whose total is within the money.
    int Affordable(LargeNumber money, int limit) const;

private:
    LargeNumber next_;
    double growth_;
};

}  // namespace lw
