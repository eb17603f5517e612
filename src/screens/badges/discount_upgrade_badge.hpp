#pragma once

#include <cstdint>

#include "screens/badges/offer_badge.hpp"

namespace lw {

class GameController;
class MainSceneLayers;
class MainScreenNavigationSystem;

/// Offers the upgrade discount and runs it. The saved finish time decides whether it runs; the preference that the
/// prices read and the state that their views follow are derived from that, in this order.
class DiscountUpgradeBadge : public OfferBadge {
public:
    DiscountUpgradeBadge(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub,
                         GameController& controller);

    void StartDiscount();

private:
    void Publish(BadgeState state);
    void ConfigureView(BadgeState state);
    void CountDown();
    std::int64_t SecondsLeft() const;
    float ShareLeft() const;

    GameController& controller_;
    Subscription timer_;
    Subscription following_;
};

}  // namespace lw
