/*
 * Builds one delivery man's nodes, places them by his index, and returns references through which
 * he is later moved and turned. The root stands at his feet and carries the rest, so StandAt has
 * one x to set, while Face swaps the sides of the trolley and the dust. The nodes have to outlive
 * the layout.
 */
#include "floor/carriers/delivery_man_layout.hpp"

#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr float ShopEndX = 385;
constexpr float WarehouseEndX = 610;
constexpr float TrolleyX = 60;
constexpr float SignY = -178;
/// Each further man walks a little nearer and has his signs higher, so that none covers another's.
constexpr float LaneWidth = 8;
constexpr float SignSpacing = 74;

}  // namespace

void DeliveryManLayout::StandAt(float way, float shift) const {
    // Halfway with a shift of 40 gives 385 + 112.5 + 40 = 537.5.
    carrier.root.position.x = std::lerp(ShopEndX, WarehouseEndX, way) + shift;
}

void DeliveryManLayout::Face(bool towardsShop) const {
    const float ahead = towardsShop ? -1 : 1;
    trolley.position.x = ahead * TrolleyX;
    dust.position.x = -ahead * 100;
    dust.scale.x = -ahead;
}

DeliveryManLayout LayOutDeliveryMan(Node& layer, const AssetsProvider& art, int index) {
    const std::string number = index == 0 ? "" : std::to_string(index + 1);
    const Vec2 feet{0, FloorGeometry::GroundY + LaneWidth * static_cast<float>(index)};
    // Counted from feet that are themselves LaneWidth lower for each further man, so that much is
    // added back: the second man's signs are at -260 from a root 8 lower, a net 74 above the
    // first's.
    const float signY = SignY - (LaneWidth + SignSpacing) * static_cast<float>(index);
    Node& root = layer.Add({.name = "deliveryMan" + number, .at = feet, .size = {260, 190}, .pivot = Pivots::Bottom});
    root.culled = true;
    auto& dust = root.Add<Particles>({.at = {0, -8}}, "footfall");
    auto& skeleton = root.Add<Rig>({.name = "deliveryManSkeleton" + number}, art.Rig("people/delivery-man"));
    Node& trolley = root.Add({.at = {0, signY}});
    auto& bubble = trolley.Add<MoneyBubble>({}, art.CashIcon(), "amountMoneyText");
    auto& bar = trolley.Add<ProgressBarHelper>(
        {.name = "deliveryManProgressBar" + number, .at = {0, 36}, .size = {140, 30}, .visible = false}, Tone::Green);
    // Hangs from the root, not the trolley, so Face leaves it where it is, on the side the trolley
    // takes when he faces the shop.
    auto& paid = root.Add<PriceTag>({.at = {-TrolleyX, signY - 30}, .size = {250, 72}, .visible = false},
                                    art.CashIcon(), "factMoneyText");
    paid.amount.SetColor(ColorHelper::GetCashColor(art.Location()));
    Node& hint = AddHint(root, "deliveryManTutorialReminder" + number, {-TrolleyX, -190});
    return {{root, bar, hint}, skeleton, dust, trolley, bubble, paid};
}

}  // namespace lw
