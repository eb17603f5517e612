/*
 * Decides which offers are owned, grants them and opens their screens. The saved preference flags
 * are the main record, brought into line with the game state once at construction. Grant pays and
 * then emits changed, on which entries, screens and banners refresh themselves. A tick each second
 * drives the month offer's countdown and withdraws it when the month ends.
 */
#include "progression/offers/owned_offers.hpp"

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr int MonthCashRecord = 0;
constexpr int MonthUraniumRecord = 1;

bool HasMonthBooster(const GameState& state) {
    return std::ranges::any_of(state.finiteBoosters, [](const FiniteBooster& booster) {
        // The month booster is recognised by its duration, so no other booster may use the same
        // one. Entries with a negative id do not count.
        return booster.id >= 0 && booster.duration == GlobalConstant::ThisMonth4XProfitDuration;
    });
}

}  // namespace

OwnedOffers::OwnedOffers(const ShopContext& context) : context_(context) {
    RestoreFlags();
    subscriptions_ += context.controller.dailyDelivery.ended.Subscribe([this] { changed.Emit(); });
    subscriptions_ += context.services.scheduler.Every(1, [this] { UpdateMonthTimeLeft(); });
}

void OwnedOffers::RestoreFlags() {
    const PlayerData& player = context_.services.player;
    PlayerPrefsHelper& prefs = context_.services.prefs;
    const bool isDelivering = !player.MainLocation().dailyDeliveryRewards.empty();
    // Works both ways: a flag without rewards left is cleared, which puts the offer back on sale,
    // and rewards without a flag set it. The month flag below is only ever set.
    if (prefs.IsDailyDeliveryPurchased() != isDelivering) prefs.SaveDailyDeliveryPurchased(isDelivering);
    // A booster that ran out while the game was closed is still there: the controller removes it after its start.
    if (HasMonthBooster(player.CurrentState()) || HasMonthBooster(player.MainLocation()))
        prefs.SaveThisMonthOfferPurchased(true);
}

bool OwnedOffers::IsOwned(OfferType offer) const {
    const PlayerPrefsHelper& prefs = context_.services.prefs;
    switch (offer) {
        case OfferType::X2Forever: return prefs.IsX2ForeverPurchased();
        case OfferType::ThisMonthOffer:
            return prefs.IsThisMonthOfferPurchased() || HasMonthBooster(context_.services.player.CurrentState());
        case OfferType::DailyDelivery: return prefs.IsDailyDeliveryPurchased();
        // Instant cash can be taken again and again, so it stays in the carousel for good.
        default: return false;
    }
}

void OwnedOffers::Grant(OfferType offer) {
    // Stops a second grant from another entry or a repeated tap. Instant cash matches none of the
    // branches below, as its popup pays by itself.
    if (IsOwned(offer)) return;
    context_.services.sounds.PlaySound(SoundEffectKey::milestone_reached);
    if (offer == OfferType::X2Forever) GrantX2Forever();
    if (offer == OfferType::ThisMonthOffer) GrantMonthOffer();
    if (offer == OfferType::DailyDelivery) GrantDailyDelivery();
    changed.Emit();
}

void OwnedOffers::GrantX2Forever() {
    const Services& services = context_.services;
    // The saved flag is all that is granted here; the popup just announces it.
    services.prefs.SaveX2ForeverPurchased();
    context_.hub.ShowFreePurchasePopup(
        services.player.X2ForeverExchangeSettings().CreateViewInfo(services.player.CurrentLocation()));
    services.reporter.ReportEvent(EventKeys::x2_forever_use);
}

// All three parts are paid before either popup shows, so nothing hangs on how those are closed.
void OwnedOffers::GrantMonthOffer() {
    constexpr int Uranium = GlobalConstant::ThisMonthUraniumReward;
    PlayerData& player = context_.services.player;
    const auto& cashPart = *player.ThisMonthOfferSettings(MonthCashRecord);
    // Worked out before the x4 booster is activated below, so that booster cannot raise the
    // amount.
    const LargeNumber cash = context_.controller.IdleCashFor(cashPart.seconds);
    player.CurrentState().IncrementMoney(cash);
    player.IncrementRocketCoins(Uranium);
    context_.controller.ActivateMonthOffer4X();
    // The flag is never cleared, so it must not reach the disk without the reward. Until then the booster stands for
    // it.
    player.SaveAndThen([&prefs = context_.services.prefs] { prefs.SaveThisMonthOfferPurchased(true); });

    context_.hub.ShowFreePurchasePopup(cashPart.Showing(Utils::LNToString(cash)));
    context_.hub.ShowFreePurchasePopup(
        player.ThisMonthOfferSettings(MonthUraniumRecord)->Showing(std::to_string(Uranium)));
}

void OwnedOffers::GrantDailyDelivery() {
    // The same constant goes to the delivery and to the popup, so the amount shown is the amount
    // begun with.
    context_.controller.dailyDelivery.Begin(DailyDeliveryFirstUranium);
    context_.hub.ShowSuccessPurchasePopup(
        context_.services.player.DailyDeliverySettings().Showing(std::to_string(DailyDeliveryFirstUranium)));
}

Screen<>& OwnedOffers::ScreenOf(OfferType offer) const {
    switch (offer) {
        case OfferType::X2Forever: return context_.hub.X2ForeverOfferScreen;
        case OfferType::ThisMonthOffer: return context_.hub.thisMonthOfferScreen;
        case OfferType::DailyDelivery: return context_.hub.dailyDeliveryOfferScreen;
        default: return context_.hub.offerInstantCashPopup;
    }
}

void OwnedOffers::Open(OfferType offer) const {
    // Ownership is not checked here: the screen of an owned offer closes itself as it is shown.
    context_.hub.stack.Show(ScreenOf(offer), NavigationSystem::Order::OnTop);
}

std::string OwnedOffers::MonthTimeLeft() const {
    const UtcTime now = context_.services.clock.UtcNow();
    // Clamped at zero, so a moment at or past the computed end never gives a negative time.
    return Utils::GenerateTimeTextFromTs(std::max(Utils::GetEndOfMonth(now) - now, UtcTime::duration::zero()));
}

void OwnedOffers::UpdateMonthTimeLeft() {
    // Once the offer is owned, the ticks stop and the expiry below cannot run again.
    if (IsOwned(OfferType::ThisMonthOffer)) return;
    // Ticks come a little more than a second apart, so one may step over the month's last second.
    const UtcTime now = context_.services.clock.UtcNow();
    // Asks for the end of the month that held the previous second. At 00:00:00.4 on 1 February
    // that second lies in January, whose end has passed, so the offer expires; asking about now
    // itself would give the end of February.
    if (now < Utils::GetEndOfMonth(now - std::chrono::seconds(1))) return monthTicked.Emit();
    // An expired offer is stored as if it were bought, so the same flag and signal that hide a
    // purchase also remove it from the shop and the carousel.
    context_.services.prefs.SaveThisMonthOfferPurchased(true);
    changed.Emit();
}

}  // namespace lw
