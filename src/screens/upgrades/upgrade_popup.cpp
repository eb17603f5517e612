/*
 * Runs the purchase of levels for the popups that derive from it, either for cash or for a watched
 * ad. Changes of the cash, the discount or the multiplier lead to ConfigureViews, which works out
 * one offer, keeps it in shown_ and redraws from it; Buy then charges that offer. Both ways of
 * paying meet in UpgradeLevel, which adds the levels, saves, redraws and celebrates. Derived
 * popups supply the level, prices and figures, and have to call Present when they are shown.
 */
#include "screens/upgrades/upgrade_popup.hpp"

#include <fmt/core.h>

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/time_text.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/screen_presenter.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/custom_toggle.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr int MaxUpgradeCount = 50;
// Indexed by the multiplier. MAX has no entry and at() would throw for it, so SelectedOffer
// handles MAX first.
constexpr std::array FixedMultiples{1, 10, 50};

std::string UpgradeText(int levels) {
    return fmt::format("Upgrade x{}", levels);
}

}  // namespace

UpgradePopup::UpgradePopup(const Services& services, GameController& controller, ScreenPresenter& screen,
                           const UpgradeLook& look, EventKeys placement)
    : services_(services),
      view_(BuildUpgradeLayout(screen.Root(), look, services.art)),
      controller_(controller),
      screen_(screen),
      placement_(placement),
      adsButtonHelper_(view_.actions.adsButton, services.ads) {
    for (std::size_t index = 0; index < view_.multipliers.size(); ++index) {
        view_.multipliers[index]->isBlocked = true;
        subscriptions_ += view_.multipliers[index]->clicked.Subscribe(
            [this, index] { multiplier_.Set(static_cast<UpgradeMultiplier>(index)); });
    }
    subscriptions_ += multiplier_.Changed().Subscribe([this] { LightMultiplier(); });
    subscriptions_ += State().playerMoney.Changed().Subscribe([this] { ConfigureViews(); });
    subscriptions_ += State().discountUpgradeState.Changed().Subscribe([this] { ConfigureViews(); });

    subscriptions_ += view_.actions.upgradeButton.clicked.Subscribe([this] { Buy(); });
    subscriptions_ += view_.actions.adsButton.clicked.Subscribe([this] { WatchAd(); });
    subscriptions_ += view_.cancelButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += screen.CloseOnBackgroundTap();
    // A closed popup's refresh returns before it reaches the countdown, so the timer has to be
    // stopped here or it would keep ticking.
    subscriptions_ += screen.OnHideCallback.Subscribe([this] { countdown_.Cancel(); });
}

GameState& UpgradePopup::State() const {
    return services_.player.CurrentState();
}

bool UpgradePopup::IsDiscountActive() const {
    return services_.prefs.IsDiscountUpgradeBoosterActive();
}

UpgradePopup::Figure UpgradePopup::MoneyFigure(LargeNumber value, LargeNumber gain, int precision) {
    return {Utils::LNToString(value, precision), Utils::LNToString(gain, precision)};
}

UpgradePopup::Offer UpgradePopup::SelectedOffer() const {
    const UpgradeMultiplier multiplier = multiplier_.Get();
    // MAX asks for one level even when none is affordable, so that a price can be shown. The
    // levels left cap the result: x10 with 4 left offers 4, and at the last level the offer is 0.
    const int wanted =
        multiplier == UpgradeMultiplier::MAX ? std::max(1, AffordableLevels()) : FixedMultiples.at(IndexOf(multiplier));
    const int levels = std::min(wanted, LevelsLeft());
    return {levels, Price(levels)};
}

bool UpgradePopup::CanBuy(const Offer& offer) const {
    return offer.levels > 0 && State().Money() >= offer.price && Level() < CurrentStretch().to;
}

// An ad leads to the next multiple of ten that is at least four levels away.
int UpgradePopup::GetUpgradeLevelsAmountForAds() const {
    // Level 26 gets 10 - 6 = 4 levels and reaches 30; level 27 would get only 3, so it gets 20 - 7
    // = 13 and reaches 40. Near the cap the levels left decide.
    const int past = Level() % 10;
    return std::min((past < 7 ? 10 : 20) - past, LevelsLeft());
}

UtcTime::duration UpgradePopup::AdsTimeLeft() const {
    const std::optional<UtcTime> last = LastAdUpgrade();
    if (!last) return {};
    // Negative once the wait is over, so callers have to test for more than zero.
    return *last + std::chrono::seconds(GlobalConstant::LevelUpgradeAdsTime) - services_.clock.UtcNow();
}

// Counts from the last milestone and not from level 0: at level 13 in the stretch from 10 to 25
// the bar stands at 3 / 15 = 0.2, while its text reads 13 / 25. An empty stretch counts as full,
// which also avoids a division by zero.
float UpgradePopup::CalculateProgress() const {
    const auto [from, to] = CurrentStretch();
    if (to <= from || LevelsLeft() == 0) return 1;
    return static_cast<float>(Level() - from) / static_cast<float>(to - from);
}

void UpgradePopup::Present() {
    // An ad that failed to display pays with the next one, by when the popup may show another line.
    ad_.Cancel();
    view_.summary.progressBar.Progress(CalculateProgress());
    adsButtonHelper_.ConfigureAdsButtonView();
    ConfigureViews();
}

void UpgradePopup::ConfigureViews() {
    if (!screen_.IsOpen()) return;
    shown_ = SelectedOffer();
    ShowLevel();
    ShowFigures();
    ShowActions();
}

void UpgradePopup::LightMultiplier() {
    const CustomToggle* selected = view_.multipliers.at(IndexOf(multiplier_.Get()));
    for (CustomToggle* button : view_.multipliers) button->Toggle(button == selected);
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    ConfigureViews();
}

void UpgradePopup::ShowLevel() {
    const bool isMax = LevelsLeft() == 0;
    const int next = CurrentStretch().to;
    view_.summary.levelText.SetText(fmt::format("{}{}", Level(), isMax ? " (MAX)" : ""));
    view_.summary.nextMilestoneText.SetText(isMax ? GlobalConstant::MaxLevelReached
                                                  : GlobalConstant::NextBoostAtLevel + std::to_string(next));
    view_.summary.progressText.SetText(fmt::format("{} / {}", Level(), next));
}

void UpgradePopup::ShowFigures() {
    const Figures figures = FiguresFor(shown_.levels);
    for (std::size_t index = 0; index < figures.size(); ++index) {
        StatRow& row = *view_.stats.at(index);
        row.value.SetText(figures[index].value);
        row.SetGain("+" + figures[index].gain);
        row.gainChip.visible = LevelsLeft() > 0;
    }
}

void UpgradePopup::ShowActions() {
    const UpgradeLayout::Actions& actions = view_.actions;
    // The ad replaces the buy button when the cash does not cover even one level, whatever
    // multiplier is selected. Exactly one of the three buttons is made visible.
    const bool offersAd = State().Money() < Price(1) && services_.player.IsTutorFinishedAndBottomPanelAvailable();
    const bool isWaiting = offersAd && AdsTimeLeft().count() > 0;
    actions.panel.visible = view_.multiplierWell.visible = LevelsLeft() > 0;
    actions.sale.visible = State().discountUpgradeState.Get() == BadgeState::active;

    actions.upgradeButton.visible = !offersAd;
    actions.upgradeButton.label.SetText(UpgradeText(shown_.levels));
    actions.upgradeButton.price.amount.SetText(Utils::LNToString(shown_.price));
    actions.upgradeButton.SetAffordable(CanBuy(shown_));

    actions.adsButton.visible = offersAd && !isWaiting;
    actions.adsButton.label.SetText(UpgradeText(GetUpgradeLevelsAmountForAds()));
    ShowCountdown(isWaiting);
}

void UpgradePopup::ShowCountdown(bool isWaiting) {
    BuyButton& button = view_.actions.waitForAdsButton;
    button.visible = isWaiting;
    if (!isWaiting) return countdown_.Cancel();
    button.price.amount.SetText(
        Utils::GenerateTimeTextFromTs(std::chrono::floor<std::chrono::milliseconds>(AdsTimeLeft())));
    // Each tick comes back here through ConfigureViews, so a running timer is left alone. Once the
    // time is up, the next refresh cancels it.
    if (!countdown_.IsActive()) countdown_ = services_.scheduler.Every(1, [this] { ConfigureViews(); });
}

void UpgradePopup::Buy() {
    // A copy, because paying refreshes the popup.
    const Offer offer = shown_;
    view_.actions.upgradeReminder.visible = false;
    State().DecrementAmount(offer.price);
    UpgradeLevel(offer.levels);
    services_.ads.ShowInterstitialWithReward(placement_);
    EventParameters parameters = Identity();
    parameters.emplace_back(EventKeys::new_level, Level());
    services_.reporter.ReportEvent(EventKeys::upgraded, std::move(parameters));
}

void UpgradePopup::WatchAd() {
    ad_ = services_.ads.ShowAds(placement_, [this] { UpgradeForAd(); });
}

void UpgradePopup::UpgradeForAd() {
    // The save keeps whole seconds, and the countdown must not jump at a restart.
    LastAdUpgrade() = std::chrono::floor<std::chrono::seconds>(services_.clock.UtcNow());
    // The time is stored before this call, because UpgradeLevel saves the game and redraws the
    // countdown. The amount is worked out only now, from the level at the moment the ad pays.
    UpgradeLevel(GetUpgradeLevelsAmountForAds());
}

void UpgradePopup::UpgradeLevel(int levels) {
    const int next = CurrentStretch().to;
    // Settled before AddLevels, which can move the stretch on. From level 8 with the next
    // milestone at 10, 5 levels give 8 < 10 <= 13 and count as a milestone, while 1 level does
    // not.
    const bool isMilestone = Level() < next && next <= Level() + levels;
    services_.sounds.PlaySound(isMilestone ? SoundEffectKey::milestone_reached : SoundEffectKey::upgraded);
    if (UpgradeCounter() < MaxUpgradeCount) ++UpgradeCounter();
    AddLevels(levels);
    controller_.ForceSaveData();

    ConfigureViews();
    // Fills the bar up to the milestone before it moves to its place in the new stretch.
    if (isMilestone) view_.summary.progressBar.Progress(1);
    view_.summary.progressBar.AnimatedProgress(CalculateProgress(), true);
    view_.Celebrate(levels, isMilestone);
}

}  // namespace lw
