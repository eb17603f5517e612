/*
 * Runs the workers tab: it makes a presenter for each egg slot and worker, keeps the open workers
 * in front and tells the bottom panel which badge to show. A change of any worker's cards leads to
 * a new sort and a new badge check. The badge is also checked on a timer, because nothing here
 * subscribes to the eggs.
 */
#include "progression/workers/workers_screen_presenter.hpp"

#include <algorithm>

#include "core/player/player_data.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/tabs/bottom_panel_presenter.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

WorkersScreenPresenter::WorkersScreenPresenter(const Services& services, MainScreenNavigationSystem& hub,
                                               TabBarScreensNavigationSystem& tabs, BottomPanelPresenter& bottomPanel)
    : services_(services),
      bottomPanel_(bottomPanel),
      view_(BuildWorkersLayout(tabs.Register(Tab::Workers, *this), services.art)) {
    // The slots must exist before the sort and the badge check, which both walk through them.
    AddSlots(hub);
    SortWorkerSlotPresenters();
    CheckIsWorkerBadgeAvailable();
    subscriptions_ += services.scheduler.Every(1, [this] { CheckIsWorkerBadgeAvailable(); });
    subscriptions_ += view_.moreEggsButton.clicked.Subscribe([this, &tabs] {
        services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
        tabs.ShowShopScreen(ShopItem::Eggs);
    });
}

void WorkersScreenPresenter::AddSlots(MainScreenNavigationSystem& hub) {
    GameState& state = services_.player.CurrentState();
    for (EggSlotData& slot : state.eggSlots) eggSlots_.emplace_back(services_, hub, view_.eggList, slot);
    for (WorkerSlotData& worker : state.workerSlots) {
        // Built in place, since each presenter's subscriptions hold its address.
        workerSlots_.emplace_back(services_, hub, view_.workerList, worker);
        subscriptions_ += worker.currentCardsAmount.Changed().Subscribe([this] {
            SortWorkerSlotPresenters();
            CheckIsWorkerBadgeAvailable();
        });
    }
}

void WorkersScreenPresenter::OnShow(const TabRequest& /*request*/) {
    services_.reporter.ReportEvent(EventKeys::workers_popup_open);
}

bool WorkersScreenPresenter::HasEmptyEggSlot() const {
    return services_.player.CurrentState().HasEmptyEggSlot();
}

// The open slots end up first, with the rarest in front.
void WorkersScreenPresenter::SortWorkerSlotPresenters() {
    // Each open slot jumps to the front, so the last one moved leads. With slots 0 to 3 and only 0
    // and 2 open, the list becomes 2, 0, 1, 3; the locked ones keep their order, and sorting again
    // changes nothing.
    for (WorkerSlotPresenter& slot : workerSlots_) slot.MoveFirstIfOpen();
}

// The first slot's egg goes before a worker who can be levelled, and that worker before the other eggs.
void WorkersScreenPresenter::CheckIsWorkerBadgeAvailable() {
    const bool anyWorker = std::ranges::any_of(workerSlots_, &WorkerSlotPresenter::IsBadgeAvailable);
    for (const EggSlotPresenter& egg : eggSlots_) {
        // The second flag tells the panel that an egg is the reason. If only the second egg is
        // ready, it wins when no worker can be levelled, but otherwise the loop breaks after the
        // first egg and the worker's badge is set below.
        if (egg.IsBadgeAvailable()) return bottomPanel_.SetWorkersBadgeActive(true, true);
        if (anyWorker) break;
    }
    bottomPanel_.SetWorkersBadgeActive(anyWorker, false);
}

}  // namespace lw
