#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "core/delivery/profit_bonus.hpp"
#include "core/player/core_context.hpp"
#include "core/state/finite_booster.hpp"
#include "engine/base/pinned.hpp"

namespace lw {

class DeliverySystem;

/// Starts, follows and ends the timed boosters of the current location.
class Boosters : Pinned {
public:
    Boosters(const CoreContext& context, DeliverySystem& delivery) : context_(context), delivery_(delivery) {}

    /// The x10 flag is shared by all locations while its booster belongs to one. This sets the flag by whether the
    /// present location's booster was running when the player left.
    void RestoreDeliveryFlag();
    void FollowSaved();

    /// A booster granted by an ad extends a running one of its kind; any other is added beside the rest.
    void Add(float coof, int duration, BoosterType type, bool isAds, bool isProfitBooster);

    /// How long each booster ran in the `timeSkip` seconds from the start of the time away.
    std::vector<BoosterHistoryEntry> GenerateBoosterHistory(int timeSkip) const;

    /// A booster was added or removed.
    Signal<> changed;

private:
    FiniteBooster* FindRunning(int id, bool isProfitBooster) const;
    void Follow(FiniteBooster& booster);
    void OnTimeLeft(FiniteBooster& booster, std::int64_t timeLeft);
    void End(FiniteBooster& booster, std::int64_t timeLeft);
    void Remove(const FiniteBooster& booster);
    void SetDeliveryFlag(bool isActive);

    CoreContext context_;
    DeliverySystem& delivery_;
    std::map<const FiniteBooster*, Subscriptions> followed_;
};

}  // namespace lw
