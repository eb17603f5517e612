/*
 * Keeps a round badge in step with the tool: the countdown of the tools screen drives its
 * visibility, ring and timer, and the player's data drives its picture and alert. It has no clock
 * of its own and changes no game state. A tap opens the tools tab, but only while the bottom panel
 * is available.
 */
#include "progression/tools/tools_badge.hpp"

#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "core/time/time_text.hpp"
#include "progression/tools/tools_screen_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/widgets/round_badge.hpp"

namespace lw {

ToolsBadge::ToolsBadge(const PlayerData& player, Node& badges, TabBarScreensNavigationSystem& tabs,
                       const ToolsScreenPresenter& toolsScreen)
    : badge_(badges.Add<RoundBadge>({.name = "toolsBadge", .visible = false}, Tone::Teal, "")) {
    // Refers to the player's own property, so each tick reads the level of that moment; the
    // property has to outlive the subscriptions.
    const Property<int>& level = player.CurrentState().currentToolType;
    badge_.timerText.SetStyle(badge_.timerText.Style().Outlined(ColorHelper::DarkGreenColor));
    subscriptions_ += toolsScreen.ActivityTimeLeft().Subscribe(
        [this, &level](std::int64_t seconds) { ShowTimeLeft(seconds, level.Get()); });
    subscriptions_ +=
        level.Subscribe([this](int now) { badge_.medal.icon.SetSprite(AssetsProvider::ToolIcon(now + 1)); });
    subscriptions_ += player.IsNextToolsUpgradeAvailable().Subscribe([this](bool is) { badge_.SetAlert(is); });
    subscriptions_ += badge_.clicked.Subscribe([&player, &tabs] {
        if (player.IsBottomPanelAvailable().Get()) tabs.ShowToolsScreen();
    });
}

void ToolsBadge::ShowTimeLeft(std::int64_t seconds, int level) {
    badge_.SetShown(seconds > 0);
    // A full ring stands for one interval per level: at level 3 with one interval left it shows a
    // third. Level 0 counts as 1, which keeps the divisor above zero.
    badge_.SetProgress(static_cast<float>(seconds) /
                       static_cast<float>(std::max(level, 1) * GlobalConstant::ToolTimeInterval));
    badge_.timerText.SetText(Utils::GenerateLongTimeTextDays(seconds));
}

}  // namespace lw
