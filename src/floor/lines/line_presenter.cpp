/*
 * Ties one MinerGenerator to the nodes of its line. The constructor builds the layout and
 * subscribes, and from then on changes of the line, the money and the discount reach the view
 * through those subscriptions, while Animate moves the belt from frame to frame. Input goes the
 * other way: a tap on the worker activates the line, and the upgrade button opens the popup. When
 * a cycle started by hand ends, OnActivated runs the stored callback and sets the timer for the
 * reminder.
 */
#include "floor/lines/line_presenter.hpp"

#include "core/game/game_controller.hpp"
#include "core/mining/miner_generator.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/time/scheduler.hpp"
#include "floor/lines/line_machinery.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr double ReminderDelay = 1;
// The upgrade reminder may show up to level 9.
constexpr int LevelWithoutHints = 10;

}  // namespace

// The root, the queue and the manager's offer are built from view_, so it must stay declared
// before them. The subscriptions are declared last and so destroyed first, before the members that
// their callbacks use.
LinePresenter::LinePresenter(const LineContext& context, Node& layer, MinerGenerator& line)
    : context_(context),
      state_(context.services.player.CurrentState()),
      line_(line),
      view_(BuildLineLayout(layer, context, line.MinerId())),
      root_(view_.root),
      queue_(context.services, view_.machinery.minionsParent, LineMachinery::Belt),
      managerOffer_(context.services, line, view_) {
    // This must come before FollowLine, because OnOwned takes the presence of unlockOffer_ as the
    // sign that the line was locked when its view was made.
    if (!line.IsOwned().Get()) unlockOffer_.emplace(context, line, view_.lockedGroup);
    view_.managerPlace.visible = state_.IsTutorialFinished() || state_.tutorialPhase == 2;
    FollowLine();
    subscriptions_ += state_.playerMoney.Subscribe([this] { CheckUpgradeArrow(); });
    subscriptions_ += state_.discountUpgradeState.Subscribe([this] { UpdateUpgradePrice(); });
    subscriptions_ += view_.upgradeButton.clicked.Subscribe([this] { OpenUpgradePopup(); });
    subscriptions_ += view_.activateCatwalkButton.Events().tapped.Subscribe([this] { HandleModelClicked(); });
}

void LinePresenter::FollowLine() {
    subscriptions_ += line_.IsOwned().Subscribe([this](bool isOwned) { OnOwned(isOwned); });
    subscriptions_ += line_.IsActivated().Subscribe([this](bool isActivated) { OnActivated(isActivated); });
    subscriptions_ += line_.MinerCount().Subscribe([this] {
        ConfigureElements();
        UpdateUpgradePrice();
    });
    subscriptions_ += line_.State().catwalkMoney.Subscribe([this](LargeNumber money) {
        view_.money.SetAmount(money);
        view_.machinery.SetBasketFilled(!money.IsZero());
    });
}

void LinePresenter::OnOwned(bool isOwned) {
    view_.openGroup.visible = isOwned;
    view_.lockedGroup.visible = !isOwned;
    // A line that was open when its view was made has no unlock offer, and so gets no confetti.
    if (isOwned && unlockOffer_) view_.confetti.Play();
}

void LinePresenter::OnActivated(bool isActivated) {
    view_.machinery.SetWorking(isActivated);
    if (isActivated) view_.produceMinionReminder.root.visible = false;
    // An automatic line needs no tap, so a pause between its cycles neither runs the callback nor
    // sets the reminder.
    if (isActivated || line_.IsAutoMiner().Get()) return;
    // The member is emptied before the call, so the callback runs once and may itself store a new
    // one through HandleModelClicked.
    if (const auto onCycleEnd = std::exchange(onCycleEnd_, nullptr)) onCycleEnd();
    CheckTutorReminder();
}

void LinePresenter::ConfigureElements() {
    const SettingsSO::Milestone* milestone = line_.CurrentMilestone();
    // A line without a milestone looks like one at position 0. The manager's skins count from 1,
    // hence position + 1 below.
    const int position = milestone ? milestone->position : 0;
    view_.machinery.SetMilestone(position);
    view_.manager.SetLineManagerSkin(position + 1);
}

void LinePresenter::UpdateUpgradePrice() {
    const bool isDiscounted = context_.services.prefs.IsDiscountUpgradeBoosterActive();
    // The price of one more level, kept for GetUpgradeCost. When no level is left to buy, the
    // button gets nullopt in its place.
    upgradeCost_ = line_.GetPriceForLevel(Level(), 1, isDiscounted);
    view_.upgradeButton.SetLevel(Level(), line_.CanBuyNewLevels() ? std::optional(upgradeCost_) : std::nullopt);
    view_.upgradeButton.SetDiscount(isDiscounted);
    // The cash is set again after the price, so that the button weighs the new price against the
    // present money.
    CheckUpgradeArrow();
}

void LinePresenter::CheckUpgradeArrow() {
    view_.upgradeButton.SetCash(state_.Money());
}

int LinePresenter::Level() const {
    return line_.MinerCount().Get();
}

void LinePresenter::Animate() {
    if (!line_.IsOwned().Get()) return;
    const auto progress = static_cast<float>(line_.GetCurrentMiningProgress());
    if (!queue_.Advance(progress, line_.MiningPeriod().Get())) return;
    view_.money.GetAnimator().Play("cash-in");
    // A line run by hand has already shown the push when it was tapped. Without this check its
    // worker would push twice in a cycle.
    if (line_.IsAutoMiner().Get()) view_.machinery.PushWorkerAnimation();
}

void LinePresenter::ChangeMinionsType() {
    queue_.ChangeMinionsType();
    view_.machinery.ChangeMinionsType();
}

void LinePresenter::HandleModelClicked(std::function<void()> onCycleEnd) {
    // The callback is stored even if the line is already running, and then waits for the end of
    // the present cycle. A plain tap brings an empty one and leaves a stored callback in place.
    if (onCycleEnd) onCycleEnd_ = std::move(onCycleEnd);
    if (!line_.IsActivated().Get()) {
        context_.services.sounds.PlaySound(SoundEffectKey::character_tap);
        line_.Activate();
        context_.controller.ForceSaveData();
        view_.machinery.PushWorkerAnimation();
    }
    context_.services.reporter.ReportEvent(EventKeys::worker_clicked, {{EventKeys::line_number, line_.MinerId() + 1}});
}

void LinePresenter::OpenUpgradePopup() {
    // This is recorded before the reminder is hidden below; after that it would read false each
    // time.
    line_.State().isWithUpgradeReminder = IsUpgradeLineReminderActive();
    context_.hub.ShowUpgradeModelPopup(line_);
    ShowOrHideUpgradeLineReminder(false);
}

void LinePresenter::CheckTutorReminder() {
    // The conditions are looked at when the timer fires and not now, so a player who taps within
    // the second sees no hint.
    reminder_ = context_.services.scheduler.After(ReminderDelay, [this] { UpdateProduceReminder(); });
}

void LinePresenter::UpdateProduceReminder() {
    const LineLayout::ProduceHint& hint = view_.produceMinionReminder;
    hint.root.visible = state_.tutorialPhase != 0 && !line_.IsActivated().Get() &&
                        state_.tutorialStep.Get() != TutorialSteps::ShowElevatorManagerArrow;
    // The hand is for players past the tutorial, the arrow for those still in it. Just one of them
    // is on, even while the root is hidden.
    hint.hand.visible = state_.IsTutorialFinished();
    hint.arrow.visible = !hint.hand.visible;
}

bool LinePresenter::CanShowUpgradeLineReminder() const {
    return line_.MinerId() == 0 && state_.OpenLinesCount() == 1 && Level() < LevelWithoutHints;
}

}  // namespace lw
