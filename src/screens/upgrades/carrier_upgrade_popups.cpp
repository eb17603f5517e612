/*
 * Fills the shared upgrade popup with levels, prices and figures for the elevator and for the
 * shop's delivery men. The base popup drives: it asks these classes for an offer and its figures,
 * takes the payment and then calls AddLevels, which hands the work to the delivery system. The
 * level and the prices come from the Porter that Carrier() returns, fetched anew at each call.
 * Signals from the delivery system lead back to the arrow on the floor and to the figures of an
 * open popup.
 */
#include "screens/upgrades/carrier_upgrade_popups.hpp"

#include <fmt/core.h>

#include "core/delivery/delivery_system.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

// The order of the stats is the order in which ElevatorUpgradePopup::FiguresFor must return its
// figures, because the base popup matches them by index.
UpgradeLook ElevatorLook(const AssetsProvider& art) {
    return {.title = "Lift",
            .employeeIcon = art.EmployeeIcons().elevator,
            .stats = {{{"porterCapacity", "Capacity", "icons/capacity"},
                       {"movementSpeed", "Movement speed", "icons/speed"},
                       {"loadingSpeed", "Loading speed", "icons/loading"}}}};
}

UpgradeLook ShopLook(const AssetsProvider& art) {
    return {.title = "Shop",
            .employeeIcon = art.EmployeeIcons().shop,
            .stats = {{{"transporterAmount", "Delivery men", "icons/trolley"},
                       {"transporterCapacity", "Total capacity", "icons/capacity"},
                       {"aps", "Delivery per second", "icons/bolt"}}}};
}

/// With at most two decimals.
std::string SpeedText(float speed) {
    // Rounding in double keeps the text short: 1.2F widens to slightly more than 1.2, times 100
    // rounds to 120, and 120 / 100 prints as 1.2.
    return fmt::format("{}", std::round(double{speed} * 100) / 100);
}

}  // namespace

CarrierUpgradePopup::CarrierUpgradePopup(const Services& services, GameController& controller, DeliverySystem& delivery,
                                         Screen<>& screen, const UpgradeLook& look, EventKeys placement)
    : UpgradePopup(services, controller, screen, look, placement), delivery_(delivery) {
    following_ += delivery.Prepared().Changed().Subscribe([this] { FollowCarrier(); });
    following_ += screen.OnShowCallback.Subscribe([this] {
        multiplier_.Set(UpgradeMultiplier::X1);
        Present();
    });
}

void CarrierUpgradePopup::FollowCarrier() {
    // Runs for a closed popup too, unlike ConfigureViews. It listens to the selection, the cash,
    // the discount and the upgrades, as each of them can change whether the offer is affordable.
    const auto pointArrow = [this] { ShowFloorArrow(CanBuySelectedLevels()); };
    following_ += multiplier_.Changed().Subscribe(pointArrow);
    following_ += State().playerMoney.Changed().Subscribe(pointArrow);
    following_ += State().discountUpgradeState.Changed().Subscribe(pointArrow);
    following_ += delivery_.upgraded.Subscribe(pointArrow);
    following_ += delivery_.TotalDeliveryCapacity().Changed().Subscribe([this] { ConfigureViews(); });
    multiplier_.Force(UpgradeMultiplier::X1);
}

int CarrierUpgradePopup::Level() const {
    return Carrier().State().porterLevel;
}

int CarrierUpgradePopup::MaxLevel() const {
    return Carrier().Settings().capacityMilestones.back().levelMax;
}

// Only solid bands count as milestones, and they must be in ascending order. With solid bands
// starting at 1, 10 and 25, level 12 passes 1 and 10 and stops at 25, giving {10, 25}; level 25
// passes all three and gives {25, MaxLevel()}.
UpgradePopup::Stretch CarrierUpgradePopup::CurrentStretch() const {
    int from = 1;
    for (const SettingsSO::PorterMilestone& band : Carrier().Settings().capacityMilestones) {
        if (!band.isSolid) continue;
        if (band.levelMin > Level()) return {from, band.levelMin};
        from = band.levelMin;
    }
    return {from, MaxLevel()};
}

LargeNumber CarrierUpgradePopup::Price(int levels) const {
    return Carrier().GetUpgradeCostPrice(levels, IsDiscountActive());
}

int CarrierUpgradePopup::AffordableLevels() const {
    return Carrier().GetLevelsAmountToUpgradeForPrice(Price(1), IsDiscountActive());
}

LargeNumber CarrierUpgradePopup::Boosted(LargeNumber capacity) const {
    return services_.prefs.IsDeliveryX10BoosterActive() ? capacity * Porter::BoosterFactor : capacity;
}

ElevatorUpgradePopup::ElevatorUpgradePopup(const Services& services, GameController& controller,
                                           DeliverySystem& delivery, MainScreenNavigationSystem& hub)
    : CarrierUpgradePopup(services, controller, delivery, hub.upgradeElevatorPopup, ElevatorLook(services.art),
                          EventKeys::elevator_upgrade) {
    view_.stats.back()->gain.name = "loadignSpeedDeltaText";
}

Porter& ElevatorUpgradePopup::Carrier() const {
    return delivery_.GetElevator();
}

void ElevatorUpgradePopup::ShowFloorArrow(bool show) {
    delivery_.ShowOrHideElevatorUpgradeBadge(show);
}

UpgradePopup::Figures ElevatorUpgradePopup::FiguresFor(int levels) const {
    const Porter& elevator = Carrier();
    const LargeNumber capacity = elevator.Capacity().Get();
    // The present capacity is the live one, so the future one has to be boosted before the two are
    // compared. With the booster on, a live 1000 and a computed 120 give 1200 - 1000 = 200;
    // without Boosted the gain would come out negative.
    const LargeNumber gain = Boosted(elevator.CalculateCapacityForLevel(Level() + levels)) - capacity;
    const float speed = elevator.CalculateMovementSpeed(Level());
    return {MoneyFigure(capacity, gain),
            {SpeedText(speed), SpeedText(elevator.CalculateMovementSpeed(Level() + levels) - speed)},
            MoneyFigure(elevator.LoadingSpeed(), gain * Porter::LoadsPerSecond)};
}

void ElevatorUpgradePopup::AddLevels(int levels) {
    delivery_.UpgradeMainPorterToNextLevel(levels);
}

// A reference into the porter's state, because the base popup also writes the time of a watched ad
// through it.
std::optional<UtcTime>& ElevatorUpgradePopup::LastAdUpgrade() const {
    return Carrier().State().elevatorUpgradeAdsTime;
}

int& ElevatorUpgradePopup::UpgradeCounter() const {
    return State().liftUpgradeCounter;
}

ShopUpgradePopup::ShopUpgradePopup(const Services& services, GameController& controller, DeliverySystem& delivery,
                                   MainScreenNavigationSystem& hub)
    : CarrierUpgradePopup(services, controller, delivery, hub.upgradeShopPopup, ShopLook(services.art),
                          EventKeys::shop_upgrade) {}

// front() needs at least one delivery man, so the shop's popup must not be asked for its level
// before the men exist.
Porter& ShopUpgradePopup::Carrier() const {
    return delivery_.DeliveryManPorters().front();
}

void ShopUpgradePopup::ShowFloorArrow(bool show) {
    delivery_.ShowOrHideShopUpgradeBadge(show);
}

UpgradePopup::Figures ShopUpgradePopup::FiguresFor(int levels) const {
    const LargeNumber capacity = delivery_.TotalDeliveryCapacity().Get();
    const LargeNumber gain = Boosted(delivery_.CalculateDeliveryCapacityForLevel(levels)) - capacity;
    // Says whether the purchase brings a man, not how many, so the chip reads either 1 or 0.
    const bool addsMan = delivery_.AddsDeliveryMan(Level(), Level() + levels);
    return {Figure{std::to_string(delivery_.DeliveryManPorters().size()), addsMan ? "1" : "0"},
            MoneyFigure(capacity, gain),
            MoneyFigure(delivery_.ShopDeliveryAmountPerSecond().Get(), gain * DeliverySystem::RoundsPerSecond, 2)};
}

void ShopUpgradePopup::AddLevels(int levels) {
    delivery_.UpgradeDeliveryManToNextLevel(levels);
}

std::optional<UtcTime>& ShopUpgradePopup::LastAdUpgrade() const {
    return Carrier().State().shopUpgradeAdsTime;
}

int& ShopUpgradePopup::UpgradeCounter() const {
    return State().shopUpgradeCounter;
}

}  // namespace lw
