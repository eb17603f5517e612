/*
 * Declares the builders of the three round badges. The profit badge alone comes as a pair, since
 * its owner also writes the label laid over it.
 */
#pragma once

#include "shell/widgets/round_badge.hpp"

namespace lw {

class AssetsProvider;
class MainSceneLayers;

struct ProfitBadgeLayout {
    RoundBadge& badge;
    Label& profitText;
};

/// All three start hidden.
ProfitBadgeLayout BuildProfitBadgeLayout(MainSceneLayers& layers, const AssetsProvider& art);
RoundBadge& BuildDiscountBadgeLayout(MainSceneLayers& layers);
RoundBadge& BuildDeliveryX10BadgeLayout(MainSceneLayers& layers, const AssetsProvider& art);

}  // namespace lw
