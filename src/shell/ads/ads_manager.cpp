/*
 * Takes two ad units from loading through showing to the next load, and turns the notifications of
 * the mediation service into callbacks, reports and game state. Initialize starts the service;
 * once it has started, OnStarted hooks up the handlers and loads both units. A show method notes
 * the placement and subscribes the caller's callback before it calls Show, since the notifications
 * that follow carry no placement. The rewarded callback fires when the reward arrives, the
 * interstitial one when the ad is hidden. Failed loads come back through RetryLater with a growing
 * delay.
 */
#include "shell/ads/ads_manager.hpp"

#include <algorithm>

#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "core/settings/app_settings.hpp"
#include "core/state/global_constant.hpp"
#include "engine/base/log.hpp"
#include "engine/base/saturate.hpp"
#include "engine/time/scheduler.hpp"
#include "shell/analytics/analytics_controller.hpp"
#include "shell/analytics/analytics_service_bridge.hpp"
#include "shell/analytics/event_reporter.hpp"

namespace lw {
namespace {

/// The pause after a failed load doubles this many times.
constexpr int MaxRetryDoublings = 6;

// An empty action gets an empty Subscription, because calling an empty std::function would throw
// when the signal fires.
Subscription CallOnce(const Signal<>& signal, AdsManager::Action action) {
    return action ? signal.SubscribeOnce(std::move(action)) : Subscription();
}

}  // namespace

AdsManager::AdsManager(const Collaborators& collaborators, const AppSettings& settings)
    : with_(collaborators),
      sdkKey_(settings.adSdkKey),
      rewarded_{{AdFormat::Rewarded, settings.rewardedAdUnitId}, EventKeys::rewarded},
      interstitial_{{AdFormat::Interstitial, settings.interstitialUnitId}, EventKeys::interstitial} {}

void AdsManager::Initialize() {
    // Subscribed ahead of Start, so that a service that tells at once is still heard.
    started_ = with_.mediation.Started().Subscribe([this] { OnStarted(); });
    with_.mediation.Start(sdkKey_);
}

void AdsManager::Dispose() {
    started_.Cancel();
    handlers_.Clear();
}

// Unlike ShowInterstitialWithReward, this asks neither for the cooldown nor for the player's
// progress, so the fallback interstitial can follow right after another ad.
Subscription AdsManager::ShowAds(EventKeys placement, Action onShow) {
    if (with_.mediation.IsAdReady(rewarded_.ad)) return ShowRewardedAds(placement, std::move(onShow));
    if (with_.mediation.IsAdReady(interstitial_.ad)) return ShowInterstitial(placement, std::move(onShow));
    with_.log.Info("Ads not ready");
    return {};
}

// While the player is held back nothing is reported. Once allowed, a missing ad is reported as not
// available by ShowInterstitial.
Subscription AdsManager::ShowInterstitialWithReward(EventKeys placement, Action onShowed) {
    return IsInterstitialAllowed() ? ShowInterstitial(placement, std::move(onShowed)) : Subscription();
}

void AdsManager::ShowInterstitialWithReward(EventKeys placement) {
    pending_ += ShowInterstitialWithReward(placement, nullptr);
}

bool AdsManager::IsAnyAdReady() const {
    return with_.mediation.IsAdReady(rewarded_.ad) || with_.mediation.IsAdReady(interstitial_.ad);
}

const Signal<>& AdsManager::InterstitialHidden() const {
    return with_.mediation.Notifications(AdFormat::Interstitial).hidden;
}

void AdsManager::ShowDebugger() {
    with_.mediation.ShowDebugger();
}

void AdsManager::OnStarted() {
    with_.log.Info("The ad service is initialised");
    isReady_.Set(true);
    with_.mediation.SetVerboseLogging(true);
    // The service may start again after another Initialize. Without this, the old handlers would
    // stay beside the new ones and double the loads and reports.
    handlers_.Clear();
    ListenToRewarded();
    ListenToInterstitials();
    Load(interstitial_);
    Load(rewarded_);
}

// A failed load has two listeners: the shared one retries, this one reports. The placement is kept
// after use, so repeated clicks are all reported, unlike those on an interstitial.
void AdsManager::ListenToRewarded() {
    const AdNotifications& ad = ListenToLoadsAndRevenue(rewarded_);
    handlers_ += ad.loadFailed.Subscribe([this](const AdLoadError& error) { ReportRewardedLoadFailure(error); });
    handlers_ += ad.displayFailed.Subscribe([this] { Replace(rewarded_); });
    handlers_ += ad.displayed.Subscribe([this] { Report(rewarded_, rewardedPlacement_, AdsResult::start); });
    handlers_ += ad.clicked.Subscribe([this] { Report(rewarded_, rewardedPlacement_, AdsResult::clicked); });
    handlers_ += ad.rewardReceived.Subscribe([this] { OnRewardReceived(); });
    handlers_ += ad.hidden.Subscribe([this] { OnRewardedHidden(); });
}

void AdsManager::ListenToInterstitials() {
    const AdNotifications& ad = ListenToLoadsAndRevenue(interstitial_);
    handlers_ += ad.loaded.Subscribe([this] { with_.log.Info("interstitial : OnInterstitialLoadedEvent"); });
    handlers_ += ad.loadFailed.Subscribe([this](const AdLoadError& error) {
        with_.log.Info("interstitial : OnInterstitialLoadFailedEvent {}", error.code);
    });
    handlers_ += ad.displayFailed.Subscribe([this] { Load(interstitial_); });
    handlers_ += ad.displayed.Subscribe([this] {
        // The next ad starts loading while this one is still on screen. OnInterstitialHidden asks
        // once more when it closes.
        Replace(interstitial_);
        // The exchange empties the placement, so a second notification for the same show reports
        // nothing.
        Report(interstitial_, std::exchange(interstitialToStart_, std::nullopt), AdsResult::start);
    });
    handlers_ += ad.clicked.Subscribe(
        [this] { Report(interstitial_, std::exchange(interstitialToClick_, std::nullopt), AdsResult::clicked); });
    handlers_ += ad.hidden.Subscribe([this] { OnInterstitialHidden(); });
}

// The handlers hold a reference to the unit, which must therefore be a member and not a temporary.
// A load that succeeds sets the retry delay back to its shortest.
const AdNotifications& AdsManager::ListenToLoadsAndRevenue(Unit& unit) {
    const AdNotifications& ad = with_.mediation.Notifications(unit.ad.format);
    handlers_ += ad.loaded.Subscribe([this, &unit] {
        unit.retryAttempt = 0;
        isAdsLoaded_.Force(true);
    });
    handlers_ += ad.loadFailed.Subscribe([this, &unit] { RetryLater(unit); });
    handlers_ +=
        ad.revenuePaid.Subscribe([this](const AdRevenue& paid) { with_.analyticsBridge.LogAdRevenueEvent(paid); });
    return ad;
}

void AdsManager::Load(const Unit& unit) {
    with_.mediation.Load(unit.ad);
}

// The news goes out before the load, so that a service that answers at once leaves the property at
// true. It says false even if the other unit still has an ad, which is why listeners should ask
// IsAnyAdReady.
void AdsManager::Replace(const Unit& unit) {
    isAdsLoaded_.Force(false);
    Load(unit);
}

// The count goes up before the delay is worked out, so failures in a row wait 2, 4, 8, 16, 32 and
// then 64 seconds. From there the cap holds the delay at 64 and keeps the shift small.
void AdsManager::RetryLater(Unit& unit) {
    isAdsLoaded_.Force(false);
    unit.retryAttempt = std::min(unit.retryAttempt + 1, MaxRetryDoublings);
    pending_ += with_.scheduler.After(1 << unit.retryAttempt, [this, &unit] { Load(unit); });
}

void AdsManager::OnRewardReceived() {
    isAdsLoaded_.Force(false);
    if (GameState* state = LoadedState()) state->viewedAdsCounter.Set(Saturate(state->viewedAdsCounter.Get() + 1.0));
    // The signal moves into a local first. A callback may show another rewarded ad, which replaces
    // rewardEarned_, and that must not destroy the signal while it is emitting.
    if (const auto earned = std::exchange(rewardEarned_, nullptr)) earned->Emit();
    Load(rewarded_);
    // A rewarded ad also starts the cooldown, so an interstitial does not follow on its heels.
    SaveInterstitialCooldownEndTime();
}

void AdsManager::OnRewardedHidden() {
    // After an early close this drops the waiting callback without running it. After an ad that
    // paid, OnRewardReceived has already taken the signal.
    rewardEarned_.reset();
    // Reported for every ad that closes, whether or not it has paid.
    Report(rewarded_, rewardedPlacement_, AdsResult::canceled);
    Replace(rewarded_);
}

// The cooldown is saved before the callbacks run, so one that asks CanShowInterstitial already
// gets the new answer.
void AdsManager::OnInterstitialHidden() {
    Replace(interstitial_);
    SaveInterstitialCooldownEndTime();
    interstitialShowed_.Emit();
}

// Expects a ready ad, which ShowAds has checked. The new signal drops those who still waited on an
// ad that never paid. The manager keeps the watched report in its own subscription, so it is sent
// even if the caller lets go of the callback.
Subscription AdsManager::ShowRewardedAds(EventKeys placement, Action onShowed) {
    ReportAvailability(rewarded_, placement, true);
    rewardedPlacement_ = placement;
    rewardEarned_ = std::make_unique<Signal<>>();
    Subscription callback = CallOnce(*rewardEarned_, std::move(onShowed));
    rewardedWatched_ = rewardEarned_->SubscribeOnce([this, placement] {
        Report(rewarded_, placement, AdsResult::watched);
        with_.analyticsController.UpdateRewardedVideoAmount();
    });
    // Comes last because the service may notify from inside Show, and the handlers need the
    // placement and the signal by then.
    with_.mediation.Show(rewarded_.ad);
    return callback;
}

// Asks for readiness itself, because ShowInterstitialWithReward has checked only the player's
// progress and the cooldown.
Subscription AdsManager::ShowInterstitial(EventKeys placement, Action onShowed) {
    const bool isReady = with_.mediation.IsAdReady(interstitial_.ad);
    ReportAvailability(interstitial_, placement, isReady);
    if (!isReady) return {};
    interstitialToStart_ = interstitialToClick_ = placement;
    Subscription callback = CallOnce(interstitialShowed_, std::move(onShowed));
    pending_ += interstitialShowed_.SubscribeOnce([this, placement] {
        Report(interstitial_, placement, AdsResult::watched);
        with_.analyticsController.UpdateInterstitialAmount();
    });
    with_.mediation.Show(interstitial_.ad);
    return callback;
}

void AdsManager::ReportAvailability(const Unit& unit, EventKeys placement, bool isReady) {
    with_.reporter.ReportAdsEvent(EventKeys::video_ads_available, unit.adType, placement,
                                  isReady ? "success" : "not_available");
}

// Only a start has an event of its own. The other results share video_ads_watch and are told apart
// by their name.
void AdsManager::Report(const Unit& unit, std::optional<EventKeys> placement, AdsResult result) {
    const EventKeys event = result == AdsResult::start ? EventKeys::video_ads_started : EventKeys::video_ads_watch;
    if (placement) with_.reporter.ReportAdsEvent(event, unit.adType, *placement, NameOf(result));
}

// Sent for each failed attempt, retries included, so one long outage yields many events.
void AdsManager::ReportRewardedLoadFailure(const AdLoadError& error) {
    with_.log.Info("OnRewardedAdFailedEvent errorCode {}", error.code);
    with_.log.Info("OnRewardedLoadFailedEvent Network {} AdLoadFailureInfo: {} ErrorCode: {} ErrorMessage: {}",
                   error.networkName, error.adLoadFailureInfo, error.codeName, error.message);
    with_.reporter.ReportEvent(EventKeys::rewarded_failed_to_load,
                               {{EventKeys::error_code, error.codeName},
                                {EventKeys::error_message, error.message},
                                {EventKeys::adLoadFailureInfo, error.adLoadFailureInfo}});
}

GameState* AdsManager::LoadedState() const {
    return with_.playerData.IsDataReady().Get() ? &with_.playerData.CurrentState() : nullptr;
}

bool AdsManager::CanShowInterstitial() const {
    return IsInterstitialAllowed() && with_.mediation.IsAdReady(interstitial_.ad);
}

// The order matters: the first check is false while no state is loaded, which keeps the second
// from dereferencing null. An ad is allowed from the very moment the cooldown ends.
bool AdsManager::IsInterstitialAllowed() const {
    return AreInterstitialsUnlocked() && LoadedState()->interstitialCooldownEndedAt <= with_.clock.UtcNow();
}

bool AdsManager::AreInterstitialsUnlocked() const {
    const GameState* state = LoadedState();
    return state && state->isFirstRocketStageBuilt && state->IsTutorialFinished() && with_.prefs.IsRateUsClosed() &&
           with_.playerData.IsManagersExists();
}

// Rounding down can end the cooldown up to a second early: an ad seen at 10:00:05.7 counts from
// 10:00:05. With no state loaded, nothing is saved.
void AdsManager::SaveInterstitialCooldownEndTime() {
    using std::chrono::seconds;
    // Whole seconds, as the save keeps them.
    const UtcTime end =
        std::chrono::floor<seconds>(with_.clock.UtcNow()) + seconds(GlobalConstant::InterstitialCooldown);
    if (GameState* state = LoadedState()) state->interstitialCooldownEndedAt = end;
}

}  // namespace lw
