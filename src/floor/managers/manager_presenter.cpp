/*
 * Shows a building's manager either as a placeholder figure or as the hired person, and passes the
 * offer to the hire popup on a tap. SetInfo stores the offer and follows the player's money, which
 * switches the placeholder between its two looks. SetOwn swaps the two figures, and once isOwn_ is
 * set, money changes and taps have no effect.
 */
#include "floor/managers/manager_presenter.hpp"

#include "core/player/player_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "engine/base/random.hpp"
#include "engine/ui/image.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

const char* ManagerRig(ManagerType type) {
    static constexpr std::array Rigs{"people/line-manager", "people/elevator-manager", "people/shop-manager"};
    return Rigs.at(static_cast<std::size_t>(type));
}

ManagerPresenter::ManagerPresenter(Stage& stage, const Services& services, MainScreenNavigationSystem& hub,
                                   ManagerType type)
    : Node(stage),
      services_(services),
      hub_(hub),
      closedState_(Add<Image>({.anchor = Anchors::Bottom}, "people/manager-unavailable")),
      hired_(Add<Rig>({.anchor = Anchors::Bottom, .visible = false}, services.art.Rig(ManagerRig(type)))),
      confetti_(Add<Particles>({.anchor = Anchors::Center, .scale = 0.6F}, "confetti")) {
    size = {210, 240};
    // A random starting point keeps the managers' idle loops from moving in unison.
    hired_.LoopFrom("idle", services.random.Value());
    subscriptions += Events().tapped.Subscribe([this] { SimulateClick(); });
}

void ManagerPresenter::SetInfo(ManagerInfo info) {
    // The offer has to be in place before the subscription, because the money callback reads info_
    // without checking it.
    info_ = std::move(info);
    money_ = services_.player.CurrentState().playerMoney.Subscribe([this](LargeNumber money) {
        if (!isOwn_) SetAvailableState(money >= info_->price);
    });
}

void ManagerPresenter::SetToActiveState() {
    // Asked before SetOwn, which would turn the answer to false and suppress the celebration. A
    // manager without an offer, or already owned, is simply shown.
    if (HandlesTaps()) {
        hired_.Play("cheer");
        hired_.Queue("idle", Rig::Repeat::Loop, 2 * hired_.DurationOf("cheer"));
        confetti_.Play();
    }
    SetOwn(true);
}

void ManagerPresenter::SetToCloseState() {
    SetOwn(false);
}

void ManagerPresenter::SetOwn(bool isOwn) {
    isOwn_ = isOwn;
    hired_.visible = isOwn;
    closedState_.visible = !isOwn;
}

void ManagerPresenter::SetLineManagerSkin(int skin) {
    // Skins are named by their number, and a number that the rig lacks leaves the present skin on.
    if (const std::string skinName = std::to_string(skin); hired_.HasSkin(skinName)) hired_.SetSkin(skinName);
}

void ManagerPresenter::FaceLeft() {
    hired_.SetMirrored(true);
    closedState_.scale.x = -1;
}

void ManagerPresenter::SetAvailableState(bool available) {
    closedState_.SetSprite(available ? "people/manager-available" : "people/manager-unavailable");
    closedState_.GetAnimator().SetPlaying("beckon", available);
    // Called on each money change that leaves the offer affordable, not just on the first one.
    if (available && info_->OnAvailable) info_->OnAvailable();
}

void ManagerPresenter::SimulateClick() {
    // This method is public and can be called without a tap, so it repeats the check that also
    // guards the uses of info_ below.
    if (!HandlesTaps()) return;
    if (info_->OnClick) info_->OnClick();
    services_.sounds.PlaySound(SoundEffectKey::character_tap);
    hub_.ShowManagerPopup(*info_);
}

}  // namespace lw
