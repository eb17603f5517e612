/*
 * Builds the nodes of the delivery area: both stations' controls, the warehouse with its shelves
 * and gauge, and the shop's stall. LayOutDeliveryArea and LayOutShopStall can be called
 * separately; each adds to the floor's layers and hands back references to the nodes that will
 * change later, which must outlive whoever keeps them. ShowWithHop then brings figures in and out.
 */
#include "floor/delivery/delivery_layout.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/floor_layers.hpp"
#include "floor/managers/manager_presenter.hpp"
#include "floor/minions/minion_skins.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

using FloorGeometry::GroundY;

constexpr Vec2 ShopAt{160, GroundY - 6};
constexpr Vec2 WarehouseAt{792, GroundY - 6};
constexpr Color UnlitSegment = Color::Rgb(0x50608A);
/// In the order of filling. The last place is behind a waiting trolley.
constexpr std::array Shelves{Vec2{38, -88}, Vec2{-38, -88}, Vec2{38, 0}, Vec2{-42, 0}};

// What differs between the two stations; AddStation holds what they share. buttonX serves both the
// button and the hint above it.
struct StationPlan {
    ManagerType type;
    const char* manager;
    Vec2 managerFeet;
    const char* button;
    const char* reminder;
    float buttonX;
    LevelButton::Names onButton;
};

StationLayout AddStation(FloorLayers& floor, const Services& services, MainScreenNavigationSystem& hub,
                         const StationPlan& plan) {
    auto& button = floor.signs.Add<LevelButton>({.name = plan.button, .at = {plan.buttonX, GroundY + 68}},
                                                services.art.CashIcon(), plan.onButton);
    // Placed 62 above the button's own position, as y grows downwards.
    Node& reminder = AddHint(floor.signs, plan.reminder, {plan.buttonX, GroundY + 6});
    auto& manager = floor.surface.Add<ManagerPresenter>(
        {.name = plan.manager, .at = plan.managerFeet, .pivot = Pivots::Bottom, .scale = 0.68F}, services, hub,
        plan.type);
    return {button, reminder, manager};
}

Node& AddBuilding(Node& layer, Vec2 foot) {
    Node& building = layer.Add({.at = foot, .size = {320, 400}, .pivot = Pivots::Bottom});
    building.culled = true;
    return building;
}

void AddWarehouse(DeliveryLayout& layout, Node& warehouse, const Services& services) {
    // The back is added before the minions and the front after them, so that the minions stand
    // between the two.
    warehouse.Add<Image>({}, services.art.Sprite("surface/warehouse-back"));
    // Runs over the shelves but writes to `stock`, which has GaugeSegments places, so the two
    // counts must stay equal; both are 4.
    for (std::size_t i = 0; i < Shelves.size(); ++i) {
        layout.stock[i] = &warehouse.Add<MinionSkins>({.at = Shelves[i], .scale = 0.56F, .visible = false}, services);
        layout.stock[i]->SetMirrored(true);
        layout.stock[i]->PlayIdle();
    }
    warehouse.Add<Image>({}, services.art.Sprite("surface/warehouse-front"));
    const std::string segment = services.art.Sprite("surface/gauge-segment");
    for (int i = 0; i < DeliveryLayout::GaugeSegments; ++i) {
        // Spaced evenly about the middle: x is -39, -13, 13 and 39.
        const Vec2 at{-39 + 26 * static_cast<float>(i), -215};
        // Each light is two images in one place. The tinted one stays, and shows when the bright
        // one over it is hidden.
        warehouse.Add<Image>({.at = at, .tint = UnlitSegment}, segment);
        layout.shopCapacity[i] =
            &warehouse.Add<Image>({.name = fmt::format("shopCapacity{}", i + 1), .at = at}, segment);
    }
}

}  // namespace

DeliveryLayout LayOutDeliveryArea(FloorLayers& floor, const Services& services, MainScreenNavigationSystem& hub) {
    floor.surface.Add<Image>({.at = {836, 748}}, services.art.Sprite("surface/elevator-manager-place"));
    // The two arrays are not named here, so their pointers are null until AddWarehouse fills them.
    // Braced initialisers run in order, so the elevator's nodes enter the layers before the
    // shop's.
    DeliveryLayout layout{
        .elevator = AddStation(floor, services, hub,
                               {.type = ManagerType::lift,
                                .manager = "warehouseManagerPresenter",
                                .managerFeet = {826, 748},
                                .button = "upgradeElevatorButton",
                                .reminder = "upgradeElevatorReminder",
                                .buttonX = 794,
                                .onButton = {"warehouseLevelText", "warehouseUpgradeCostText", "liftLevelUpArrow"}}),
        .shop = AddStation(floor, services, hub,
                           {.type = ManagerType::shop,
                            .manager = "shopManagerPresenter",
                            .managerFeet = {228, 772},
                            .button = "upgradeShopButton",
                            .reminder = "upgradeShopReminder",
                            // Clear of the badges down the screen's left edge, whatever the camera's height.
                            .buttonX = 290,
                            .onButton = {"shopLevelText", "shopUpgradeCostText", "shopLevelUpArrow"}}),
        .warehouseMoneyPanel =
            floor.signs.Add<MoneyBubble>({.name = "warehouseMoneyPanel", .at = {WarehouseAt.x, GroundY - 306}},
                                         services.art.CashIcon(), "warehouseAmountText")};
    layout.elevator.manager.FaceLeft();
    AddWarehouse(layout, AddBuilding(floor.surface, WarehouseAt), services);
    return layout;
}

void ShowWithHop(Node& figure, bool visible) {
    // Reads the old visibility before it is overwritten, so a figure already in sight does not hop
    // again. Hiding is immediate.
    if (visible && !figure.visible) figure.GetAnimator().Play("hop-in");
    figure.visible = visible;
}

Rig& LayOutShopStall(FloorLayers& floor, const AssetsProvider& art) {
    floor.surface.Add<Image>({.at = {ShopAt.x, 772}}, art.Sprite("surface/shop-manager-place"));
    Node& stall = AddBuilding(floor.surface, ShopAt);
    stall.Add<Image>({}, art.ShopSprite().back);
    // Added between the back and the facade, so the order of these calls decides what covers him.
    auto& owner =
        stall.Add<Rig>({.name = "shopOwner", .at = {-6, -38}, .scale = 0.94F}, art.Rig("people/shop-owner"), "idle");
    stall.Add<Image>({}, art.ShopSprite().facade);
    stall.Add<Label>({.name = "shopSign", .at = {0, -340}}, "SHOP", Theme::Tag.Sized(38));
    return owner;
}

}  // namespace lw
