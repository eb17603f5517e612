/*
 * Shows the tool's level and remaining time, and raises the level after an ad. Changes take one
 * path: the game state is altered, CheckToolsUpgradeStatus makes the player signal, and the signal
 * calls Refresh, which redraws the screen. Code that changes the tool must therefore call that
 * check afterwards. Apart from this, a tick each second renews the time and ends a tool that has
 * run out.
 */
#include "progression/tools/tools_screen_presenter.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/dates.hpp"
#include "core/time/time_text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/scheduler.hpp"
#include "progression/tools/tools_milestone_view.hpp"
#include "screens/hud/ads_reward_spawner.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {

using GlobalConstant::MaxToolLevel;

// The ad helper is built on a button of `view_`, so `view_` has to be initialised first.
ToolsScreenPresenter::ToolsScreenPresenter(const Services& services, TabBarScreensNavigationSystem& tabs,
                                           AdsRewardSpawner& rewardRain)
    : services_(services),
      tabs_(tabs),
      rewardRain_(rewardRain),
      view_(BuildToolsScreenLayout(tabs.Register(Tab::Tools, *this), services)),
      adsButtonHelper_(view_.watchAdButton, services.ads) {
    // Throttled, so that quick repeated taps do not each ask for an ad.
    subscriptions_ += Extension::ActionWithThrottle(view_.watchAdButton, [this] { WatchAd(); });
    subscriptions_ += services.scheduler.Every(1, [this] { CountDown(); });
    // Every check of the tools tells this, changed or not: after an ad, a new line and the end of a tool.
    subscriptions_ += services.player.IsNextToolsUpgradeAvailable().Subscribe([this] { Refresh(); });
}

void ToolsScreenPresenter::CountDown() {
    ShowTimeLeft();
    // Repeated each second, so the button's look can follow the ads service without a signal from
    // it.
    adsButtonHelper_.ConfigureAdsButtonView();
    GameState& state = services_.player.CurrentState();
    // Relies on ShowTimeLeft having just renewed the time. At level 0 there is no tool to end, and
    // without that test the reset would run again on every tick.
    if (activityTimeLeft_.Get() > 0 || state.currentToolType.Get() == 0) return;
    state.ResetToolInfo();
    services_.player.CheckToolsUpgradeStatus();
}

void ToolsScreenPresenter::ShowTimeLeft() {
    const GameState& state = services_.player.CurrentState();
    // An end that has passed counts as 0: with the end at 1000 and the clock at 1030, the result
    // is 0 and not -30.
    const auto left =
        std::max<std::int64_t>(0, state.toolsUpgradeFinishedAt.Get() - Utils::GetCurrentUtcTime(services_.clock));
    activityTimeLeft_.Set(left);
    view_.infoText.SetText(
        fmt::format("Remaining boost time: <color=#FECA00>{}</color>", Utils::GenerateLongTimeTextDays(left)));
}

void ToolsScreenPresenter::Refresh() {
    const int level = services_.player.CurrentState().currentToolType.Get();
    view_.descriptionText.SetText(GlobalConstant::ToolsDescription.at(level));
    // Pictures the level after the current one, even while that is locked: at level 2 it takes
    // icon 3.
    view_.toolIcon.SetSprite(AssetsProvider::ToolIcon(level + 1));
    SetToolProgress(level);
    OfferAd(level);
    ShowTimeLeft();
}

void ToolsScreenPresenter::SetToolProgress(int level) {
    for (int i = 0; ToolsMilestoneView * cell : view_.milestoneViews) {
        cell->SetMilestoneState(services_.player.GetStateForToolMilestone(i++));
    }
    // With a maximum of 5 and level 2, the front bar fills to 0.4 and the one behind it to 0.6. At
    // the best level the second would reach 6/5, hence the clamp. The casts avoid an integer
    // division.
    view_.currentProgressBar.Progress(static_cast<float>(level) / MaxToolLevel);
    view_.availableProgressBar.Progress(Clamp01(static_cast<float>(level + 1) / MaxToolLevel));
}

void ToolsScreenPresenter::OfferAd(int level) {
    const bool isBest = level == MaxToolLevel;
    // `isBest` is tested first, so the player is not asked about a level beyond the last.
    const bool isOffered =
        !isBest && services_.player.GetStateForToolMilestone(level + 1) == ToolMilestoneState::available;
    view_.watchAdButton.visible = isOffered;
    // At the best tool neither the button nor the note is shown, because there is nothing left to
    // offer or unlock.
    view_.lockedNote.visible = !isBest && !isOffered;
    view_.toolIcon.GetAnimator().SetPlaying("swing", isOffered);
    view_.speedInfoText.SetText(isOffered ? fmt::format("Speed x{}", GlobalConstant::ToolMultipliers.at(level + 1))
                                          : "");
    view_.offerCaption.visible = isOffered;
    using enum ToolsMilestoneView::Mark;
    for (int i = 0; ToolsMilestoneView * cell : view_.milestoneViews) {
        // `i` is the cell's level. At level 2 with an offer, cell 2 says "Now" and cell 3 "Next";
        // without an offer only cell 2 is tagged. The others are cleared, which removes the tags
        // of the previous level.
        cell->SetMark(i == level ? Now : (isOffered && i == level + 1 ? Next : None));
        ++i;
    }
}

void ToolsScreenPresenter::WatchAd() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    // The upgrade waits in the ad's callback, so the tap alone changes nothing.
    ad_ = services_.ads.ShowAds(EventKeys::get_tool, [this] { UpgradeTool(); });
}

void ToolsScreenPresenter::UpgradeTool() {
    // The hour must not be added to an end that has passed.
    CountDown();
    GameState& state = services_.player.CurrentState();
    // Reported before the increment, so the event carries the level that the player is leaving.
    services_.reporter.ReportEvent(EventKeys::upgraded_tool,
                                   {{EventKeys::type, std::to_string(state.currentToolType.Get())}});
    rewardRain_.SpawnItems(RewardItemType::Tools);
    state.TryIncrementToolInfo(GlobalConstant::ToolTimeInterval, services_.clock.UtcNow());
    // Comes after the increment, so that the redraw it sets off shows the new level and the new
    // time. Saving follows both, so that the stored data includes them.
    services_.player.CheckToolsUpgradeStatus();
    services_.player.SaveCurrentData();
    tabs_.ShowToolsScreen();
}

}  // namespace lw
