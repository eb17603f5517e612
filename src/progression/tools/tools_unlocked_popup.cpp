/*
 * Fills the popup that announces a tool and hands control back to whoever asked for it. Each show
 * stores the caller's follow-up along with the texts and icon, and the hide takes it out and runs
 * it. The follow-up hangs on the hiding of the screen and not on a button, so none of the click
 * handlers has to call it.
 */
#include "progression/tools/tools_unlocked_popup.hpp"

#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

ToolsUnlockedPopup::ToolsUnlockedPopup(const Services& services, MainScreenNavigationSystem& hub,
                                       TabBarScreensNavigationSystem& tabs)
    : services_(services),
      screen_(hub.toolsUnlockedPopup),
      tabs_(tabs),
      view_(BuildToolsUnlockedLayout(screen_.Root(), services)) {
    subscriptions_ += screen_.OnShowCallback.Subscribe([this](const ToolsUnlockedData& data) { OnShow(data); });
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { OnHide(); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
    subscriptions_ += view_.cancelButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += view_.ctaButton.clicked.Subscribe([this] { GoToTools(); });
}

void ToolsUnlockedPopup::OnShow(const ToolsUnlockedData& data) {
    // The level is clamped before it is used as a key: a ToolType of 0 shows tool 1, and one above
    // MaxToolLevel shows the top tool.
    const int level = std::clamp(data.ToolType, 1, GlobalConstant::MaxToolLevel);
    onHide_ = data.OnHide;
    view_.descriptionText.SetText(GlobalConstant::ToolsUnlockedDescription.at(level));
    view_.toolIcon.SetSprite(AssetsProvider::ToolIcon(level));
    view_.ctaButton.label.SetText(CanGoToTools() ? "Go to Tools" : "Got It");
}

void ToolsUnlockedPopup::OnHide() {
    // The member is emptied before the call, so the action runs once per show, and a callback
    // stored while it runs is not wiped afterwards.
    if (const auto action = std::exchange(onHide_, nullptr)) action();
}

// Until the first rocket stage brings the bottom panel, nothing would lead back from there.
bool ToolsUnlockedPopup::CanGoToTools() const {
    return services_.player.IsBottomPanelAvailable().Get();
}

void ToolsUnlockedPopup::GoToTools() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    // Without the bottom panel the tap only closes the popup, in keeping with the "Got It"
    // caption.
    if (CanGoToTools()) tabs_.ShowToolsScreen();
    screen_.OnClose();
}

}  // namespace lw
