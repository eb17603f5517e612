/*
 * Runs an endless cycle in which a minion rises, waits to be tapped and sinks again. Wait, Show
 * and Hide each set the next timer in the one timer_ member, so only one step is pending at a
 * time. A tap goes through Hide as well, which restarts the wait, and then opens the popup.
 */
#include "progression/visitors/instant_profit_minion.hpp"

#include "core/player/player_data.hpp"
#include "engine/animation/tween.hpp"
#include "engine/time/scheduler.hpp"
#include "engine/ui/button.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {
namespace {

constexpr int WaitSeconds = 120;
constexpr int ShowSeconds = 15;
constexpr float SlideSeconds = 0.5F;
constexpr Vec2 Rise{0, -200};

}  // namespace

InstantProfitMinion::InstantProfitMinion(const Services& services, MainSceneLayers& layers,
                                         MainScreenNavigationSystem& hub)
    : services_(services),
      hub_(hub),
      view_(BuildInstantProfitMinionLayout(layers, services.art)),
      rest_(view_.minionButton.position) {
    // The lure starts transparent, as Show fades it in.
    view_.lure.alpha = 0;
    subscriptions_ += Extension::ActionWithThrottle(view_.minionButton, [this] { ShowInstantProfitPopup(); });
    subscriptions_ += WhenTrue(services.player.IsTutorialFinishedAndBottomPanelAvailable(), [this] {
        // The condition may come true again later; a cycle that is already running is then left
        // alone.
        if (!timer_.IsActive()) Wait();
    });
}

void InstantProfitMinion::ShowInstantProfitPopup() {
    Hide();
    hub_.ShowInstantProfitForRewardedPopup();
}

void InstantProfitMinion::Wait() {
    timer_ = services_.scheduler.After(WaitSeconds, [this] { Show(); });
}

void InstantProfitMinion::Show() {
    services_.sounds.PlayCashMinionSound();
    view_.minionButton.visible = true;
    // Moves to fixed points around rest_, not by an offset, so an interrupted slide cannot make
    // him drift.
    slide_ = Sequence()
                 .Then(MoveTo(view_.minionButton, rest_ + Rise, SlideSeconds))
                 .With(FadeTo(view_.lure, 1, SlideSeconds))
                 .Play(services_.scheduler);
    // Counts from the start of the rise, so he stands still for about 14.5 of the 15 seconds.
    timer_ = services_.scheduler.After(ShowSeconds, [this] { Hide(); });
}

void InstantProfitMinion::Hide() {
    slide_ = Sequence()
                 .Then(MoveTo(view_.minionButton, rest_, SlideSeconds))
                 .With(FadeTo(view_.lure, 0, SlideSeconds))
                 .Call([this] { view_.minionButton.visible = false; })
                 .Play(services_.scheduler);
    // The wait starts with the descent: the next rise comes 120 seconds from here, or 135 after
    // the last one if he was not tapped.
    Wait();
}

}  // namespace lw
