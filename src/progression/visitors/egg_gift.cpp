/*
 * Puts a visitor's egg into a slot as it is shown, and can take it out again to open it at once.
 */
#include "progression/visitors/egg_gift.hpp"

#include "core/player/player_data.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/bottom_panel_presenter.hpp"
#include "shell/services.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

EggGift::EggGift(const Services& services, MainScreenNavigationSystem& hub, BottomPanelPresenter& bottomPanel)
    : services_(services), hub_(hub), bottomPanel_(bottomPanel) {}

void EggGift::Give(RarityType egg, TextButton& viewButton) {
    egg_ = egg;
    // Looked up before storing, since afterwards this slot is no longer an empty one to be found.
    slot_ = services_.player.CurrentState().FirstEmptyEggSlot();
    const bool isStored = services_.player.StoreEgg(egg);
    viewButton.label.SetText(isStored ? "View" : "No slots");
    viewButton.interactable = isStored;
    if (isStored) bottomPanel_.SetWorkersBadgeActive(true, true);
}

void EggGift::OpenNow() {
    // Clearing the pointer keeps a second call from emptying the slot again.
    if (slot_) std::exchange(slot_, nullptr)->eggState.Set(EggState::EmptyAdsAvailable);
    hub_.OpenEgg(egg_);
}

}  // namespace lw
