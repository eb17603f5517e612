/*
 * Works through a queue of entries, each of which may open a popup or find nothing to show. An
 * entry runs only when no screen is open or waiting and the player's data is ready, so an opened
 * popup holds back the rest until it has gone. ShowPopups runs what it can at once and leaves the
 * remainder to a scheduled task. Entries may add others while they run: waiting eggs go to the
 * front, event entries to the back.
 */
#include "screens/start/start_popups_controller.hpp"

#include "core/game/game_controller.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "engine/base/random.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {

StartPopupsController::StartPopupsController(const Services& services, GameController& controller,
                                             MainScreenNavigationSystem& hub)
    : services_(services), controller_(controller), hub_(hub) {
    subscriptions_ += controller.startPopupsWanted.Subscribe([this] { ConfigurePopupsQueue(); });
    subscriptions_ += controller.startPopupsDue.Subscribe([this] { ShowPopups(); });
    subscriptions_ += controller.rateUsDue.Subscribe([&hub](RateUsReason reason) { hub.ShowRateUsPopup(reason); });
    subscriptions_ += controller.welcomeBackDue.Subscribe([this](const WelcomeBackData& data) {
        hub_.ShowWelcomeBack(data);
        // By now the welcome is either open or waiting, so the queue starts only after it.
        ShowPopups();
    });
    // Eggs are queued only after the rewards popup has hidden, and go ahead of whatever is left in
    // the queue.
    subscriptions_ += hub.eventRewardsPopup.OnHideCallback.Subscribe([this] {
        QueueWaitingEggs();
        ShowPopups();
    });
    // Set when the popup really shows and not when it is requested, so an announcement opened from
    // elsewhere counts too.
    subscriptions_ += hub.eventStartedPopup.OnShowCallback.Subscribe([this] { isEventAnnounced_ = true; });
}

void StartPopupsController::ConfigurePopupsQueue() {
    // The assignment replaces any entries left from before.
    popupsQueue_ = {[this] { ShowDailyDelivery(); }, [this] { controller_.ShowRateUsPopup(); }, [this] { ShowOffer(); },
                    [this] { ShowEventRewardsOrEggs(); }, [this] { ShowEventNews(); }};
}

void StartPopupsController::TryAddNewEventPopup() {
    if (isEventAnnounced_ || !popupsQueue_.empty()) return;
    popupsQueue_.emplace_back([this] { ShowEventNews(); });
    ShowPopups();
}

void StartPopupsController::AddEventRewardsPopup() {
    // Cleared so that a later event can be announced in its turn.
    isEventAnnounced_ = false;
    popupsQueue_.emplace_back([this] { ShowEventRewardsOrEggs(); });
    ShowPopups();
}

void StartPopupsController::ShowPopups() {
    // The check keeps a single task running, however often this is called while entries remain.
    if (RunEntries() && !running_.IsActive())
        running_ = services_.scheduler.Run([this](double) { return RunEntries(); });
}

bool StartPopupsController::RunEntries() {
    while (!popupsQueue_.empty() && IsScreenFree()) {
        // Taken off the queue before it runs, because the entry may itself insert eggs at the
        // front.
        const auto entry = std::move(popupsQueue_.front());
        popupsQueue_.pop_front();
        entry();
    }
    return !popupsQueue_.empty();
}

// A popup may have sent the player to another location. What is left comes up there.
bool StartPopupsController::IsScreenFree() const {
    return !hub_.AnyActiveScreen() && !hub_.stack.AnyWaitingScreen() && services_.player.IsDataReady().Get();
}

void StartPopupsController::ShowDailyDelivery() {
    if (!services_.prefs.IsDailyDeliveryPurchased()) return;
    const int amount = controller_.dailyDelivery.Claim();
    // An empty claim opens nothing, and the queue moves straight on to the next entry.
    if (amount > 0)
        hub_.ShowSuccessPurchasePopup(services_.player.DailyDeliverySettings().Showing(std::to_string(amount)));
}

void StartPopupsController::ShowOffer() {
    std::vector<Screen<>*> offers;
    if (!services_.prefs.IsX2ForeverPurchased()) offers.push_back(&hub_.X2ForeverOfferScreen);
    if (!services_.prefs.IsDailyDeliveryPurchased()) offers.push_back(&hub_.dailyDeliveryOfferScreen);
    if (!services_.prefs.IsThisMonthOfferPurchased()) offers.push_back(&hub_.thisMonthOfferScreen);
    // With only the first offer bought, one of the other two is picked at random. With all three
    // bought there is nothing to pick from and the entry ends.
    if (!offers.empty()) hub_.stack.ShowOrWait(*services_.random.Pick(offers));
}

void StartPopupsController::ShowEventRewardsOrEggs() {
    // When there are rewards to claim, the eggs are left to the hide callback of the rewards
    // popup.
    if (!services_.player.CanClaimEventRewards()) return QueueWaitingEggs();
    hub_.ShowEventRewardsPopup({EventRewardsPopupType::ClaimRewards});
}

// An entry stands for whichever egg is first in line when it runs, so spare entries open nothing twice.
void StartPopupsController::QueueWaitingEggs() {
    // Three waiting eggs put three entries ahead of the rest, one for each popup.
    popupsQueue_.insert(popupsQueue_.begin(), services_.player.GetEggsToOpen().size(), [this] { ShowWaitingEgg(); });
}

// The incubator takes the egg off the list when it grants the cards.
void StartPopupsController::ShowWaitingEgg() {
    const std::vector<RarityType>& eggs = services_.player.GetEggsToOpen();
    if (eggs.empty()) return;
    const RarityType rarity = eggs.front();
    if (rarity == RarityType::BlackHole) return hub_.ShowBlackHoleIncubatorPopup();
    hub_.ShowEggIncubatorPopup(rarity);
}

void StartPopupsController::ShowEventNews() {
    const PlayerData& player = services_.player;
    // Checked when the entry runs, so news that was shown after it was queued is not repeated.
    if (!isEventAnnounced_ && player.IsMoonEventAvailable() && !player.IsMoonStateExist()) hub_.ShowNewEventPopup();
}

}  // namespace lw
