#pragma once

#include "engine/signals/subscription.hpp"

namespace lw {

class NavigationSystem;
class Stage;
class TutorScreenController;

/// The desktop's back key, as a phone's back button: it closes the top screen as that screen's own close would. It does
/// nothing while a screen comes or goes, while the tutorial holds the screen, where nothing is open, or where the top
/// screen cannot be closed.
class BackKey {
public:
    BackKey(Stage& stage, const NavigationSystem& stack, const TutorScreenController& tutor);

private:
    Subscription pressed_;
};

}  // namespace lw
