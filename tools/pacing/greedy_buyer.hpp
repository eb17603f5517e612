#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/balance/settings_so.hpp"
#include "engine/base/named_enum.hpp"

namespace lw {

class DeliverySystem;
class MinerGenerator;
class MinerSystem;
class PlayerData;

/// The three legs of the money's road. The slowest sets the income.
LW_NAMED_ENUM(Leg, Lines, Elevator, Shop)

/// Spends a location's cash as a sensible player would, at the game's own prices and through its systems.
///
/// It hires a manager or opens a line as soon as that is within easy reach, and otherwise raises the slowest leg.
/// Among the lines it takes what pays for itself soonest, looking ahead to the milestones. It lasts for one main scene.
class GreedyBuyer {
public:
    GreedyBuyer(PlayerData& player, MinerSystem& mining, DeliverySystem& delivery);

    /// Starts the lines that have no manager, and buys until it has to save. Says whether it bought anything.
    bool Act();

    Leg SlowestLeg() const { return slowest_; }

private:
    struct Purchase {
        enum class Kind { Line, Manager, LineLevel, ElevatorLevel, ShopLevel };

        Kind kind;
        LargeNumber price;
        MinerGenerator* line = nullptr;
    };

    /// Some levels of one line: what they cost together, and the income that they add.
    struct Stretch {
        LargeNumber price;
        LargeNumber gain;
    };

    /// Kept from one choice to the next, because prices take time in proportion to the level.
    struct Prospects {
        int level = 0;
        std::vector<Stretch> stretches;
    };

    std::optional<Purchase> Choose();
    std::optional<Purchase> Expansion(LargeNumber budget) const;
    std::optional<Purchase> LevelOf(Leg leg, LargeNumber income);
    std::optional<Purchase> BestLineLevel(LargeNumber income);
    const std::vector<Stretch>& StretchesOf(const MinerGenerator& line);
    std::array<LargeNumber, EnumCount<Leg>> Rates() const;
    LargeNumber Cash() const;
    void Buy(const Purchase& purchase);

    PlayerData& player_;
    MinerSystem& mining_;
    DeliverySystem& delivery_;
    std::array<Prospects, SettingsSO::LineCount> prospects_;
    Leg slowest_ = Leg::Lines;
    std::optional<Purchase> wish_;
};

}  // namespace lw
