#include "screens/badges/badge_layouts.hpp"

#include "screens/navigation/main_scene_layers.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

RoundBadge& AddBadge(Node& column, const std::string& prefix, Tone tone, std::string_view icon) {
    return column.Add<RoundBadge>({.name = prefix + "Badge", .visible = false}, prefix, tone, icon);
}

}  // namespace

ProfitBadgeLayout BuildProfitBadgeLayout(MainSceneLayers& layers, const AssetsProvider& art) {
    RoundBadge& badge = AddBadge(layers.leftBadges, "profit", Tone::Gold, art.CashIcon());
    badge.SendToBack();
    badge.medal.icon.position.y -= 12;
    return {badge, badge.Add<Label>({.name = "profitText", .at = {0, 12}, .size = {130, 56}}, "",
                                    Theme::Heading.Sized(44).Colored(Theme::LightGold))};
}

RoundBadge& BuildDiscountBadgeLayout(MainSceneLayers& layers) {
    return AddBadge(layers.rightBadges, "discount", Tone::Teal, "rewards/discount");
}

RoundBadge& BuildDeliveryX10BadgeLayout(MainSceneLayers& layers) {
    return AddBadge(layers.rightBadges, "deliveryX10", Tone::Blue, "rewards/x10-delivery");
}

}  // namespace lw
