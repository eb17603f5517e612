/*
 * Keeps the three balances current and sends flying rewards to them. Cash follows the money of
 * whichever state is bound, uranium follows the player's coins, and the income is recalculated on
 * a timer. The plus buttons lead to the shop and are disabled while something covers it. Flying
 * items come from a pool and report their own landing, so the uranium count changes through the
 * player's data and not from here.
 */
#include "screens/hud/wallet_presenter.hpp"

#include "core/game/game_controller.hpp"
#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

constexpr int PooledItems = 15;

// Bounces the label when its text really changes. The first text, set on an empty label, appears
// without a bounce.
void SetWithPop(Label& label, const std::string& text) {
    const std::string shown = label.Text();
    if (!shown.empty() && shown != text) label.GetAnimator().Play("pop");
    label.SetText(text);
}

}  // namespace

WalletPresenter::WalletPresenter(const Services& services, MainSceneLayers& layers, const GameController& controller,
                                 const MainScreenNavigationSystem& hub, TabBarScreensNavigationSystem& tabs,
                                 const TutorScreenController& tutor)
    : services_(services),
      controller_(controller),
      hub_(hub),
      tabs_(tabs),
      tutor_(tutor),
      view_(BuildWalletLayout(layers.topBar)),
      items_(PooledItems, [&services, &layer = layers.effects](Pool<FlyingItem>& pool) {
          return std::make_unique<FlyingItem>(services, layer, pool);
      }) {
    SetCashText(false);
    SetCurrentCash();
    OfferShop(view_.addCashButton, ShopItem::InstantCash);
    OfferShop(view_.addRocketCoinsButton, ShopItem::Uranium);
    subscriptions_ += services.player.RocketCoins().Subscribe(
        [this](int coins) { SetWithPop(view_.uranium.amount, std::to_string(coins)); });
    // The income is not known until the controller has built the lines.
    ShowIncome();
    subscriptions_ += services.scheduler.NextFrame([this] { ShowIncome(); });
    // The income is calculated on request, so it is polled, and an unchanged figure stays still.
    subscriptions_ += services.scheduler.Every(1, [this] { ShowIncome(); });
}

// The wallet lies above the popups and the tutorial, and the shop would open unseen beneath them.
void WalletPresenter::OfferShop(Button& button, ShopItem item) {
    subscriptions_ += services_.player.IsBottomPanelAvailable().Subscribe([&button](bool on) { button.visible = on; });
    // A covered button stays in view but takes no taps. Hiding it is left to the subscription
    // above, so the two conditions do not overwrite each other.
    subscriptions_ +=
        services_.scheduler.Watch([this] { return hub_.AnyPopupOverTheTabs() || tutor_.Target() != nullptr; },
                                  [&button](bool covered) { button.interactable = !covered; });
    subscriptions_ += button.clicked.Subscribe([this, item] { tabs_.ShowShopScreen(item); });
}

void WalletPresenter::MoveAnimatedItemToWalletPanel(Vec2 startPosition, int itemsAmount, AnimatedItemType itemType) {
    const bool isUranium = itemType == AnimatedItemType::Uranium;
    // The whole batch is launched before the first item spawns, as each coin reports its own
    // landing later: a batch of 5 is one launch and five landings.
    if (isUranium) services_.player.LaunchRocketCoins(itemsAmount);
    Node& target = isUranium ? view_.uranium.icon : view_.cash.icon;
    // The id sets the delay, 0.05 seconds a step, so the first item leaves at once and the tenth
    // 0.45 seconds later.
    for (int id = 0; id < itemsAmount; ++id) items_.Spawn(FlyingItem::Flight{id, startPosition, target, itemType});
}

void WalletPresenter::SetCashText(bool isOnMap) {
    // On the map the caption is plain CASH, even while the player is on the Moon.
    const bool isMoonCash = !isOnMap && services_.player.CurrentLocation() == LocationType::Moon;
    view_.cash.caption.SetText(isMoonCash ? "MOON CASH" : "CASH");
}

void WalletPresenter::SetCurrentCash() {
    Bind(services_.player.CurrentState());
}

void WalletPresenter::SetMainCash() {
    Bind(services_.player.MainLocation());
}

void WalletPresenter::Bind(const GameState& state) {
    view_.cash.icon.SetSprite(services_.art.GetCashIcon(state.locationType));
    // Set before subscribing, so the amount the new state already holds does not count as a gain
    // and play the coin sound.
    previousAmount_ = state.Money();
    // Assigning the new subscription replaces the former one, so one state at a time writes to the
    // cash label.
    moneySubscription_ = state.playerMoney.Subscribe([this](LargeNumber amount) {
        view_.cash.amount.SetText(Utils::LNToString(amount));
        // The exchange stores the new amount on every change, also on a loss. From 150 to 120
        // there is no sound, and a later 130 is compared with 120 and counts as a gain.
        if (amount <= std::exchange(previousAmount_, amount)) return;
        services_.sounds.PlaySound(SoundEffectKey::coin);
        view_.cash.icon.GetAnimator().Play("pop");
    });
}

void WalletPresenter::ShowIncome() {
    SetWithPop(view_.income.amount, Utils::LNToString(controller_.CalculateIdleCashValue()) + "/s");
}

}  // namespace lw
