/*
 * Runs the main scene once the player's data is ready: it builds the location, pays the time away,
 * follows the boosters, readies the screen and then steps mining and delivery by frames. Losing
 * focus saves and stops game time; regaining it pays the absence through the same PayTimeAway as a
 * start. ForceSaveData only sets needSave_, which a repeating poll turns into a write. The boosted
 * income is recomputed when the idle income, the set of boosters or the bonus itself changes.
 */
#include "core/game/game_controller.hpp"

#include "core/analytics/i_event_reporter.hpp"
#include "core/delivery/delivery_system.hpp"
#include "core/mining/miner_system.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

constexpr double SavePollSeconds = 3;

}  // namespace

GameController::GameController(const CoreContext& context, MinerSystem& mining, DeliverySystem& delivery)
    : dailyDelivery(context), context_(context), mining_(mining), delivery_(delivery), boosters_(context, delivery) {
    subscriptions_ += mining_.needSave.Subscribe([this] { ForceSaveData(); });
    subscriptions_ += delivery_.needSave.Subscribe([this] { ForceSaveData(); });
    subscriptions_ += mining_.offlineMined.Subscribe([this] { DeliverOfflineMoney(); });
    subscriptions_ +=
        context_.playerData.saved.Subscribe([this](std::int64_t date) { context_.prefs.SaveLeaveTime(date); });
}

GameController::~GameController() {
    // Nobody else would restart game time for the next scene.
    if (isAway_) context_.scheduler.SetTimeScale(1);
}

void GameController::Start() {
    subscriptions_ += WhenTrue(context_.playerData.IsDataReady(), [this] {
        // A prepared delivery system means that the location has been built, and the steps below
        // must not run over it again.
        if (delivery_.Prepared().Get()) return;
        BuildLocation();
        context_.reporter.ReportEvent(EventKeys::main_scene_loaded);
        PayTimeAway();
        // This has to follow the payment: it ends the boosters that ran out meanwhile, which can
        // clear the x10 flag that BuildLocation restored for the absence.
        boosters_.FollowSaved();
        PrepareMainScreen();
        Run();
    });
}

void GameController::BuildLocation() {
    ConfigureLocation();
    // The delivery system is not prepared yet, so this only writes the preference and recalculates
    // nothing.
    boosters_.RestoreDeliveryFlag();
    mining_.CreateGenerators();
    delivery_.SetState();
    FollowIncome();
}

void GameController::ConfigureLocation() {
    GameState& state = context_.playerData.CurrentState();
    if (state.locationType == LocationType::Moon) {
        // On the Moon the finished tutorial doubles as the mark that the state has been
        // configured, so later starts leave it alone.
        if (state.isTutorialFinished) return;
        state.ConfigureMoonState();
        state.tutorialStep.Force(TutorialSteps::TutorialFinished);
        state.isTutorialFinished = true;
    } else if (!state.IsTutorialFinished() && context_.playerData.HasAllManagers()) {
        // An old save without its preferences: only a hire ends the tutorial, and nobody is left to hire.
        state.tutorialPhase = 2;
        state.tutorialStep.Force(TutorialSteps::TutorialFinished);
    } else if (!state.IsTutorialFinished() && state.tutorialPhase < 2 && state.porterState.is_auto) {
        // The same, when the hire that would have brought out the line's manager is already made.
        state.tutorialPhase = 2;
        state.tutorialStep.Force(TutorialSteps::UnlockCatwalkManager);
    } else if (state.tutorialPhase == 0 && state.catwalkStates.front().is_active) {
        // The first line is already open, so the step that asks for it is skipped. Reading front()
        // needs at least one catwalk state.
        state.tutorialPhase = 1;
    } else if (state.tutorialPhase == 0) {
        state.tutorialStep.Force(TutorialSteps::UnlockFirstLine);
        context_.reporter.ReportEvent(EventKeys::started_tutorial);
    }
}

void GameController::PrepareMainScreen() {
    PlayerData& player = context_.playerData;
    player.CheckBottomPanelStatus();
    player.CheckMainScreenUiAvailability();
    subscriptions_ += WhenTrue(player.IsBottomPanelAvailable(), [this] {
        instantCashTimer_ = context_.scheduler.Every(GlobalConstant::SpecialOfferInstantCashShowTime,
                                                     [this] { instantCashOfferDue.Emit(); });
    });
    if (!player.IsTutorFinishedAndBottomPanelAvailable()) return;
    startPopupsWanted.Emit();
    // PayTimeAway has run by now, so it is known whether a welcome back is available. If it is,
    // this signal is left out.
    if (!mining_.IsWelcomeBackAvailable())
        subscriptions_ += context_.scheduler.NextFrame([this] { startPopupsDue.Emit(); });
}

void GameController::FollowIncome() {
    const auto recalculate = [this] { CheckApsBoosters(); };
    subscriptions_ += mining_.IdleAmountPerSecondSum().Changed().Subscribe(recalculate);
    subscriptions_ += boosters_.changed.Subscribe(recalculate);
    // Offers and worker cards write straight to the preferences and the records, which tell nobody.
    subscriptions_ += context_.scheduler.Watch([this] { return Bonus(); }, [=](ProfitBonus) { recalculate(); });
}

void GameController::Run() {
    Scheduler& scheduler = context_.scheduler;
    subscriptions_ += scheduler.EveryFrame([this](float deltaTime) {
        // Frames that arrive while away are dropped, because PayTimeAway covers the whole absence
        // and they would count twice.
        if (isAway_) return;
        mining_.Update(deltaTime);
        delivery_.Update(deltaTime);
    });
    subscriptions_ += scheduler.Every(SavePollSeconds, [this] {
        // A save also writes the leave time, so one made while away would move the start of the
        // absence forward. The request stays set until the player is back.
        if (needSave_ && !isAway_) Save();
    });
    subscriptions_ += scheduler.hasFocus.Subscribe([this](bool hasFocus) { OnFocusChanged(hasFocus); });
}

void GameController::OnFocusChanged(bool hasFocus) {
    // The two values are equal only at a real change: isAway_ false as focus is lost, or true as
    // it returns. A repeated report ends here and does not pay or save again.
    if (isAway_ != hasFocus) return;
    isAway_ = !hasFocus;
    context_.scheduler.SetTimeScale(hasFocus ? 1 : 0);
    if (hasFocus) return PayTimeAway();
    Save();
    context_.playerData.SetUpToDate(false);
    context_.prefs.SaveLeaveLocationTime(Utils::GetCurrentUtcTime(context_.clock));
}

void GameController::PayTimeAway() {
    // Ahead of the pass, because the money that it pays may complete a quest, which saves.
    context_.playerData.SetUpToDate(true);
    // A tool that has run out meanwhile must not multiply what the absence adds to the rocket.
    context_.playerData.CheckToolsUpgradeStatus();
    mining_.CheckTheNeedToCalculateOfflineEarnings();
    // The money just paid is written together with a new leave time, so that the same absence is
    // not paid again.
    Save();
}

void GameController::DeliverOfflineMoney() {
    const int seconds = mining_.OfflineRewardedTime();
    // The history covers the same seconds as the payment, so no booster counts for longer than the
    // time that is paid.
    const WelcomeBackData data{delivery_.DeliverOfflineMoney(seconds, boosters_.GenerateBoosterHistory(seconds)),
                               mining_.LastTimeSkip()};
    // The money is delivered either way; only the popup depends on this check.
    if (!mining_.IsWelcomeBackAvailable()) return;
    subscriptions_ += context_.scheduler.NextFrame([this, data] { welcomeBackDue.Emit(data); });
}

void GameController::Save() {
    // The flag is cleared before the write, so a request raised during the save stays set for the
    // next poll.
    needSave_ = false;
    context_.playerData.SaveCurrentData();
    // The tutorial's first phase has no write for the leave time to follow.
    if (context_.playerData.CurrentState().tutorialPhase == 0) {
        context_.prefs.SaveLeaveTime(Utils::GetCurrentUtcTime(context_.clock));
    }
}

ProfitBonus GameController::Bonus() const {
    return ProfitBonus::Of(context_.playerData.CurrentState(), context_.prefs);
}

void GameController::CheckApsBoosters() {
    boostedIncome_.Set(Bonus().ApplyTo(mining_.IdleAmountPerSecondSum().Get()));
}

void GameController::AddBoosterToState(float coof, int duration, BoosterType type, bool isAds, bool isProfitBooster) {
    boosters_.Add(coof, duration, type, isAds, isProfitBooster);
    ForceSaveData();
}

void GameController::ActivateMonthOffer4X() {
    constexpr int Duration = GlobalConstant::ThisMonth4XProfitDuration;
    context_.playerData.CurrentState().thisMonthOfferFinishedAt =
        context_.clock.UtcNow() + std::chrono::seconds(Duration);
    // It is not an ad booster, so it gets a record of its own even beside a running one, and its 4
    // is added to the other multipliers: with x2 forever the sum is 6.
    AddBoosterToState(4, Duration, BoosterType::Profit, false, true);
}

bool GameController::ShowRateUsPopup() {
    const GameState& state = context_.playerData.CurrentState();
    if (state.rocketStageCount <= 0 || state.catwalkStates.size() < 3) return false;
    const auto reason = FindRateUsReason(context_.prefs, context_.clock.UtcNow());
    // The first showing is recorded before the signal goes out, so subscribers already find it in
    // the preferences.
    if (reason == RateUsReason::first_show) context_.prefs.SaveRateUsFirstShowed();
    if (reason) rateUsDue.Emit(*reason);
    return reason.has_value();
}

int GameController::SelectCurrentMinionStage(int stagesCount) {
    constexpr std::array Stages{0, 1, 1, 2, 2, 3, 3, 4, 4, 4};
    // The index is the number of stages: 5 gives 3, and 9 gives 4. A count of 10 or more, or a
    // negative one, falls outside the table and gives 0.
    return stagesCount >= 0 && stagesCount < std::ssize(Stages) ? Stages[stagesCount] : 0;
}

}  // namespace lw
