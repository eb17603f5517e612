#include "progression/shop/slot_presenters.hpp"

#include <fmt/core.h>

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {

InstantCashSlotPresenter::InstantCashSlotPresenter(const ShopContext& context,
                                                   const SettingsSO::InstantCashExchangeSettings& settings,
                                                   SettingsSO::ViewInfo receipt, const SlotLayout& view)
    : context_(context),
      settings_(settings),
      receipt_(std::move(receipt)),
      view_(view),
      noIncomeNote_(AddNoIncomeNote(view)),
      price_(context.services, settings.price) {
    const LocationType location = context.services.player.CurrentLocation();
    view.title.SetText(settings.description);
    view.icon.SetSprite(settings.IconFor(location));
    view.amount.SetColor(ColorHelper::GetCashColor(location));
    subscriptions_ += context.controller.IdleAmountPerSecondBoosted().Subscribe([this] { ConfigureViews(); });

    const auto grant = [this] { GetInstantCashForPeriod(); };
    if (view.adButton) {
        adPayment_.emplace(context.services.ads, *view.adButton, EventKeys::special_offer_instant_cash, grant);
    } else {
        subscriptions_ += price_.ShowOn(view.slotButton);
        subscriptions_ += Extension::ActionWithThrottle(view.slotButton, grant);
    }
}

LargeNumber InstantCashSlotPresenter::Amount() const {
    return context_.controller.IdleCashFor(settings_.seconds);
}

void InstantCashSlotPresenter::ConfigureViews() {
    const LargeNumber amount = Amount();
    view_.amount.SetText("+" + Utils::LNToString(amount));
    view_.slotButton.visible = !amount.IsZero();
    noIncomeNote_.visible = amount.IsZero();
}

void InstantCashSlotPresenter::GetInstantCashForPeriod() {
    if (!price_.TryPay()) return;
    const Services& services = context_.services;
    const LargeNumber amount = Amount();
    services.player.CurrentState().IncrementMoney(amount);
    services.player.SaveCurrentData();
    receipt_.Amount = Utils::LNToString(amount);
    adPayment_ ? context_.hub.ShowFreePurchasePopup(receipt_) : context_.hub.ShowSuccessPurchasePopup(receipt_);
    services.reporter.ReportEvent(EventKeys::instant_cash_use,
                                  {{EventKeys::amount, receipt_.Amount}, {EventKeys::type, NameOf(settings_.key)}});
    price_.ReportSpent(EventKeys::instant_cash_bought);
}

UraniumSlotPresenter::UraniumSlotPresenter(const ShopContext& context, WalletPresenter& wallet,
                                           const SettingsSO::UraniumExchangeSettings& settings, const SlotLayout& view)
    : context_(context), wallet_(wallet), settings_(settings), view_(view) {
    view.title.SetText(settings.title);
    view.icon.SetSprite(settings._icon);
    view.amount.SetText(std::to_string(settings._amount));
    view.slotButton.label.SetText(settings.price);
    if (view.adButton) {
        adPayment_.emplace(context.services.ads, *view.adButton, EventKeys::get_uranium, [this] { FlyToWallet(); });
    } else {
        subscriptions_ += Extension::ActionWithThrottle(view.slotButton, [this] { GrantAtOnce(); });
    }
}

void UraniumSlotPresenter::FlyToWallet() {
    wallet_.MoveAnimatedItemToWalletPanel(view_.icon.CanvasPosition(), settings_._amount, AnimatedItemType::Uranium);
    Report();
}

void UraniumSlotPresenter::GrantAtOnce() {
    PlayerData& player = context_.services.player;
    context_.services.sounds.PlaySound(SoundEffectKey::milestone_reached);
    player.IncrementRocketCoins(settings_._amount);
    player.SaveCurrentData();
    context_.hub.ShowFreePurchasePopup(settings_.CreateViewInfo(player.CurrentLocation()));
    Report();
}

void UraniumSlotPresenter::Report() {
    context_.services.reporter.ReportEvent(
        EventKeys::got_uranium,
        {{EventKeys::amount, std::to_string(settings_._amount)}, {EventKeys::source, EventKeys::shop}});
}

EggSlotIAPPresenter::EggSlotIAPPresenter(const ShopContext& context, const SettingsSO::EggsExchangeSettings& settings,
                                         const SlotLayout& view)
    : context_(context), rarity_(settings.type), price_(context.services, settings.price) {
    view.title.SetText(settings.title);
    view.icon.SetSprite(context.services.art.Sprite(settings.eggIcon));
    view.card.SetSprite(settings.bg);
    subscriptions_ += price_.ShowOn(view.slotButton);
    subscriptions_ += Extension::ActionWithThrottle(view.slotButton, [this] { BuyEgg(); });
}

void EggSlotIAPPresenter::BuyEgg() {
    if (!price_.TryPay()) return;
    context_.hub.OpenEgg(rarity_);
    context_.services.reporter.ReportEvent(
        EventKeys::received_egg, {{EventKeys::egg_type, NameOf(rarity_)}, {EventKeys::source, EventKeys::shop}});
    price_.ReportSpent(EventKeys::egg_bought);
}

IncomeBoosterSlotPresenter::IncomeBoosterSlotPresenter(const ShopContext& context,
                                                       const SettingsSO::IncomeBoosterExchangeSettings& settings,
                                                       const BoosterSlotLayout& view)
    : context_(context),
      settings_(settings),
      view_(view),
      price_(context.services, settings.price),
      endsAt_(context.services.player.CurrentState().incomeBoosterTimeLeft.at(settings.id)) {
    view.title.SetText(fmt::format("{}X", settings._amount));
    view.icon.SetSprite(settings._icon);
    view.amount.SetText(settings._durationTime);
    subscriptions_ += price_.ShowOn(view.slotButton);
    subscriptions_ += Extension::ActionWithThrottle(view.slotButton, [this] { PurchaseIncomeBooster(); });
    subscriptions_ += endsAt_.Subscribe([this] { ConfigureTimeLeft(); });
    subscriptions_ += context.services.scheduler.Every(1, [this] { ConfigureTimeLeft(); });
}

std::int64_t IncomeBoosterSlotPresenter::SecondsLeft() const {
    return endsAt_.Get() - Utils::GetCurrentUtcTime(context_.services.clock);
}

void IncomeBoosterSlotPresenter::ConfigureTimeLeft() {
    const std::int64_t left = SecondsLeft();
    const bool isRunning = left > 0;
    view_.slotButton.visible = !isRunning;
    view_.activeState.visible = view_.activeRays.visible = isRunning;
    if (isRunning) view_.timeLeft.SetText(Utils::GenerateLongTimeTextDays(left));
}

void IncomeBoosterSlotPresenter::PurchaseIncomeBooster() {
    constexpr int Duration = GlobalConstant::IncomeBoosterDuration;
    if (!price_.TryPay()) return;
    const Services& services = context_.services;
    context_.hub.ShowSuccessPurchasePopup(settings_.CreateViewInfo(services.player.CurrentLocation()));
    context_.controller.AddBoosterToState(static_cast<float>(settings_._amount), Duration, BoosterType::Profit, false,
                                          true);
    endsAt_.Set(Utils::GetCurrentUtcTime(services.clock) + Duration);
    services.player.SaveCurrentData();
    price_.ReportSpent(EventKeys::time_booster_bought);
    services.reporter.ReportEvent(EventKeys::time_busters_use, {{EventKeys::type, std::to_string(settings_._amount)}});
}

}  // namespace lw
