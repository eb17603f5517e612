#pragma once

#include <algorithm>
#include <cstdint>

#include "core/state/global_constant.hpp"

namespace lw {

/// The limits of a booster to which every ad adds time, in seconds. A negative time left counts as none.
struct StackedBooster {
    constexpr bool CanExtend(std::int64_t timeLeft) const { return WithOneMoreAd(timeLeft) < cap; }
    constexpr std::int64_t WithOneMoreAd(std::int64_t timeLeft) const {
        return std::max<std::int64_t>(timeLeft, 0) + perAd;
    }
    constexpr float ShareOfCap(std::int64_t seconds) const {
        return std::max(0.0F, static_cast<float>(seconds) / static_cast<float>(cap));
    }

    int perAd;
    int cap;
};

inline constexpr StackedBooster TimeBooster{GlobalConstant::TimeBoosterDuration,
                                            GlobalConstant::MaxTimeBoosterDuration};
inline constexpr StackedBooster X10DeliveryBooster{GlobalConstant::X10DeliveryDuration,
                                                   GlobalConstant::MaxX10DeliveryDuration};

}  // namespace lw
