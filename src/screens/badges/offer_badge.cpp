/*
 * Ties a badge's view to its state and its popup. Changes of the state and of the bottom panel's
 * availability both lead to UpdateVisibility, which reads the two conditions afresh, so it does
 * not matter which of them changes first.
 */
#include "screens/badges/offer_badge.hpp"

#include "core/player/player_data.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"
#include "shell/widgets/round_badge.hpp"

namespace lw {

OfferBadge::OfferBadge(const Services& services, RoundBadge& view, std::function<void()> openPopup)
    : services_(services), view_(view), openPopup_(std::move(openPopup)) {
    subscriptions_ += state_.Subscribe([this] { UpdateVisibility(); });
    subscriptions_ +=
        services.player.IsTutorialFinishedAndBottomPanelAvailable().Subscribe([this] { UpdateVisibility(); });
    subscriptions_ += Extension::ActionWithThrottle(view, [this] {
        // The sound belongs to the tap; OpenPopup called directly stays silent.
        services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
        OpenPopup();
    });
}

void OfferBadge::UpdateVisibility() {
    view_.SetShown(state_.Get() != BadgeState::waiting &&
                   services_.player.IsTutorialFinishedAndBottomPanelAvailable().Get());
}

}  // namespace lw
