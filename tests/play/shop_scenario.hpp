#pragma once

#include "play/game_scenario.hpp"

namespace lw {

/// A scenario that goes shopping.
class ShopScenario : public GameScenario {
protected:
    using GameScenario::GameScenario;

    LargeNumber Income() { return Main().controller.CalculateIdleCashValue(); }
    static double Ratio(LargeNumber amount, LargeNumber unit) { return (amount / unit).TryParseToDouble(); }

    /// Drags the open shop upwards until the node is clear of the bottom panel.
    void ScrollTo(std::string_view name) {
        const Rect window = Seen("shopScroll").area;
        for (int drags = 0; drags < 20; ++drags) {
            const auto seen = driver.Find(name);
            if (seen && seen->area.y < window.y + window.height - 150) return;
            driver.Drag(window.Center(), window.Center() - Vec2{0, 200});
        }
    }

    void PressInShop(std::string_view name) {
        ScrollTo(name);
        Press(name);
    }

    /// What the tap added to the cash, in multiples of `unit`.
    double CashFromTapping(std::string_view name, LargeNumber unit) {
        WaitUntilTappable(name);
        const LargeNumber before = State().Money();
        Tap(name);
        const double gained = Ratio(State().Money() - before, unit);
        Wait(1);
        return gained;
    }

    /// Closes the popup that handed a good over, without the interstitial of its own buttons.
    void CloseTopPopup() {
        MainScreenNavigationSystem& hub = Main().hub;
        hub.successPurchasePopup.OnClose();
        hub.eggIncubatorPopup.OnClose();
        hub.blackHoleIncubatorPopup.OnClose();
        Wait(0.7);
    }

    void ReturnToFloor() {
        AwaitMainScene();
        DismissPopups(driver);
    }
};

}  // namespace lw
