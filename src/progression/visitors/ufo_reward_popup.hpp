#pragma once

#include "engine/base/random.hpp"
#include "progression/visitors/egg_gift.hpp"
#include "progression/visitors/gift_layouts.hpp"
#include "screens/navigation/show_arguments.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class AdsRewardSpawner;
class GameController;
class ScreenPresenter;
class TabBarScreensNavigationSystem;
class WalletPresenter;

/// The saucer's secret bonus. One ad reveals it, and a second doubles it or, for an egg, opens it at once.
class UfoRewardPopup : Pinned {
public:
    struct Collaborators {
        MainScreenNavigationSystem& hub;
        GameController& controller;
        TabBarScreensNavigationSystem& tabs;
        BottomPanelPresenter& bottomPanel;
        WalletPresenter& wallet;
        AdsRewardSpawner& rewardRain;
    };

    UfoRewardPopup(const Services& services, const Collaborators& collaborators);

    /// The kind of a secret bonus, and for an egg its rarity or for uranium its amount. The cash, an hour of income,
    /// is the game's to fill in.
    static UfoRewardInfo DrawGift(Random& random);

private:
    void OnShow(const UfoRewardInfo& rewardInfo);
    void ShowSecret();
    void ShowCash();
    void ShowEgg();
    void ShowUranium();

    void WatchAd(void (UfoRewardPopup::*onPaid)());
    UfoRewardInfo GenerateRewardInfo() const;
    void Reveal();
    void Claim();
    void Double();

    void PayCash();
    void FlyUranium();
    void ReportUranium();
    void ReportGift();

    const Services& services_;
    const Collaborators with_;
    ScreenPresenter& screen_;
    UfoRewardLayout view_;
    AdsButtonHelper adsButtonHelper_;
    AdsButtonHelper doubleRewardAdsButtonHelper_;
    EggGift egg_;
    UfoRewardInfo rewardInfo_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
