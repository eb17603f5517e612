#pragma once

#include "floor/carriers/carrier_presenter.hpp"

namespace lw {

class AssetsProvider;
class MoneyBubble;
class Particles;
class PriceTag;
class Rig;

struct DeliveryManLayout {
    /// `way` runs from 0 at the shop to 1 at the warehouse. `shift` sets him aside from a colleague.
    void StandAt(float way, float shift) const;
    /// The rig turns by itself; this brings round what goes with it.
    void Face(bool towardsShop) const;

    CarrierLayout carrier;
    Rig& skeleton;
    Particles& dust;
    /// Carries the signs over the trolley.
    Node& trolley;
    MoneyBubble& moneyBubble;
    /// What an unload paid.
    PriceTag& factMoney;
};

/// The nodes of every man but the first have his number at the end of their names.
DeliveryManLayout LayOutDeliveryMan(Node& layer, const AssetsProvider& art, int index);

}  // namespace lw
