/*
 * Announces a received egg and passes its rarity to the hub if the player opens it at once. OnShow
 * keeps the rarity in egg_, because the button's click brings none with it.
 */
#include "progression/eggs/egg_received_popup.hpp"

#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/services.hpp"

namespace lw {

EggReceivedPopup::EggReceivedPopup(const Services& services, MainScreenNavigationSystem& hub, Node& layer)
    : screen(hub.stack, layer, "eggReceivedPopup", ScreenPresenter::Transitions::ShowAndHide),
      services_(services),
      hub_(hub),
      view_(BuildEggReceivedLayout(screen.Root())) {
    subscriptions_ += screen.OnShowCallback.Subscribe([this](RarityType egg) { OnShow(egg); });
    subscriptions_ += view_.openNowButton.clicked.Subscribe([this] { OpenNow(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { screen.OnClose(); });
}

void EggReceivedPopup::OnShow(RarityType egg) {
    egg_ = egg;
    view_.showcase.SetTone(ToneOf(egg));
    view_.eggImage.SetSprite(services_.art.EggIcon(egg));
    // An earlier showing may have left the button disabled through OpenNow, so each showing has to
    // enable it again.
    view_.openNowButton.interactable = true;
}

void EggReceivedPopup::OpenNow() {
    // One showing is one egg.
    view_.openNowButton.interactable = false;
    hub_.OpenEgg(egg_);
}

}  // namespace lw
