#pragma once

#include <cstdint>

#include "engine/signals/property.hpp"
#include "progression/tools/tools_layouts.hpp"
#include "screens/tabs/i_tab_bar_screen_presenter.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"

namespace lw {

class AdsRewardSpawner;
class TabBarScreensNavigationSystem;

/// The tools tab, where an ad buys the next tool. It also counts the running tool down, whether it is shown or not.
class ToolsScreenPresenter final : public ITabBarScreenPresenter, Pinned {
public:
    ToolsScreenPresenter(const Services& services, TabBarScreensNavigationSystem& tabs, AdsRewardSpawner& rewardRain);

    void OnShow(const TabRequest& /*request*/) override { Refresh(); }

    /// In seconds.
    const Property<std::int64_t>& ActivityTimeLeft() const { return activityTimeLeft_; }

private:
    void CountDown();
    void ShowTimeLeft();
    void Refresh();
    void SetToolProgress(int level);
    void OfferAd(int level);
    void WatchAd();
    void UpgradeTool();

    const Services& services_;
    TabBarScreensNavigationSystem& tabs_;
    AdsRewardSpawner& rewardRain_;
    ToolsScreenLayout view_;
    AdsButtonHelper adsButtonHelper_;
    Property<std::int64_t> activityTimeLeft_;
    Subscription ad_;
    Subscriptions subscriptions_;
};

}  // namespace lw
