/*
 * Runs the popup that gives away one amount of cash and lists further slots to buy. The
 * constructor builds the view, adds a slot for each settings record and connects the signals; the
 * controller's signal can also bring the popup up unasked. Each show computes the free amount once
 * in ConfigureViews, and TakeHeadline later pays that stored amount.
 */
#include "progression/offers/offer_instant_cash_popup.hpp"

#include <array>

#include <fmt/core.h>

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {
namespace {

/// By slot id.
constexpr std::array Sales{"25%", "60%"};
// Slots 0 to 2 are paid for with uranium, and those from 3 on with an ad.
constexpr int FirstAdSlot = 3;

}  // namespace

OfferInstantCashPopup::OfferInstantCashPopup(const ShopContext& context)
    : context_(context),
      screen_(context.hub.offerInstantCashPopup),
      view_(BuildOfferInstantCashLayout(screen_.Root(),
                                        DescribeOffer(OfferType::SpecialOfferInstantCash, context.services))),
      headline_(context.services.player.InstantCashPerDayExchangeSettings()) {
    for (int id = 0; id < context.services.player.InstantCashOfferExchangeSettingsCount(); ++id) AddSlot(id);
    MainScreenNavigationSystem& hub = context.hub;
    subscriptions_ += context.controller.instantCashOfferDue.Subscribe([&hub] { hub.ShowOfferInstantCashPopup(); });
    subscriptions_ += hub.offerInstantCashPopup.OnShowCallback.Subscribe([this] { ConfigureViews(); });
    // TakeHeadline pays the full amount at every call, so its clicks go through the throttle
    // instead of a plain subscription.
    subscriptions_ += Extension::ActionWithThrottle(view_.takeButton, [this] { TakeHeadline(); });
    subscriptions_ +=
        view_.closeButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(context_.services.ads); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
}

void OfferInstantCashPopup::AddSlot(int id) {
    const auto& settings = *context_.services.player.OfferInstantCashExchangeSettings(id);
    const LocationType location = context_.services.player.CurrentLocation();
    const bool isForAd = id >= FirstAdSlot;
    const SlotLayout slot =
        BuildSlotLayout(view_.slots, fmt::format("offerSlot{}", id), OfferInstantCashLayout::SlotSize,
                        CashTone(location), isForAd ? PaidWith::Ad : PaidWith::Uranium);
    Label& price = slot.slotButton.label;
    price.SetStyle(price.Style().Outlined(isForAd ? ColorHelper::VioletColor : ColorHelper::DarkVioletColor));
    // Sales has two entries, so slots 0 and 1 get a label and later ones do not. A sale text added
    // to the array labels the next slot.
    if (id < std::ssize(Sales)) AddSaleLabel(slot, Sales.at(id));
    // Appending to a deque leaves the presenters already in it where they are, so references to
    // them stay valid while slots are added.
    slots_.emplace_back(context_, settings, settings.CreateViewInfo(location), slot);
}

void OfferInstantCashPopup::ConfigureViews() {
    instantCashForPeriod_ = context_.controller.IdleCashFor(headline_.seconds);
    view_.cashAmountPerDay.SetText("+" + Utils::LNToString(instantCashForPeriod_));
    // Without idle income there is nothing to give, so the button is disabled rather than paying
    // out zero.
    view_.takeButton.interactable = !instantCashForPeriod_.IsZero();
}

void OfferInstantCashPopup::TakeHeadline() {
    context_.services.sounds.PlaySound(SoundEffectKey::milestone_reached);
    // Uses the amount fixed at the last show, not a new calculation, and saves it before the popup
    // that announces it.
    context_.services.player.CurrentState().IncrementMoney(instantCashForPeriod_);
    context_.services.player.SaveCurrentData();
    context_.hub.ShowFreePurchasePopup(headline_.Showing(Utils::LNToString(instantCashForPeriod_)));
}

}  // namespace lw
