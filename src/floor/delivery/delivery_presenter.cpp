/*
 * Keeps the signs of the elevator and the shop in step with the delivery system. The constructor
 * builds the nodes and the two stations, but whatever needs the elevator or a porter waits in
 * Start until the system is prepared. From then on a change in the stored money or the elevator's
 * capacity redraws the gauge and the stock, and an upgrade refreshes both stations. The two
 * reminder checks only read state.
 */
#include "floor/delivery/delivery_presenter.hpp"

#include "core/delivery/delivery_system.hpp"
#include "core/mining/miner_system.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "floor/minions/minion_skins.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {
namespace {

// Inclusive: level 9 is still hinted at, level 10 is not.
constexpr int LastHintedLevel = 9;

}  // namespace

int GaugeSegmentsFor(LargeNumber amount, LargeNumber elevatorCapacity) {
    if (amount <= 0) return 0;
    // Also keeps a zero capacity from the division below, since an amount above zero exceeds it.
    if (amount >= elevatorCapacity) return DeliveryLayout::GaugeSegments;
    const auto ratio = static_cast<float>((amount / elevatorCapacity).Standard());
    // Even the smallest amount lights one segment: a ratio of 0.25 gives 24 / 25 + 1 = 1, and 0.5
    // gives 49 / 25 + 1 = 2. With 99 in place of 100, a ratio that rounds up to 1 still gives 4,
    // not 5.
    return static_cast<int>(ratio * 99) / 25 + 1;
}

// The stations and the tutorial are built from ui_, so the class has to declare ui_ before them.
// The stations' callbacks hold `delivery` and `hub` by reference, so both must outlive them.
DeliveryPresenter::DeliveryPresenter(const Services& services, FloorLayers& floor, MainScreenNavigationSystem& hub,
                                     DeliverySystem& delivery, MinerSystem& mining, TutorScreenController& tutor,
                                     CarrierPresenter& cab, DeliveryCrew& crew)
    : services_(services),
      delivery_(delivery),
      mining_(mining),
      ui_(LayOutDeliveryArea(floor, services, hub)),
      elevator_(services, ui_.elevator,
                {.managerType = ManagerType::lift,
                 .managerPrice = services.player.CurrentGameSettings().warehouseManagerPrice,
                 .managerDescription = GlobalConstant::WarehouseManagerDescription,
                 .buildingType = EventKeys::warehouse,
                 .automate = [&delivery] { delivery.ElevatorManagerBought(); },
                 .showUpgradePopup = [&hub] { hub.ShowUpgradeElevator(); }}),
      shop_(services, ui_.shop,
            {.managerType = ManagerType::shop,
             .managerPrice = services.player.CurrentGameSettings().shopManagerPrice,
             .managerDescription = GlobalConstant::ShopManagerDescription,
             .buildingType = EventKeys::shop,
             .automate = [&delivery] { delivery.ShopManagerBought(); },
             .showUpgradePopup = [&hub] { hub.ShowUpgradeShop(); }}),
      tutorial_(services, ui_, hub, tutor, cab, crew) {
    subscriptions_ += delivery.elevatorUpgradeBadge.Subscribe([this](bool show) { elevator_.ShowOrHideBadge(show); });
    subscriptions_ += delivery.shopUpgradeBadge.Subscribe([this](bool show) { shop_.ShowOrHideBadge(show); });
    subscriptions_ += WhenTrue(delivery.Prepared(), [this] { Start(); });
}

void DeliveryPresenter::Start() {
    elevator_.Follow(delivery_.GetElevator());
    // Takes the first man, so one must exist before Start runs.
    shop_.Follow(delivery_.DeliveryManPorters().front());
    subscriptions_ += delivery_.upgraded.Subscribe([this] { UpdateDeliverySystemHud(); });
    // The gauge shows the money as a share of this capacity, so a larger elevator can dim it while
    // the money stays the same.
    subscriptions_ += delivery_.GetElevator().Capacity().Changed().Subscribe([this] { ShowWarehouse(); });
    subscriptions_ += services_.player.CurrentState().DeliveryState.warehouseMoney.Subscribe([this] {
        ShowWarehouse();
        ChangeMinionsType();
    });
    tutorial_.Start();
}

void DeliveryPresenter::UpdateDeliverySystemHud() {
    elevator_.UpdateHud();
    shop_.UpdateHud();
}

void DeliveryPresenter::ShowWarehouse() {
    const LargeNumber amount = services_.player.CurrentState().DeliveryState.Money();
    const int lit = GaugeSegmentsFor(amount, delivery_.GetElevator().Capacity().Get());
    ui_.warehouseMoneyPanel.SetAmount(amount);
    for (int i = 0; i < DeliveryLayout::GaugeSegments; ++i) {
        ui_.shopCapacity[i]->visible = i < lit;
        ShowWithHop(*ui_.stock[i], i < lit);
    }
}

void DeliveryPresenter::ChangeMinionsType() {
    for (MinionSkins* figure : ui_.stock) figure->ChangeMinionType();
}

bool DeliveryPresenter::IsHintedAt(int level) const {
    return level <= LastHintedLevel && mining_.GetOpenedLines().size() >= 2;
}

bool DeliveryPresenter::CanShowUpgradeElevatorReminder() const {
    // An elevator that already holds as much as CalculateLinesMoney gives, or more, gets no hint.
    return IsHintedAt(ElevatorLevel()) && delivery_.GetElevator().Capacity().Get() < mining_.CalculateLinesMoney();
}

bool DeliveryPresenter::CanShowUpgradeShopReminder() const {
    const LargeNumber stored = services_.player.CurrentState().DeliveryState.Money();
    // True once more than half of the total capacity is stored: with 100, 51 is enough and 50 is
    // not.
    return IsHintedAt(ShopLevel()) && stored * 2 > delivery_.TotalDeliveryCapacity().Get();
}

}  // namespace lw
