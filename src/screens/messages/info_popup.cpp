/*
 * Reuses one popup for many messages: each showing overwrites the three texts and the action. The
 * button and a tap on the background both end in Dismiss, which runs the action and closes the
 * popup; only the button plays a sound.
 */
#include "screens/messages/info_popup.hpp"

#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

InfoPopup::InfoPopup(SoundsManager& sounds, NavigationSystem& navigation, Node& layer)
    : screen(navigation, layer, "infoPopup", ScreenPresenter::Transitions::ShowAndHide),
      view_(BuildInfoLayout(screen.Root())) {
    subscriptions_ += screen.OnShowCallback.Subscribe([this](const Data& data) { Show(data); });
    screen.backTapsBeside = true;
    subscriptions_ += screen.BackgroundTapped().Subscribe([this] { Dismiss(); });
    subscriptions_ += view_.button.clicked.Subscribe([this, &sounds] {
        sounds.PlaySound(SoundEffectKey::buttop_tap);
        Dismiss();
    });
}

void InfoPopup::Show(const Data& data) {
    view_.title.SetText(data.Title);
    view_.text.SetText(data.Text);
    view_.cta.SetText(data.Cta);
    action_ = data.Action;
}

// The action comes first: once the popup is closing, the stack would drop whatever the action shows.
void InfoPopup::Dismiss() {
    // The exchange empties action_ before the call, so a second dismissal, even one made from
    // inside the action, cannot run it again.
    if (const auto action = std::exchange(action_, {})) action();
    screen.OnClose();
}

}  // namespace lw
