#pragma once

#include "core/money/large_number.hpp"
#include "core/state/enums.hpp"
#include "screens/hud/flying_item.hpp"
#include "screens/hud/wallet_layout.hpp"

namespace lw {

class GameController;
class MainSceneLayers;
class MainScreenNavigationSystem;
class TabBarScreensNavigationSystem;
class TutorScreenController;
struct GameState;

/// Shows the cash, the income and the uranium, and is where flying rewards land.
class WalletPresenter : Pinned {
public:
    WalletPresenter(const Services& services, MainSceneLayers& layers, const GameController& controller,
                    const MainScreenNavigationSystem& hub, TabBarScreensNavigationSystem& tabs,
                    const TutorScreenController& tutor);

    /// Starts from a point of the canvas. Each uranium coin pays one uranium, so the caller must add none.
    /// The coins are saved as they take off, so change any record that goes with them first.
    void MoveAnimatedItemToWalletPanel(Vec2 startPosition, int itemsAmount, AnimatedItemType itemType);

    void SetCashText(bool isOnMap);
    void SetCurrentCash();
    /// Shows the Earth's cash wherever the player is.
    void SetMainCash();

private:
    void Bind(const GameState& state);
    void ShowIncome();
    void OfferShop(Button& button, ShopItem item);

    const Services& services_;
    const GameController& controller_;
    const MainScreenNavigationSystem& hub_;
    TabBarScreensNavigationSystem& tabs_;
    const TutorScreenController& tutor_;
    WalletLayout view_;
    Pool<FlyingItem> items_;
    LargeNumber previousAmount_;
    Subscription moneySubscription_;
    Subscriptions subscriptions_;
};

}  // namespace lw
