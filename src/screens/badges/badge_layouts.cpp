/*
 * Builds the round badges at the sides of the main scene. AddBadge makes each of them hidden and
 * named after its prefix, while the builders choose the column, tone and icon. Whoever receives a
 * badge has to show it.
 */
#include "screens/badges/badge_layouts.hpp"

#include "screens/navigation/main_scene_layers.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

RoundBadge& AddBadge(Node& column, const std::string& prefix, Tone tone, std::string_view icon) {
    return column.Add<RoundBadge>({.name = prefix + "Badge", .visible = false}, tone, icon);
}

}  // namespace

ProfitBadgeLayout BuildProfitBadgeLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    RoundBadge& badge = AddBadge(layers.leftBadges, "profit", Tone::Gold, art.CashIcon());
    badge.SendToBack();
    // Raised by 18 and shrunk to 0.76, the icon leaves room for profitText, which sits 8 below the
    // centre.
    badge.medal.icon.position.y = -18;
    badge.medal.icon.SetScale(0.76F);
    return {badge,
            badge.Add<Label>({.name = "profitText", .at = {0, 8}, .size = {110, 56}}, "", Theme::Heading.Sized(40))};
}

RoundBadge& BuildDiscountBadgeLayout(MainSceneLayers& layers) {
    return AddBadge(layers.rightBadges, "discount", Tone::Teal, "rewards/discount");
}

RoundBadge& BuildDeliveryX10BadgeLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    return AddBadge(layers.rightBadges, "deliveryX10", Tone::Blue, art.Sprite("rewards/x10-delivery"));
}

}  // namespace lw
