#pragma once

#include "core/game/boosters.hpp"
#include "core/game/daily_delivery.hpp"
#include "core/game/rate_us.hpp"
#include "core/state/money_holder.hpp"

namespace lw {

class MinerSystem;

/// What the welcome-back popup shows.
struct WelcomeBackData {
    /// What the delivery men paid in for the time away.
    LargeNumber minedOffline;
    /// The seconds of the whole absence, also those beyond the hours that are paid.
    int timeSpent = 0;
};

/// Drives the main scene: steps the simulation, saves it, pays time away and decides when popups open by themselves.
/// It knows no view; they subscribe to its signals before Start.
class GameController : Pinned {
public:
    static constexpr int TargetFrameRate = 60;

    GameController(const CoreContext& context, MinerSystem& mining, DeliverySystem& delivery);
    ~GameController();

    /// Builds the location and sets it running, as soon as the player's data is ready. Called once.
    void Start();

    /// Has the game saved within three seconds.
    void ForceSaveData() { needSave_ = true; }

    /// The lines' idle income with every bonus. It follows x2 forever and the workers by itself, within a frame.
    const LNReactiveProperty& IdleAmountPerSecondBoosted() const { return boostedIncome_; }
    LargeNumber CalculateIdleCashValue() const { return boostedIncome_.Get(); }
    LargeNumber IdleCashFor(std::int64_t seconds) const { return boostedIncome_.Get() * static_cast<double>(seconds); }
    /// In percent.
    float GetWorkersProfit() const { return Bonus().workersPercent; }

    /// The x10 delivery booster also takes effect on the porters here.
    void AddBoosterToState(float coof, int duration, BoosterType type, bool isAds, bool isProfitBooster);
    void ActivateMonthOffer4X();

    /// Emits `rateUsDue` if there is a reason to ask, and says whether there was.
    bool ShowRateUsPopup();

    /// How far up the rocket site minions may walk; 0 before the first stage and after the last.
    static int SelectCurrentMinionStage(int stagesCount);

    DailyDelivery dailyDelivery;

    /// The queue of start popups is to be built, and a frame later to be shown. When the welcome back comes instead of
    /// the second, the queue follows that popup.
    Signal<> startPopupsWanted;
    Signal<> startPopupsDue;
    Signal<WelcomeBackData> welcomeBackDue;
    Signal<> instantCashOfferDue;
    Signal<RateUsReason> rateUsDue;

private:
    void BuildLocation();
    void ConfigureLocation();
    void PrepareMainScreen();
    void FollowIncome();
    void Run();

    void OnFocusChanged(bool hasFocus);
    void PayTimeAway();
    void DeliverOfflineMoney();
    void Save();

    ProfitBonus Bonus() const;
    void CheckApsBoosters();

    CoreContext context_;
    MinerSystem& mining_;
    DeliverySystem& delivery_;
    Boosters boosters_;
    LNReactiveProperty boostedIncome_;
    bool needSave_ = false;
    bool isAway_ = false;
    Subscription instantCashTimer_;
    Subscriptions subscriptions_;
};

}  // namespace lw
