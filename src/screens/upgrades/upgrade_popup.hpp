#pragma once

#include <optional>

#include "core/analytics/i_event_reporter.hpp"
#include "core/money/large_number.hpp"
#include "engine/signals/property.hpp"
#include "engine/time/clock.hpp"
#include "screens/upgrades/upgrade_layout.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class GameController;
class ScreenPresenter;
struct GameState;

/// Sells the levels of one building: for cash, or when the cash is short, for an ad. A subclass describes the building.
class UpgradePopup : Pinned {
public:
    virtual ~UpgradePopup() = default;

protected:
    /// A figure as it stands, and what more levels would add to it.
    struct Figure {
        std::string value;
        std::string gain;
    };
    using Figures = std::array<Figure, 3>;

    /// The levels of the milestone that was last reached and of the next. They are equal once all are passed.
    struct Stretch {
        int from = 1;
        int to = 1;
    };

    UpgradePopup(const Services& services, GameController& controller, ScreenPresenter& screen, const UpgradeLook& look,
                 EventKeys placement);

    virtual int Level() const = 0;
    virtual int MaxLevel() const = 0;
    virtual Stretch CurrentStretch() const = 0;
    virtual LargeNumber Price(int levels) const = 0;
    /// How many levels the player's cash buys.
    virtual int AffordableLevels() const = 0;
    virtual Figures FiguresFor(int levels) const = 0;
    virtual void AddLevels(int levels) = 0;
    virtual std::optional<UtcTime>& LastAdUpgrade() const = 0;
    virtual int& UpgradeCounter() const = 0;
    /// What analytics hears of the building, ahead of its new level.
    virtual EventParameters Identity() const = 0;

    /// The part of the show routine that all buildings share.
    void Present();
    /// Does nothing while the popup is closed.
    void ConfigureViews();
    /// Whether the cash covers the levels that the multiplier asks for.
    bool CanBuySelectedLevels() const { return CanBuy(SelectedOffer()); }

    GameState& State() const;
    bool IsDiscountActive() const;
    static Figure MoneyFigure(LargeNumber value, LargeNumber gain, int precision = -1);

    const Services& services_;
    UpgradeLayout view_;
    /// Every telling clicks, as a tap on a multiplier does.
    Property<UpgradeMultiplier> multiplier_{UpgradeMultiplier::X1};

private:
    struct Offer {
        int levels = 0;
        LargeNumber price;
    };

    int LevelsLeft() const { return std::max(0, MaxLevel() - Level()); }
    Offer SelectedOffer() const;
    bool CanBuy(const Offer& offer) const;
    int GetUpgradeLevelsAmountForAds() const;
    UtcTime::duration AdsTimeLeft() const;
    float CalculateProgress() const;

    void LightMultiplier();
    void ShowLevel();
    void ShowFigures();
    void ShowActions();
    void ShowCountdown(bool isWaiting);

    void Buy();
    void WatchAd();
    void UpgradeForAd();
    void UpgradeLevel(int levels);

    GameController& controller_;
    ScreenPresenter& screen_;
    EventKeys placement_;
    AdsButtonHelper adsButtonHelper_;
    /// What the buy button says, and so what a tap on it buys and pays.
    Offer shown_;
    Subscription countdown_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
