#pragma once

#include <cstdint>

#include "screens/badges/offer_badge.hpp"

namespace lw {

class MainSceneLayers;
class MainScreenNavigationSystem;

/// Offers faster delivery, and is active exactly while that booster has time left.
class DeliveryX10Badge : public OfferBadge {
public:
    DeliveryX10Badge(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub);

private:
    void ShowTimeLeft(std::int64_t timeLeft);
    void ShowOffer();

    Subscriptions following_;
};

}  // namespace lw
