#pragma once

#include <map>

#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "screens/tabs/i_tab_bar_screen_presenter.hpp"

namespace lw {

class MainSceneLayers;
class MainScreenNavigationSystem;
class Node;

/// Slides the tab screens in over the floor, and tells them when they come and go.
class TabBarScreensNavigationSystem : Pinned {
public:
    TabBarScreensNavigationSystem(MainScreenNavigationSystem& hub, MainSceneLayers& layers);

    /// Gives a screen its page, which covers the whole display and stops the finger.
    Node& Register(Tab tab, ITabBarScreenPresenter& presenter);

    void ShowGameScreen() { SlideTo(Tab::Game); }
    void ShowShopScreen(ShopItem item);
    void ShowToolsScreen() { SlideTo(Tab::Tools); }
    void ShowWorkersScreen() { SlideTo(Tab::Workers); }
    void ShowMapScreen(bool isMapTutor) { SlideTo(Tab::Map, {.isMapTutor = isMapTutor}); }
    /// Changes nothing if the popup is refused.
    void ShowTimeBoosterScreen();

    /// The place that is shown, or that a slide is heading for.
    const Property<Tab>& Destination() const { return destination_; }
    const Property<bool>& IsSliding() const { return isSliding_; }
    /// Changes when a slide ends.
    bool IsMapActive() const { return current_ == Tab::Map; }

private:
    struct Page {
        Node& node;
        ITabBarScreenPresenter& presenter;
    };

    void SlideTo(Tab tab, const TabRequest& request = {});
    void Leave(Tab destination);
    void Arrive(const TabRequest& request);
    void UpdateVisibleScreens();
    ITabBarScreenPresenter* PresenterOf(Tab tab) const;

    MainScreenNavigationSystem& hub_;
    Node& horizontalScreens_;
    std::map<Tab, Page> pages_;
    Tab current_ = Tab::Game;
    Property<Tab> destination_{Tab::Game};
    Property<bool> isSliding_;
    Subscription slide_;
    Subscription timeBoosterHidden_;
};

}  // namespace lw
