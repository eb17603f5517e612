#include "core/money/level_prices.hpp"

namespace lw {

LevelPrices::LevelPrices(LargeNumber base, double growth, int exponent, bool isDiscounted)
    : next_(isDiscounted ? base * 0.25 : base), growth_(growth) {
    // Not LargeNumber::Power, which gives zero once it overflows and so would make the dearest levels free.
    for (int i = 0; i < exponent; ++i) next_ *= growth;
}

LargeNumber LevelPrices::Total(int count) const {
    LargeNumber total;
    for (LargeNumber price = next_; count > 0; --count, price *= growth_) total += price;
    return total;
}

int LevelPrices::Affordable(LargeNumber money, int limit) const {
    int count = 0;
    for (LargeNumber price = next_, total = next_; count < limit && total <= money; total += price *= growth_) ++count;
    return count;
}

}  // namespace lw
