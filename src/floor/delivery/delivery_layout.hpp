#pragma once

#include <array>

#include "shell/services.hpp"

namespace lw {

class FloorLayers;
class LevelButton;
class MainScreenNavigationSystem;
class ManagerPresenter;
class MinionSkins;
class MoneyBubble;
class Node;
class Rig;

/// The controls that the elevator and the shop each have.
struct StationLayout {
    LevelButton& upgradeButton;
    Node& upgradeReminder;
    ManagerPresenter& manager;
};

struct DeliveryLayout {
    static constexpr int GaugeSegments = 4;

    StationLayout elevator;
    StationLayout shop;
    MoneyBubble& warehouseMoneyPanel;
    /// The gauge's lights from left to right, and the minion on the shelves that goes with each.
    std::array<Node*, GaugeSegments> shopCapacity;
    std::array<MinionSkins*, GaugeSegments> stock;
};

DeliveryLayout LayOutDeliveryArea(FloorLayers& floor, const Services& services, MainScreenNavigationSystem& hub);

/// Shows or hides a figure. One that was hidden hops into its place.
void ShowWithHop(Node& figure, bool visible);

/// Builds the stall, and gives its owner.
Rig& LayOutShopStall(FloorLayers& floor, const AssetsProvider& art);

}  // namespace lw
