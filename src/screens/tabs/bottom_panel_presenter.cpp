/*
 * Connects the bar's buttons to the tab strip and keeps their marks, badges and locks up to date.
 * A tap does no more than ask the strip for a place; the mark moves when the strip's destination
 * changes, so a request that is refused leaves the bar as it was. Player progress and the ads
 * drive the rest through subscriptions. Two independent switches govern taps: one for the slide,
 * one for the tools being unlocked.
 */
#include "screens/tabs/bottom_panel_presenter.hpp"

#include "core/player/player_data.hpp"
#include "engine/animation/animator.hpp"
#include "screens/boosters/stacked_booster.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "screens/tabs/tab_bar_screens_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {

BottomPanelPresenter::BottomPanelPresenter(const Services& services, MainSceneLayers& layers,
                                           TabBarScreensNavigationSystem& tabs, TutorScreenController& tutor)
    : services_(services), tabs_(tabs), tutor_(tutor), view_(BuildBottomPanelLayout(layers.bottomBar, services.art)) {
    ForwardTaps();
    FollowProgress();
    // The destination changes as a slide begins, so the mark moves ahead of the page.
    subscriptions_ += tabs.Destination().Subscribe([this](Tab tab) { MarkCurrent(tab); });
    subscriptions_ += tabs.IsSliding().Subscribe([this](bool sliding) { LockTabBarButtons(sliding); });
}

void BottomPanelPresenter::ForwardTaps() {
    subscriptions_ += view_.shopButton.clicked.Subscribe([this] { tabs_.ShowShopScreen(ShopItem::None); });
    subscriptions_ += view_.toolsBoosterButton.clicked.Subscribe([this] { tabs_.ShowToolsScreen(); });
    subscriptions_ += view_.buildButton.clicked.Subscribe([this] { tabs_.ShowGameScreen(); });
    subscriptions_ += view_.timeBoosterButton.clicked.Subscribe([this] { tabs_.ShowTimeBoosterScreen(); });
    subscriptions_ += view_.workersUpgradeButton.clicked.Subscribe([this] { tabs_.ShowWorkersScreen(); });
    // The tap uses up the tutorial flag, so the tap after it opens the map without the tutorial.
    subscriptions_ +=
        view_.mapButton.clicked.Subscribe([this] { tabs_.ShowMapScreen(std::exchange(isMapTutor_, false)); });
}

void BottomPanelPresenter::FollowProgress() {
    const PlayerData& player = services_.player;
    // Progress can just bring the panel in; hiding it takes a call of SetPanelState with false.
    subscriptions_ += WhenTrue(player.IsBottomPanelAvailable(), [this] { SetPanelState(true); });
    subscriptions_ += player.IsToolsUpgradeAvailable().Subscribe([this](bool on) { SetToolsAvailable(on); });
    subscriptions_ +=
        player.IsNextToolsUpgradeAvailable().Subscribe([this](bool on) { view_.toolsBoosterBadge.visible = on; });
    // The badge depends on both the ads and the time left, so a change in either works it out
    // anew.
    subscriptions_ += services_.ads.IsReady().Subscribe([this] { UpdateTimeBoosterBadge(); });
    subscriptions_ += player.CurrentState().adsBoosterTimeLeft.Subscribe([this] { UpdateTimeBoosterBadge(); });
}

// The sound belongs to the change of place, so it is also heard when the game changes the tab
// without a tap. For the time booster no button is marked, and Build stands in the middle column
// as the way back.
void BottomPanelPresenter::MarkCurrent(Tab tab) {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    view_.shopButton.SetActive(tab == Tab::Shop);
    view_.toolsBoosterButton.SetActive(tab == Tab::Tools);
    view_.workersUpgradeButton.SetActive(tab == Tab::Workers);
    view_.mapButton.SetActive(tab == Tab::Map);
    view_.timeBoosterButton.visible = tab == Tab::Game;
    view_.buildButton.visible = tab != Tab::Game;
}

// Uses enabled and not interactable, which SetToolsAvailable owns. Were they one flag, the end of
// a slide would unlock the tools button for a player who has no tools yet.
void BottomPanelPresenter::LockTabBarButtons(bool value) {
    for (TabButton* button : {&view_.shopButton, &view_.toolsBoosterButton, &view_.buildButton,
                              &view_.timeBoosterButton, &view_.workersUpgradeButton, &view_.mapButton})
        button->enabled = !value;
}

void BottomPanelPresenter::SetToolsAvailable(bool available) {
    view_.toolsBoosterButton.interactable = available;
    view_.toolsBoosterButton.icon.visible = available;
    view_.toolsButtonLocked.visible = !available;
}

// Shown when an ad is ready and the booster still has room for more time, as the badge invites the
// player to do both.
void BottomPanelPresenter::UpdateTimeBoosterBadge() {
    view_.timeBoosterBadge.visible = services_.ads.IsReady().Get() &&
                                     TimeBooster.CanExtend(services_.player.CurrentState().adsBoosterTimeLeft.Get());
}

void BottomPanelPresenter::SetWorkersBadgeActive(bool isActive, bool isEggAvailable) {
    view_.workersButtonBadge.visible = isActive;
    // The picture is set even while the badge is hidden, so it is right whenever it appears.
    view_.workersButtonBadge.SetSprite(isEggAvailable ? "ui/alert-egg" : "ui/alert-level-up");
}

void BottomPanelPresenter::SetPanelState(bool state) {
    // Compares with the old state before it is overwritten, so a repeated call with true does not
    // play the entrance again.
    if (state && !view_.panel.visible) view_.panel.GetAnimator().Play("slide-up");
    view_.panel.visible = state;
}

// The flag waits for the next tap on the map button, however long that takes. No listener is
// passed, because the button's own click already opens the map.
void BottomPanelPresenter::ShowMapTutor() {
    isMapTutor_ = true;
    tutor_.ShowAreaHighlight(view_.mapButton, ArrowPosition::top);
}

}  // namespace lw
