/*
 * Connects the controls of the settings panel to sound, links and the other popups. The
 * constructor builds the panel in the hub's slot, brings each control to its current state and
 * subscribes to it; after that, taps drive everything. The popup keeps no on or off flag of its
 * own: each toggle passes its new value along.
 */
#include "screens/settings/settings_popup.hpp"

#include <fmt/core.h>

#include "core/player/player_prefs_helper.hpp"
#include "core/settings/app_settings.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/links/link_opener.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/custom_toggle.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

void ShowSwitchText(Label& label, const char* subject, bool isOn) {
    label.SetText(fmt::format("{} {}", subject, isOn ? "On" : "Off"));
    label.SetStyle(label.Style().Outlined(isOn ? ColorHelper::DarkBlueColor : ColorHelper::BlackColor));
}

}  // namespace

SettingsPopup::SettingsPopup(const Services& services, MainScreenNavigationSystem& hub)
    : services_(services), screen_(hub.settingsPopup), view_(BuildSettingsLayout(screen_.Root())) {
    view_.appVersionText.SetText("App Version: " + services.prefs.RunningVersion());
    // Read once, so a later change of test mode does not reach the button.
    view_.cheatButton.visible = services.settings.isTestMode;
    Bind(view_.sound, "Sound", services.prefs.IsSoundEnabled(), &SoundsManager::ToggleSounds);
    Bind(view_.music, "Music", services.prefs.IsMusicEnabled(), &SoundsManager::ToggleMusic);

    subscriptions_ += view_.rateUsButton.clicked.Subscribe([this] { OpenStorePage(); });
    subscriptions_ += view_.contactUsButton.clicked.Subscribe([this] { SendEmail(); });
    // The settings stay open beneath the cheats.
    subscriptions_ += view_.cheatButton.clicked.Subscribe([&hub] { hub.ShowCheatPopup(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { Close(); });
    // This goes straight to the presenter and not through Close below, so a tap beside the panel
    // brings no interstitial.
    subscriptions_ += screen_.CloseOnBackgroundTap();
}

void SettingsPopup::Bind(const SettingsLayout::Switch& row, const char* subject, bool isOn,
                         void (SoundsManager::*apply)(bool)) {
    // Set before subscribing, so that restoring the saved state does not play a tap or apply the
    // setting again.
    row.toggle.Toggle(isOn);
    ShowSwitchText(row.text, subject, isOn);
    // The listener keeps a reference to the row, which must therefore be a member of view_ and not
    // a temporary.
    subscriptions_ += row.toggle.listeners.Subscribe([this, &row, subject, apply](bool on) {
        // The tap is requested before the change, so it is still played under the old setting when
        // sounds are being switched off.
        services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
        (services_.sounds.*apply)(on);
        ShowSwitchText(row.text, subject, on);
    });
}

void SettingsPopup::OpenStorePage() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    services_.links.OpenStorePage();
}

void SettingsPopup::SendEmail() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    services_.links.WriteToSupport("Technical Support", "Game Version: " + services_.prefs.RunningVersion());
}

void SettingsPopup::Close() {
    services_.sounds.PlaySound(SoundEffectKey::popup_closed);
    screen_.CloseWithInterstitial(services_.ads);
}

}  // namespace lw
