/*
 * Fills the worker popup and sells the next level. Showing a worker first sets what depends on
 * rarity alone, then follows the worker's card count, whose subscription is the one route to a
 * full redraw of level, cards, bonuses and button. A purchase therefore changes the worker and
 * leaves the redraw to the card count. Hiding the popup ends the following.
 */
#include "progression/workers/worker_details_popup.hpp"

#include <cmath>

#include <fmt/core.h>

#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "core/workers/worker_levels.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

/// With at most two decimals.
std::string Percent(double value) {
    // Rounds to hundredths, then {:g} drops trailing zeros: 12.346 becomes 1234.6, 1235 and at
    // last "12.35%", while 7.5 stays "7.5%". As {:g} keeps six significant digits, 12345.67 would
    // read "12345.7%".
    return fmt::format("{:g}%", std::round(value * 100) / 100);
}

void ShowBonus(StatRow& row, float total, float increase, bool canGrow) {
    row.value.SetText(Percent(total));
    row.SetGain("+" + Percent(increase));
    row.gainChip.visible = canGrow;
}

}  // namespace

WorkerDetailsPopup::WorkerDetailsPopup(const Services& services, MainScreenNavigationSystem& hub)
    : services_(services),
      screen_(hub.workerDetailsPopup),
      view_(BuildWorkerDetailsLayout(screen_.Root(), services.art)) {
    // A show must bring a worker, since the pointer is dereferenced at once.
    subscriptions_ += screen_.OnShowCallback.Subscribe([this](WorkerSlotData* worker) { OnShow(*worker); });
    // Without this, the worker's card changes would go on redrawing a hidden popup.
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { followingWorker_.Cancel(); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
    subscriptions_ += view_.upgradeButton.clicked.Subscribe([this] { Upgrade(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { Close(); });
}

void WorkerDetailsPopup::OnShow(WorkerSlotData& worker) {
    // Set before the subscription below, because ConfigureViews reads the worker through this
    // pointer.
    worker_ = &worker;
    ShowIdentity(worker.type);
    // Every new level ends with a change of the cards.
    followingWorker_ = worker.currentCardsAmount.Subscribe([this] { ConfigureViews(); });
    services_.reporter.ReportEvent(EventKeys::worker_details_popup_open);
}

void WorkerDetailsPopup::ShowIdentity(RarityType rarity) {
    view_.portrait.SetTone(ToneOf(rarity));
    view_.portrait.picture.SetSprite(services_.art.MinionIcon(rarity));
    view_.cardsImage.SetSprite(CardSprite(rarity));
    view_.workerTypeText.SetText(fmt::format("{} Worker", NameOf(rarity)));
    view_.workerTypeText.SetColor(ColorOf(rarity));
    // Names and descriptions are looked up by rarity, not by the worker's id, so both tables need
    // an entry for each rarity.
    view_.workerName.SetText(GlobalConstant::WorkerNames.at(IndexOf(rarity)));
    view_.description.SetText(GlobalConstant::WorkerDescriptions.at(IndexOf(rarity)));
}

void WorkerDetailsPopup::ConfigureViews() {
    const WorkerSlotData& worker = *worker_;
    const bool canGrow = !IsAtMaxLevel(worker);
    ShowLevel(view_.workerLevel, worker, ColorOf(worker.type));
    view_.cardsBar.Show(worker);
    ShowBonus(view_.bonusProfit, worker.bonusProfitTotal, worker.bonusProfitIncrease, canGrow);
    ShowBonus(view_.rocketBuildingProgress, worker.rocketBuildingProgressTotal, worker.rocketBuildingProgressIncrease,
              canGrow);
    ShowBonus(view_.spawnChance, worker.spawnChanceTotal, worker.spawnChanceIncrease, canGrow);
    CheckUpgradeButton();
}

void WorkerDetailsPopup::CheckUpgradeButton() {
    // At the top level there is nothing to sell, so the button goes and the method returns before
    // asking for the price of a further level.
    view_.upgradeButton.visible = !IsAtMaxLevel(*worker_);
    if (!view_.upgradeButton.visible) return;
    const GameState& state = services_.player.CurrentState();
    view_.upgradeButton.price.amount.SetText(
        Utils::LNToString(WorkerUpgradeCost(state.locationType, worker_->level.Get())));
    view_.upgradeButton.SetAffordable(CanUpgradeWorker(state, *worker_));
}

void WorkerDetailsPopup::Upgrade() {
    // The button's look can be older than the player's cash, because only a change of cards
    // redraws it. The purchase is therefore decided here, at the tap, and a refusal just brings
    // the look up to date.
    if (!TryUpgradeWorker(services_.player.CurrentState(), *worker_)) return CheckUpgradeButton();
    services_.player.SaveCurrentData();
    services_.sounds.PlaySound(SoundEffectKey::milestone_reached);
    services_.reporter.ReportEvent(EventKeys::workers_upgrade);
    view_.confetti.Play();
    view_.portrait.GetAnimator().Play("pop");
    view_.workerLevel.GetAnimator().Play("pop");
}

// Reached from the close button alone; a tap on the background is left to the screen.
void WorkerDetailsPopup::Close() {
    services_.sounds.PlaySound(SoundEffectKey::popup_closed);
    screen_.CloseWithInterstitial(services_.ads);
}

}  // namespace lw
