#include "screens/navigation/back_key.hpp"

#include "engine/scene/stage.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"

namespace lw {

BackKey::BackKey(Stage& stage, const NavigationSystem& stack, const TutorScreenController& tutor)
    : pressed_(stage.backPressed.Subscribe([&stack, &tutor] {
          // The tutorial's overlay lets only its target be pressed, and the key has no place to press.
          if (tutor.Target() || tutor.IsHardTutorial() || stack.IsLocked()) return;
          if (ScreenPresenter* top = stack.Top()) top->Back();
      })) {}

}  // namespace lw
