#pragma once

#include "core/money/large_number.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "screens/start/welcome_back_layout.hpp"
#include "shell/services.hpp"

namespace lw {

class AdsRewardSpawner;
class MainScreenNavigationSystem;
class ScreenPresenter;
class WalletPresenter;
struct WelcomeBackData;

/// Shows what was earned in the time away, and pays that amount as a bonus: once, or sevenfold after an ad.
class WelcomeBackPopup : Pinned {
public:
    WelcomeBackPopup(const Services& services, MainScreenNavigationSystem& hub, WalletPresenter& wallet,
                     AdsRewardSpawner& rewardRain);

private:
    void Show(const WelcomeBackData& data);
    void Collect();
    void WatchAd();
    void PayAndClose(LargeNumber amount);
    void Close();

    const Services& services_;
    ScreenPresenter& screen_;
    WalletPresenter& wallet_;
    AdsRewardSpawner& rewardRain_;
    WelcomeBackLayout view_;
    LargeNumber minedOffline_;
    Subscription adWatch_;
    /// Ends with the showing, so that an ad which comes late cannot pay for one that is over.
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
