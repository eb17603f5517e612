#pragma once

#include <functional>

#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "shell/services.hpp"

namespace lw {

class RoundBadge;

/// A badge that presents an ad offer for a while, and stays up for as long as its booster runs.
class OfferBadge : Pinned {
public:
    const Property<BadgeState>& State() const { return state_; }
    bool IsActive() const { return state_.Get() == BadgeState::active; }
    void ChangeState(BadgeState state) { state_.Set(state); }
    void OpenPopup() const { openPopup_(); }

protected:
    OfferBadge(const Services& services, RoundBadge& view, std::function<void()> openPopup);
    ~OfferBadge() = default;

    const Services& services_;
    RoundBadge& view_;

private:
    void UpdateVisibility();

    std::function<void()> openPopup_;
    Property<BadgeState> state_{BadgeState::waiting};
    Subscriptions subscriptions_;
};

}  // namespace lw
