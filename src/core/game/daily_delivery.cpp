/*
 * Lays out the reward days, pays those that have come and ends the offer once the last of them
 * has. Begin and Claim both change the records and the coins first and then save them together.
 */
#include "core/game/daily_delivery.hpp"

#include <algorithm>

#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"

namespace lw {
namespace {

bool HasCome(const DailyDeliveryReward& day, UtcTime now) {
    // A day counts from its UTC midnight, so one dated 15:00 can already be claimed at 00:00.
    return std::chrono::floor<std::chrono::days>(day.date) <= now;
}

bool IsDue(const DailyDeliveryReward& day, UtcTime now) {
    return !day.isReceived && HasCome(day, now);
}

int UraniumDue(const std::vector<DailyDeliveryReward>& days, UtcTime now) {
    const auto count = std::ranges::count_if(days, [now](const auto& day) { return IsDue(day, now); });
    return static_cast<int>(count) * GlobalConstant::DailyDeliveryUraniumAmount;
}

}  // namespace

void DailyDelivery::Begin(int firstDayUranium) {
    PlayerData& player = context_.playerData;
    player.MainLocation().GenerateDailyDeliveryRewardDates(context_.clock.UtcNow());
    player.IncrementRocketCoins(firstDayUranium);
    player.SaveCurrentData();
    context_.prefs.SaveDailyDeliveryPurchased(true);
}

int DailyDelivery::Claim() {
    auto& days = context_.playerData.MainLocation().dailyDeliveryRewards;
    if (days.empty()) return 0;
    const UtcTime now = context_.clock.UtcNow();
    // The amount is counted before the loop marks the days, since marked days are no longer due.
    // Three unclaimed days are paid as three.
    const int amount = UraniumDue(days, now);
    for (DailyDeliveryReward& day : days) day.isReceived |= HasCome(day, now);
    // This relies on the latest day standing last in the list.
    if (HasCome(days.back(), now)) days.clear();
    context_.playerData.IncrementRocketCoins(amount);
    context_.playerData.SaveCurrentData();
    if (days.empty()) {
        context_.prefs.SaveDailyDeliveryPurchased(false);
        ended.Emit();
    }
    return amount;
}

}  // namespace lw
