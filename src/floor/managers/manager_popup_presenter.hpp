#pragma once

#include <optional>

#include "floor/managers/manager_popup_layout.hpp"
#include "screens/navigation/screen_presenter.hpp"
#include "screens/navigation/show_arguments.hpp"
#include "shell/services.hpp"

namespace lw {

class MainScreenNavigationSystem;
class TutorScreenController;
struct GameState;

/// The hire popup. Each of the tutorial's three hires ends one of its phases.
class ManagerPopupPresenter : Pinned {
public:
    ManagerPopupPresenter(const Services& services, MainScreenNavigationSystem& hub, TutorScreenController& tutor);

private:
    void Show(const ManagerInfo& info);
    void CheckButton();
    void Hire();
    void AdvanceTutorial(ManagerType hired);

    const Services& services_;
    GameState& state_;
    TutorScreenController& tutor_;
    Screen<ManagerInfo>& screen_;
    ManagerPopupLayout view_;
    /// The offer on show, until it is taken.
    std::optional<ManagerInfo> info_;
    Subscriptions subscriptions_;
};

}  // namespace lw
