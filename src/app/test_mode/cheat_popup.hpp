/*
 * Declares a popup that owns its layout handles and its subscriptions. The player data, the screen
 * and the floor's presenters are held by reference, so they must outlive it.
 */
#pragma once

#include "app/test_mode/cheat_layout.hpp"
#include "app/test_mode/spawn_chances.hpp"
#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class DeliveryCrew;
class DeliveryPresenter;
class MainScreenNavigationSystem;
class PlayerData;
class PlaygroundPresenter;
class PorterPresenter;
class ProductionLines;
class ScreenPresenter;
struct Services;

/// A tester's tools: the minions' theme, the odds of their rarities, and more cash.
class CheatPopup : Pinned {
public:
    /// The views that have minions to dress.
    struct Floor {
        PlaygroundPresenter& playground;
        PorterPresenter& elevator;
        DeliveryPresenter& deliveryArea;
        ProductionLines& lines;
        DeliveryCrew& deliveryCrew;
    };

    CheatPopup(const Services& services, MainScreenNavigationSystem& hub, const Floor& floor);

private:
    void ConfigureView(MinionTheme theme);
    void DropdownItemSelected(int index);
    void UpdateMinionSkins();
    void ShowMinionSpawnChances();
    SpawnChances TypedChances() const;
    void SaveMinionSpawnChances();
    void SpawnMoney();
    void Close();

    PlayerData& player_;
    const Floor floor_;
    ScreenPresenter& screen_;
    // Built from the screen's root, so it has to be declared after screen_.
    CheatLayout view_;
    // Declared last and so destroyed first, before the members that its callbacks reach through
    // this.
    Subscriptions subscriptions_;
};

}  // namespace lw
