/*
 * Ties each booster record of the current location to a ticker and to a subscription on its time
 * left. Follow sets this up, OnTimeLeft passes the remaining time on to the state, and End stops
 * the ticks and leaves Remove to the next frame. The entries of followed_ are keyed by the
 * record's address, so a record has to stay in place in memory while it is followed.
 */
#include "core/game/boosters.hpp"

#include <algorithm>

#include "core/delivery/delivery_system.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/player/time_away.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "engine/base/log.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {

using GlobalConstant::AdsId;
using GlobalConstant::DeliveryBoosterId;

void Boosters::RestoreDeliveryFlag() {
    const std::int64_t leaveTime = StartOfTimeAway(context_);
    // The end is held against the leave time and not against the present, so a booster that ran
    // out during the absence still sets the flag until Follow ends it.
    SetDeliveryFlag(std::ranges::any_of(context_.playerData.CurrentState().finiteBoosters, [&](const auto& booster) {
        return booster.id == DeliveryBoosterId && booster.EndTime() > leaveTime;
    }));
}

void Boosters::FollowSaved() {
    for (FiniteBooster& booster : context_.playerData.CurrentState().finiteBoosters) Follow(booster);
}

void Boosters::Add(float coof, int duration, BoosterType type, bool isAds, bool isProfitBooster) {
    GameState& state = context_.playerData.CurrentState();
    // An ad booster gets a fixed id for its kind, by which FindRunning can find it again.
    const int id = !isAds ? static_cast<int>(state.finiteBoosters.size()) : isProfitBooster ? AdsId : DeliveryBoosterId;
    if (id == AdsId) ++state.adsCounter;
    if (id == DeliveryBoosterId) SetDeliveryFlag(true);
    if (FiniteBooster* running = isAds ? FindRunning(id, isProfitBooster) : nullptr) {
        // The start stays and the end moves: with 100 seconds left, a grant of 60 makes 160. The
        // ticker from Follow goes on, and no record is added, so `changed` stays silent.
        running->duration += duration;
        running->TimeBeforeFinish(Utils::GetCurrentUtcTime(context_.clock));
        return;
    }
    Follow(state.finiteBoosters.emplace_back(
        FiniteBooster{type, id, coof, Utils::GetCurrentUtcTime(context_.clock), duration, isProfitBooster}));
    changed.Emit();
}

FiniteBooster* Boosters::FindRunning(int id, bool isProfitBooster) const {
    for (FiniteBooster& booster : context_.playerData.CurrentState().finiteBoosters) {
        if (booster.id == id && booster.is_profit_booster == isProfitBooster && booster.timeLeft.Get() > 0)
            return &booster;
    }
    return nullptr;
}

void Boosters::Follow(FiniteBooster& booster) {
    if (const auto timeLeft = booster.TimeBeforeFinish(Utils::GetCurrentUtcTime(context_.clock)); timeLeft <= 0) {
        return End(booster, timeLeft);
    }
    Subscriptions& subscriptions = followed_[&booster];
    subscriptions += booster.StartTicker(context_.scheduler, context_.clock);
    subscriptions += booster.timeLeft.Subscribe([this, &booster](std::int64_t left) { OnTimeLeft(booster, left); });
}

void Boosters::OnTimeLeft(FiniteBooster& booster, std::int64_t timeLeft) {
    if (timeLeft <= 0) return End(booster, timeLeft);
    GameState& state = context_.playerData.CurrentState();
    if (booster.id == AdsId) state.adsBoosterTimeLeft.Set(timeLeft);
    if (booster.id == DeliveryBoosterId) state.x10DeliveryTimeLeft.Set(timeLeft);
}

void Boosters::End(FiniteBooster& booster, std::int64_t timeLeft) {
    Subscriptions& subscriptions = followed_[&booster];
    subscriptions.Clear();
    // Removal waits a frame, because FollowSaved may still be looping over the records or the
    // booster's own signal may be making this call. The pending call is held in the same followed_
    // entry that Remove erases.
    subscriptions += context_.scheduler.NextFrame([this, &booster] { Remove(booster); });
    GameState& state = context_.playerData.CurrentState();
    if (booster.id == AdsId) state.AdsBoosterStopped(timeLeft);
    if (booster.id != DeliveryBoosterId) return;
    // A save may hold an ended booster together with the one granted in its last frame.
    SetDeliveryFlag(FindRunning(DeliveryBoosterId, false) != nullptr);
    state.DeliveryX10BoosterStopped(timeLeft);
}

void Boosters::Remove(const FiniteBooster& booster) {
    followed_.erase(&booster);
    context_.playerData.CurrentState().RemoveBooster(booster);
    changed.Emit();
}

void Boosters::SetDeliveryFlag(bool isActive) {
    if (context_.prefs.IsDeliveryX10BoosterActive() != isActive) context_.prefs.SaveDeliveryX10BoosterActive(isActive);
    if (delivery_.Prepared().Get()) delivery_.RecalculateAttributes();
}

std::vector<BoosterHistoryEntry> Boosters::GenerateBoosterHistory(int timeSkip) const {
    const std::int64_t leaveTime = StartOfTimeAway(context_);
    std::vector<BoosterHistoryEntry> history;
    for (const FiniteBooster& booster : context_.playerData.CurrentState().finiteBoosters) {
        // With a leave time of 1000 and 300 seconds skipped, a booster ending at 1600 ran 300, one
        // ending at 1200 ran 200, and one that ended at 900 ran 0. The inner max keeps the upper
        // bound from falling below the lower one, which clamp requires.
        const auto ran = std::clamp<std::int64_t>(booster.EndTime() - leaveTime, 0, std::max(timeSkip, 0));
        history.push_back({booster.coof, static_cast<int>(ran)});
        context_.log.Info("Booster: {} | {}", ran, booster.coof);
    }
    return history;
}

}  // namespace lw
