#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/analytics/event_keys.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "shell/ads/i_ad_mediation.hpp"

namespace lw {

class AnalyticsController;
class AnalyticsServiceBridge;
class Clock;
class EventReporter;
class Log;
class PlayerData;
class PlayerPrefsHelper;
class Scheduler;
struct AppSettings;
struct GameState;

/// What became of an ad, as analytics hears of it.
LW_NAMED_ENUM(AdsResult, watched, canceled, clicked, start)

/// Keeps one rewarded and one interstitial ad loaded, shows them for a placement and reports every step.
///
/// A callback lives only as long as the Subscription that is returned for it: the view that asked keeps it.
class AdsManager : Pinned {
public:
    using Action = std::function<void()>;

    struct Collaborators {
        IAdMediation& mediation;
        PlayerData& playerData;
        const PlayerPrefsHelper& prefs;
        EventReporter& reporter;
        AnalyticsController& analyticsController;
        AnalyticsServiceBridge& analyticsBridge;
        Scheduler& scheduler;
        const Clock& clock;
        Log& log;
    };

    AdsManager(const Collaborators& collaborators, const AppSettings& settings);

    /// Starts the service. Every pass through the loading scene calls it.
    void Initialize();
    /// Stops listening to the service until the next Initialize. Retries that are already waiting still load.
    void Dispose();

    /// Shows a rewarded ad, or failing that an interstitial. `onShow` runs when the reward is earned or the
    /// interstitial has closed, and never if no ad is ready or the rewarded one is closed early.
    Subscription ShowAds(EventKeys placement, Action onShow);

    /// Shows an interstitial if the player is past the opening of the game and has not just seen an ad.
    /// `onShowed` runs when it has closed, and never if none is shown.
    Subscription ShowInterstitialWithReward(EventKeys placement, Action onShowed);
    void ShowInterstitialWithReward(EventKeys placement);

    /// Whether ShowAds would show something now. Ask again whenever IsAdsLoaded tells.
    bool IsAnyAdReady() const;
    /// Whether ShowInterstitialWithReward would show something now.
    bool CanShowInterstitial() const;
    /// Whether the player is past the opening of the game, so that an interstitial is only a matter of waiting.
    bool AreInterstitialsUnlocked() const;

    /// The service has started.
    const Property<bool>& IsReady() const { return isReady_; }
    /// The latest news of either unit. It tells on every change of a unit, even when its value stays the same.
    const Property<bool>& IsAdsLoaded() const { return isAdsLoaded_; }
    const Signal<>& InterstitialHidden() const;

    void ShowDebugger();

private:
    struct Unit {
        AdUnit ad;
        EventKeys adType;
        int retryAttempt = 0;
    };

    void OnStarted();
    void ListenToRewarded();
    void ListenToInterstitials();
    const AdNotifications& ListenToLoadsAndRevenue(Unit& unit);

    void Load(const Unit& unit);
    /// Tells that the unit's ad is used up, and asks for the next.
    void Replace(const Unit& unit);
    void RetryLater(Unit& unit);

    void OnRewardReceived();
    void OnRewardedHidden();
    void OnInterstitialHidden();
    Subscription ShowRewardedAds(EventKeys placement, Action onShowed);
    Subscription ShowInterstitial(EventKeys placement, Action onShowed);

    void ReportAvailability(const Unit& unit, EventKeys placement, bool isReady);
    /// Without a placement there is nothing to report.
    void Report(const Unit& unit, std::optional<EventKeys> placement, AdsResult result);
    void ReportRewardedLoadFailure(const AdLoadError& error);

    /// Null while no location is loaded.
    GameState* LoadedState() const;
    bool IsInterstitialAllowed() const;
    void SaveInterstitialCooldownEndTime();

    Collaborators with_;
    std::string sdkKey_;
    Unit rewarded_;
    Unit interstitial_;
    Property<bool> isReady_;
    Property<bool> isAdsLoaded_;

    std::optional<EventKeys> rewardedPlacement_;
    /// Dropped with its subscribers when the rewarded ad pays, closes or is followed by another.
    std::unique_ptr<Signal<>> rewardEarned_;
    Subscription rewardedWatched_;

    /// An interstitial reports its start and its click once each.
    std::optional<EventKeys> interstitialToStart_;
    std::optional<EventKeys> interstitialToClick_;
    /// Those who wait for an interstitial that failed to display are served by the next one.
    Signal<> interstitialShowed_;

    Subscriptions pending_;
    Subscription started_;
    Subscriptions handlers_;
};

}  // namespace lw
