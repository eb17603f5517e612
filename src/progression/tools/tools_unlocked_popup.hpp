/*
 * Declares the presenter that fills the tool popup on each show and leads to the tools tab if the
 * bottom panel is there.
 */
#pragma once

#include "progression/tools/tools_layouts.hpp"
#include "screens/navigation/screen_presenter.hpp"
#include "screens/navigation/show_arguments.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class TabBarScreensNavigationSystem;

/// Announces the tool that a new line has made available.
class ToolsUnlockedPopup : Pinned {
public:
    ToolsUnlockedPopup(const Services& services, MainScreenNavigationSystem& hub, TabBarScreensNavigationSystem& tabs);

private:
    void OnShow(const ToolsUnlockedData& data);
    void OnHide();
    bool CanGoToTools() const;
    void GoToTools();

    const Services& services_;
    Screen<ToolsUnlockedData>& screen_;
    TabBarScreensNavigationSystem& tabs_;
    ToolsUnlockedLayout view_;
    // Set by OnShow and emptied by OnHide; it may be empty.
    std::function<void()> onHide_;
    // Declared last, so it is destroyed first, while the members that its handlers use still
    // exist.
    Subscriptions subscriptions_;
};

}  // namespace lw
