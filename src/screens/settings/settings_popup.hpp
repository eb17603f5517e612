#pragma once

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "screens/settings/settings_layout.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class ScreenPresenter;

/// Switches sound and music, and leads to the store page, to support and, in test mode, to the cheats.
class SettingsPopup : Pinned {
public:
    SettingsPopup(const Services& services, MainScreenNavigationSystem& hub);

private:
    void Bind(const SettingsLayout::Switch& row, const char* subject, bool isOn, void (SoundsManager::*apply)(bool));
    void OpenStorePage();
    void SendEmail();
    void Close();

    const Services& services_;
    ScreenPresenter& screen_;
    SettingsLayout view_;
    Subscriptions subscriptions_;
};

}  // namespace lw
