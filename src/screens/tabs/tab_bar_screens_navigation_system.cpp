/*
 * Keeps the tab pages side by side on one wide node and moves that node to bring a page into view.
 * A change of place runs through Leave, which closes the old screen and sets the destination, and
 * Arrive, which makes it current and places the new screen. Between the two, isSliding_ is true
 * and the pages are visible. The time booster takes the same two steps without a slide, since it
 * opens as a popup.
 */
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"

#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"

namespace lw {
namespace {

constexpr float SlideSeconds = 0.2F;

// The order of the Tab values is the order on the strip: Shop lies two widths to the left of Game,
// and Map two to the right.
Vec2 PlaceOnStrip(Tab tab) {
    return {Stage::Width * static_cast<float>(static_cast<int>(tab) - static_cast<int>(Tab::Game)), 0};
}

}  // namespace

TabBarScreensNavigationSystem::TabBarScreensNavigationSystem(MainScreenNavigationSystem& hub, MainSceneLayers& layers)
    : hub_(hub), horizontalScreens_(layers.tabs.Add({.anchor = Anchors::Fill})) {
    // A finished rocket stage closes the popup without asking the strip.
    timeBoosterHidden_ = hub.timeBoosterPopup.OnHideCallback.Subscribe([this] {
        // Leave sets the new destination before SlideTo hides the popup, so a player who goes from
        // the popup to another tab is not sent back to the game.
        if (destination_.Get() == Tab::TimeBooster) ShowGameScreen();
    });
}

Node& TabBarScreensNavigationSystem::Register(Tab tab, ITabBarScreenPresenter& presenter) {
    Node& page = horizontalScreens_.Add({.at = PlaceOnStrip(tab), .anchor = Anchors::Fill, .visible = false});
    page.BlockInput();
    page.culled = true;
    page.clipsChildren = true;
    // Register a tab once, as emplace keeps the first entry. The presenter is held by reference
    // and has to outlive its use here.
    pages_.emplace(tab, Page{page, presenter});
    return page;
}

void TabBarScreensNavigationSystem::ShowShopScreen(ShopItem item) {
    if (destination_.Get() != Tab::Shop) return SlideTo(Tab::Shop, {.item = item});
    // The shop is already open or on its way, so just a request for a section is passed on.
    if (auto* shop = PresenterOf(Tab::Shop); shop && item != ShopItem::None) shop->OnShow({.item = item});
}

void TabBarScreensNavigationSystem::ShowTimeBoosterScreen() {
    if (destination_.Get() == Tab::TimeBooster || !hub_.ShowTimeBoosterPopup()) return;
    // The cancelled slide will not arrive, so Arrive is called below to release the buttons. It
    // also hides the tab pages, so it does not matter where the strip stopped.
    slide_.Cancel();
    Leave(Tab::TimeBooster);
    Arrive({});
}

void TabBarScreensNavigationSystem::SlideTo(Tab tab, const TabRequest& request) {
    if (destination_.Get() == tab) return;
    Leave(tab);
    isSliding_.Set(true);
    UpdateVisibleScreens();
    // The strip moves against the page's place: for Map, two widths to the right, it goes two
    // widths to the left. It starts from where it stands, also in the middle of another slide.
    slide_ = Sequence()
                 .Then(MoveTo(horizontalScreens_, -PlaceOnStrip(tab), SlideSeconds))
                 .Call([this, request] { Arrive(request); })
                 .Play(horizontalScreens_.GetStage().scheduler);
    // On the way to the game the popup stays until Arrive hides it.
    if (tab != Tab::Game) hub_.HideTimeBoosterPopup();
    if (auto* screen = PresenterOf(tab)) screen->OnShow(request);
}

void TabBarScreensNavigationSystem::Leave(Tab destination) {
    if (auto* screen = PresenterOf(destination_.Get())) screen->OnClose();
    destination_.Set(destination);
}

void TabBarScreensNavigationSystem::Arrive(const TabRequest& request) {
    // Set before the slide is declared over, so that listeners to IsSliding already find the new
    // place.
    current_ = destination_.Get();
    isSliding_.Set(false);
    UpdateVisibleScreens();
    if (auto* screen = PresenterOf(current_)) screen->OnPlace(request);
    if (current_ == Tab::Game) hub_.HideTimeBoosterPopup();
}

void TabBarScreensNavigationSystem::UpdateVisibleScreens() {
    for (auto& [tab, page] : pages_) {
        const bool visible = isSliding_.Get() || tab == current_;
        // The exchange tells a presenter about real changes alone, not about each pass.
        if (std::exchange(page.node.visible, visible) != visible) page.presenter.SetVisible(visible);
    }
}

ITabBarScreenPresenter* TabBarScreensNavigationSystem::PresenterOf(Tab tab) const {
    const auto found = pages_.find(tab);
    return found == pages_.end() ? nullptr : &found->second.presenter;
}

}  // namespace lw
