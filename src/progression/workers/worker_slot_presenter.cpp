/*
 * Keeps one slot of the workers list in step with its worker. Each change of the card count
 * redraws it as either open or locked, and a tap on the open look leads to the worker's details.
 * The screen's presenter asks it about the badge and tells it when to move.
 */
#include "progression/workers/worker_slot_presenter.hpp"

#include "core/state/progress_records.hpp"
#include "core/workers/worker_levels.hpp"
#include "engine/ui/button.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

WorkerSlotPresenter::WorkerSlotPresenter(const Services& services, MainScreenNavigationSystem& hub, Node& list,
                                         WorkerSlotData& worker)
    : worker_(worker), view_(BuildWorkerSlotLayout(list, worker, services.art)) {
    subscriptions_ += worker.currentCardsAmount.Subscribe([this] { ConfigureViews(); });
    // Takes the constructor's worker rather than worker_, which is const here, while the details
    // popup needs one it can change.
    subscriptions_ += view_.workerbutton.clicked.Subscribe([&services, &hub, &worker] {
        services.sounds.PlaySound(SoundEffectKey::buttop_tap);
        hub.ShowWorkerDetailsPopup(worker);
    });
}

bool WorkerSlotPresenter::IsBadgeAvailable() const {
    return HasCardsForNextLevel(worker_);
}

void WorkerSlotPresenter::MoveFirstIfOpen() {
    if (worker_.isOpen) view_.root.SendToBack();
}

void WorkerSlotPresenter::ConfigureViews() {
    // Both looks lie in the same slot, so these two flags must stay opposite.
    view_.workerbutton.visible = worker_.isOpen;
    view_.emptySlot.visible = !worker_.isOpen;
    ShowLevel(view_.levelText, worker_, GlobalConstant::RarityOutlineColor.at(IndexOf(worker_.type)));
    view_.cardsBar.Show(worker_);
    view_.levelUpBadge.visible = IsBadgeAvailable();
}

}  // namespace lw
