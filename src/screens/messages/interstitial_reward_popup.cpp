/*
 * Draws a random gift at each showing and keeps it in unpaid_ until it is paid out. Both buttons,
 * a change of the game's focus and the destructor lead to Pay. Whichever comes first pays, and the
 * others then find nothing left.
 */
#include "screens/messages/interstitial_reward_popup.hpp"

#include <utility>

#include "core/mining/miner_system.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "engine/base/random.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {
namespace {

/// The upper bound is excluded.
constexpr int UraniumMin = 5;
// With these bounds a uranium gift is 5 to 14.
constexpr int UraniumMax = 15;

}  // namespace

InterstitialRewardPopup::InterstitialRewardPopup(const Services& services, MainScreenNavigationSystem& hub,
                                                 const MinerSystem& mining)
    : services_(services),
      mining_(mining),
      screen_(hub.interstitialRewardPopup),
      view_(BuildInterstitialRewardLayout(screen_.Root(), services.art)) {
    screen_.holdsReward = true;
    subscriptions_ += hub.interstitialRewardPopup.OnShowCallback.Subscribe([this] { GenerateReward(); });
    for (Button* button : {&view_.cancelButton, &view_.closeButton}) {
        subscriptions_ += button->clicked.Subscribe([this] {
            Pay();
            screen_.OnClose();
        });
    }
    // A player who leaves the game may not come back to this popup.
    subscriptions_ += services.scheduler.hasFocus.Changed().Subscribe([this] { Pay(); });
}

// The Moon event's end takes the player home whatever is open.
InterstitialRewardPopup::~InterstitialRewardPopup() {
    Pay();
}

void InterstitialRewardPopup::GenerateReward() {
    // The draw is 0 or 1, so uranium and cash each have one of the two outcomes.
    if (services_.random.Range(0, 2) == 1) {
        unpaid_ = Gift{.uranium = services_.random.Range(UraniumMin, UraniumMax)};
        view_.amount.SetText(std::to_string(unpaid_->uranium));
        view_.ShowUranium();
    } else {
        // The amount is fixed at the time of showing, so what is paid matches the text even if the
        // lines earn more by then.
        unpaid_ = Gift{.cash = mining_.CalculateLinesAmountPerSecond()};
        view_.amount.SetText(Utils::LNToString(unpaid_->cash));
        view_.ShowCash(services_.art);
    }
}

void InterstitialRewardPopup::Pay() {
    // Taken out before anything is paid, so that a call to Pay set off by the payment itself
    // cannot pay twice.
    const std::optional<Gift> gift = std::exchange(unpaid_, std::nullopt);
    if (!gift) return;
    // Both kinds of gift pass through the same lines, because the field that GenerateReward left
    // unset keeps its default: a cash gift adds 0 uranium.
    services_.player.IncrementRocketCoins(gift->uranium);
    services_.player.CurrentState().IncrementMoney(gift->cash);
    // Saved at once, since the player may be on the way out of the game.
    services_.player.SaveCurrentData();
}

}  // namespace lw
