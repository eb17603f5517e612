#pragma once

#include <string>

#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "progression/shop/shop_context.hpp"

namespace lw {

template <class... Args>
class Screen;

enum class OfferType { X2Forever, ThisMonthOffer, DailyDelivery, SpecialOfferInstantCash };

/// Knows which offers are still to be had, and grants the three that can be owned.
///
/// A reward is in the save and its owned flag in the preferences. The save is written first and whole, so after a
/// crash or a failed write it is the save that is right, and the flags are set by it when the scene starts.
class OwnedOffers : Pinned {
public:
    static constexpr int DailyDeliveryFirstUranium = 3200;

    explicit OwnedOffers(const ShopContext& context);

    /// The instant-cash offer is never owned. The month offer also counts as owned once it has run out.
    bool IsOwned(OfferType offer) const;
    /// Does nothing for an offer that is owned.
    void Grant(OfferType offer);

    Screen<>& ScreenOf(OfferType offer) const;
    void Open(OfferType offer) const;

    /// How long the month offer still stands.
    std::string MonthTimeLeft() const;

    /// An offer became owned, or can be taken again.
    Signal<> changed;
    /// A second has passed while the month offer stands.
    Signal<> monthTicked;

private:
    void RestoreFlags();
    void GrantX2Forever();
    void GrantMonthOffer();
    void GrantDailyDelivery();
    void UpdateMonthTimeLeft();

    ShopContext context_;
    Subscriptions subscriptions_;
};

}  // namespace lw
