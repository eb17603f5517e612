/*
 * Shows the alien gift in two stages within one popup: first a secret, then, after an ad, the gift
 * drawn for it. OnShow serves both stages and picks the look from the reward type in rewardInfo_,
 * which the later steps read too. The kinds are handed over at different moments: an egg is stored
 * when it is shown, uranium flies to the wallet on the reveal, and cash is credited on claiming or
 * doubling. A second ad doubles cash and uranium, but opens an egg at once.
 */
#include "progression/visitors/ufo_reward_popup.hpp"

#include <fmt/core.h>

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "core/state/rarity_data.hpp"
#include "engine/base/random.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

// A cash gift is worth one hour of idle income.
constexpr int CashGiftSeconds = 3600;

// An egg has no amount, so it gives an empty text, which also goes into the gift event.
std::string AmountText(const UfoRewardInfo& gift) {
    if (gift.rewardType == RewardItemType::Money) return Utils::LNToString(gift.money);
    return gift.rewardType == RewardItemType::Uranium ? std::to_string(gift.uranium) : "";
}

}  // namespace

UfoRewardPopup::UfoRewardPopup(const Services& services, const Collaborators& collaborators)
    : services_(services),
      with_(collaborators),
      screen_(with_.hub.ufoRewardPopup),
      view_(BuildUfoRewardLayout(screen_.Root(), services.art)),
      adsButtonHelper_(view_.watchAdButton, services.ads),
      doubleRewardAdsButtonHelper_(view_.doubleWatchAdButton, services.ads),
      egg_(services, with_.hub, with_.bottomPanel) {
    screen_.holdsReward = true;
    subscriptions_ +=
        with_.hub.ufoRewardPopup.OnShowCallback.Subscribe([this](const UfoRewardInfo& info) { OnShow(info); });
    // An ad request ends with the popup, so its reward cannot arrive after the player has left.
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { ad_.Cancel(); });
    // Both ads go through WatchAd, which is told by a member pointer what to run once the ad has
    // paid.
    subscriptions_ += view_.watchAdButton.clicked.Subscribe([this] { WatchAd(&UfoRewardPopup::Reveal); });
    subscriptions_ += view_.doubleWatchAdButton.clicked.Subscribe([this] { WatchAd(&UfoRewardPopup::Double); });
    subscriptions_ += view_.claimButton.clicked.Subscribe([this] { Claim(); });
    subscriptions_ += view_.cancelButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    // A stray tap must not throw away a gift that the player has sat through an ad for.
    subscriptions_ += screen_.BackgroundTapped().Subscribe([this] {
        if (rewardInfo_.rewardType == RewardItemType::None) screen_.OnClose();
    });
}

void UfoRewardPopup::OnShow(const UfoRewardInfo& rewardInfo) {
    // Stored before anything is drawn, since the Show methods below read it.
    rewardInfo_ = rewardInfo;
    adsButtonHelper_.ConfigureAdsButtonView();
    doubleRewardAdsButtonHelper_.ConfigureAdsButtonView();
    // The buttons and texts are reset at every show because an earlier egg may have left the claim
    // button disabled with "No slots" on it, and the other one reading "Open now".
    view_.claimButton.interactable = true;
    view_.claimButton.label.SetText("Claim");
    view_.doubleWatchAdButton.label.SetText("Claim x2");
    view_.infoText.SetText(GlobalConstant::UfoInfoTextReward);
    switch (rewardInfo.rewardType) {
        case RewardItemType::Money: return ShowCash();
        case RewardItemType::Egg: return ShowEgg();
        case RewardItemType::Uranium: return ShowUranium();
        // An info without a gift, such as the one that the saucer opens the popup with, lands
        // here.
        default: return ShowSecret();
    }
}

void UfoRewardPopup::ShowSecret() {
    view_.descriptionText.SetText(GlobalConstant::UfoRewardDescriptionNone);
    // Replaces the text for a revealed gift that OnShow has just set.
    view_.infoText.SetText(GlobalConstant::UfoInfoTextEmpty);
    view_.ShowSecret();
}

void UfoRewardPopup::ShowCash() {
    // Only the word changes with the location; the amount is formatted in the same way.
    const char* currency = services_.player.CurrentLocation() == LocationType::Moon ? "moon cash" : "cash";
    view_.descriptionText.SetText(fmt::format(GlobalConstant::UfoRewardDescriptionMoney, currency));
    view_.rewardAmount.SetText(AmountText(rewardInfo_));
    view_.ShowCash(services_.art);
}

void UfoRewardPopup::ShowEgg() {
    const RarityType egg = rewardInfo_.eggTypeId;
    services_.player.CurrentState().currentEggType = egg;
    // Stores the egg now and turns the claim button into the way to it, or disables it when no
    // slot was free.
    egg_.Give(egg, view_.claimButton);
    view_.descriptionText.SetText(GlobalConstant::UfoRewardDescriptionEgg.at(IndexOf(egg)));
    view_.doubleWatchAdButton.label.SetText("Open now");
    view_.ShowEgg(services_.art, egg);
}

void UfoRewardPopup::ShowUranium() {
    view_.descriptionText.SetText(GlobalConstant::UfoRewardDescriptionUranium);
    view_.rewardAmount.SetText("+" + AmountText(rewardInfo_));
    view_.ShowUranium();
}

void UfoRewardPopup::WatchAd(void (UfoRewardPopup::*onPaid)()) {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    ad_ = services_.ads.ShowAds(EventKeys::ufo, [this, onPaid] { (this->*onPaid)(); });
}

// Draws the kind first and then only the detail that it needs. The money is left unset, because
// its amount depends on the game's income and not on chance.
UfoRewardInfo UfoRewardPopup::DrawGift(Random& random) {
    static constexpr std::array Kinds{RewardItemType::Money, RewardItemType::Egg, RewardItemType::Uranium};
    UfoRewardInfo gift{.rewardType = random.Pick(Kinds)};
    if (gift.rewardType == RewardItemType::Egg) {
        gift.eggTypeId = RarityData::GetRandomType(random);
    } else if (gift.rewardType == RewardItemType::Uranium) {
        gift.uranium = random.Range(GlobalConstant::UraniumFromUfoAmountMin, GlobalConstant::UraniumFromUfoAmountMax);
    }
    return gift;
}

UfoRewardInfo UfoRewardPopup::GenerateRewardInfo() const {
    UfoRewardInfo gift = DrawGift(services_.random);
    // Completes the draw with what needs the running game: the cash is worked out from the income
    // at the moment of the reveal.
    if (gift.rewardType == RewardItemType::Money) gift.money = with_.controller.IdleCashFor(CashGiftSeconds);
    if (gift.rewardType == RewardItemType::Egg) {
        // Reported at the draw, so the event is sent whether or not the egg finds a slot.
        services_.reporter.ReportEvent(EventKeys::received_egg, {{EventKeys::egg_type, NameOf(gift.eggTypeId)},
                                                                 {EventKeys::source, EventKeys::aliens}});
    }
    return gift;
}

void UfoRewardPopup::Reveal() {
    // Called directly on the open popup, so the secret turns into the gift without a close in
    // between. From here on rewardInfo_ has a type, and a tap on the background no longer closes
    // the popup.
    OnShow(GenerateRewardInfo());
    // Uranium has its own flight to the wallet, so the rain of items is left to cash and eggs.
    if (rewardInfo_.rewardType == RewardItemType::Uranium) return FlyUranium();
    with_.rewardRain.SpawnItems(rewardInfo_.rewardType);
}

// An egg is in its slot by now, and uranium has flown to the wallet.
void UfoRewardPopup::Claim() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    // The cash is paid and saved before the popup closes, so an interstitial cannot come between
    // the player and the money.
    if (rewardInfo_.rewardType == RewardItemType::Money) PayCash();
    if (rewardInfo_.rewardType == RewardItemType::Egg) with_.tabs.ShowWorkersScreen();
    if (rewardInfo_.rewardType == RewardItemType::Uranium) ReportUranium();
    screen_.CloseWithInterstitial(services_.ads);
    ReportGift();
}

void UfoRewardPopup::Double() {
    screen_.OnClose();
    if (rewardInfo_.rewardType == RewardItemType::Money) {
        // Nothing has been credited yet, so the doubled sum is paid in one go: 500 becomes a
        // single payment of 1000. It is written back so that ReportGift gives the doubled amount.
        rewardInfo_.money = rewardInfo_.money * 2;
        PayCash();
        with_.rewardRain.SpawnItems(RewardItemType::Money);
    }
    if (rewardInfo_.rewardType == RewardItemType::Egg) egg_.OpenNow();
    // The first share flew on the reveal, so the same amount flies again: 5 and another 5 make 10.
    if (rewardInfo_.rewardType == RewardItemType::Uranium) FlyUranium();
    ReportGift();
}

void UfoRewardPopup::PayCash() {
    // Used by both Claim and Double, which credit whatever sum rewardInfo_ holds at that moment.
    services_.player.CurrentState().IncrementMoney(rewardInfo_.money);
    services_.player.SaveCurrentData();
}

void UfoRewardPopup::FlyUranium() {
    // The flight starts from the icon in the popup, so the uranium seems to leave the picture for
    // the wallet.
    with_.wallet.MoveAnimatedItemToWalletPanel(view_.rewardIcon.CanvasPosition(), rewardInfo_.uranium,
                                               AnimatedItemType::Uranium);
    ReportUranium();
}

void UfoRewardPopup::ReportUranium() {
    services_.reporter.ReportEvent(
        EventKeys::got_uranium, {{EventKeys::amount, AmountText(rewardInfo_)}, {EventKeys::source, EventKeys::aliens}});
}

void UfoRewardPopup::ReportGift() {
    services_.reporter.ReportEvent(EventKeys::received_alien_gift, {{EventKeys::type, NameOf(rewardInfo_.rewardType)},
                                                                    {EventKeys::amount, AmountText(rewardInfo_)}});
}

}  // namespace lw
