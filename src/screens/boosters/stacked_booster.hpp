#pragma once

#include <algorithm>
#include <cstdint>

#include "core/state/global_constant.hpp"

namespace lw {

class GameController;
class PlayerData;

/// A booster to which every ad adds time. Times are in seconds, and a negative time left counts as none.
struct StackedBooster {
    constexpr bool CanExtend(std::int64_t timeLeft) const { return WithOneMoreAd(timeLeft) < cap; }
    constexpr std::int64_t WithOneMoreAd(std::int64_t timeLeft) const {
        return std::max<std::int64_t>(timeLeft, 0) + perAd;
    }
    constexpr float ShareOfCap(std::int64_t seconds) const {
        return std::max(0.0F, static_cast<float>(seconds) / static_cast<float>(cap));
    }

    /// Adds one ad's time, and saves at once.
    void Grant(GameController& controller, PlayerData& player) const;

    BoosterType type;
    float multiplier;
    int perAd;
    int cap;
};

inline constexpr StackedBooster TimeBooster{BoosterType::Profit, 2, GlobalConstant::TimeBoosterDuration,
                                            GlobalConstant::MaxTimeBoosterDuration};
inline constexpr StackedBooster X10DeliveryBooster{BoosterType::FasterDelivery, 10, GlobalConstant::X10DeliveryDuration,
                                                   GlobalConstant::MaxX10DeliveryDuration};

}  // namespace lw
