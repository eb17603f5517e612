#pragma once

#include "screens/navigation/screen_presenter.hpp"
#include "screens/upgrades/upgrade_popup.hpp"

namespace lw {

class DeliverySystem;
class MainScreenNavigationSystem;
class Porter;

/// What the elevator's and the shop's popups share. Open or closed, they light their building's arrow on the floor
/// while the cash covers the levels that were last selected.
class CarrierUpgradePopup : public UpgradePopup {
protected:
    CarrierUpgradePopup(const Services& services, GameController& controller, DeliverySystem& delivery,
                        Screen<>& screen, const UpgradeLook& look, EventKeys placement);

    virtual Porter& Carrier() const = 0;
    virtual void ShowFloorArrow(bool show) = 0;

    int Level() const override;
    /// A level's capacity as it would be now, which is tenfold while the delivery booster runs.
    LargeNumber Boosted(LargeNumber capacity) const;

    DeliverySystem& delivery_;

private:
    int MaxLevel() const override;
    Stretch CurrentStretch() const override;
    LargeNumber Price(int levels) const override;
    int AffordableLevels() const override;

    void FollowCarrier();

    Subscriptions following_;
};

/// Sells the elevator's levels.
class ElevatorUpgradePopup final : public CarrierUpgradePopup {
public:
    ElevatorUpgradePopup(const Services& services, GameController& controller, DeliverySystem& delivery,
                         MainScreenNavigationSystem& hub);

private:
    Porter& Carrier() const override;
    void ShowFloorArrow(bool show) override;
    Figures FiguresFor(int levels) const override;
    void AddLevels(int levels) override;
    std::optional<UtcTime>& LastAdUpgrade() const override;
    int& UpgradeCounter() const override;
    EventParameters Identity() const override { return {{EventKeys::building_type, EventKeys::warehouse}}; }
};

/// Sells levels for all delivery men at once. The first man's level is the shop's.
class ShopUpgradePopup final : public CarrierUpgradePopup {
public:
    ShopUpgradePopup(const Services& services, GameController& controller, DeliverySystem& delivery,
                     MainScreenNavigationSystem& hub);

private:
    Porter& Carrier() const override;
    void ShowFloorArrow(bool show) override;
    Figures FiguresFor(int levels) const override;
    void AddLevels(int levels) override;
    std::optional<UtcTime>& LastAdUpgrade() const override;
    int& UpgradeCounter() const override;
    EventParameters Identity() const override { return {{EventKeys::building_type, EventKeys::shop}}; }
};

}  // namespace lw
