/*
 * Sends a saucer across the screen from time to time and drives the badge that stands for it. The
 * cycle polls until visits are allowed, waits a random time, runs the Visit routine and, through
 * Leave, waits again. All these steps live in cycle_, so replacing it moves the cycle on, and a
 * tap in mid-visit can end the routine early. The state and progress properties are the only link
 * to UfoBadge, which shows itself and its timer from them and passes taps back to ShowUfoPopup.
 */
#include "progression/visitors/ufo_presenter.hpp"

#include <cmath>

#include "core/mining/miner_system.hpp"
#include "core/player/player_data.hpp"
#include "core/time/time_text.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/base/random.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/clicks.hpp"
#include "shell/widgets/round_badge.hpp"

namespace lw {
namespace {

/// Seconds; the upper bounds are excluded.
constexpr int FirstWaitMin = 15;
constexpr int FirstWaitMax = 30;
constexpr int LaterWaitMin = 60;
constexpr int LaterWaitMax = 180;

constexpr float AppearSeconds = 2;
constexpr float DisappearSeconds = 0.5F;
// Shorter than MoveInterval, so a flight is over before the next begins and the saucer rests for 3
// seconds between them.
constexpr float FlightSeconds = 2;
constexpr int MoveInterval = 5;
/// How far the ends of a flight keep from the sides of the screen, and from its top and bottom, in screen pixels.
constexpr float SideMargin = 200;
constexpr float EndMargin = 300;
/// At this many pixels a second the saucer has its full tilt.
constexpr float MaxSpeed = 600;
constexpr float MaxAngle = 18;

// The check for an empty list comes first, as front() on an empty container is undefined.
bool IsFirstLineManaged(MinerSystem& mining) {
    return !mining.Generators().empty() && mining.Generators().front().IsAutoMiner().Get();
}

}  // namespace

UfoPresenter::UfoPresenter(const Services& services, MainSceneLayers& layers, MainScreenNavigationSystem& hub,
                           MinerSystem& mining)
    : services_(services), hub_(hub), view_(BuildUfoLayout(layers, services.art)) {
    tap_ = view_.ufo.clicked.Subscribe([this] {
        services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
        ShowUfoPopup();
    });
    // Read once, so the condition for visits stays that of the location at construction.
    const bool isOnMoon = services.player.CurrentLocation() == LocationType::Moon;
    cycle_ = services.scheduler.Run([this, &mining, isOnMoon](double) {
        const bool mayVisit =
            isOnMoon ? IsFirstLineManaged(mining) : services_.player.IsTutorialFinishedAndBottomPanelAvailable().Get();
        if (mayVisit) WaitForVisit(services_.random.Range(FirstWaitMin, FirstWaitMax));
        // Asks to be run again for as long as visits are not allowed.
        return !mayVisit;
    });
}

void UfoPresenter::ShowUfoPopup() {
    // Outside a visit the popup still opens, but the wait that is running is not restarted.
    if (state_.Get() == BadgeState::showing) Leave();
    hub_.ShowUfoRewardPopup({});
}

void UfoPresenter::WaitForVisit(int seconds) {
    // The same member first holds the delay and then the routine that follows it.
    cycle_ = services_.scheduler.After(seconds, [this] { cycle_ = services_.scheduler.Start(Visit()); });
}

Routine UfoPresenter::Visit() {
    Appear();
    co_await Seconds(AppearSeconds);
    view_.rays.GetAnimator().Play("beam-flicker");
    // The countdown starts only after the two seconds of appearing, during which the progress
    // stays at 1.
    for (int secondsLeft = ShowSeconds; secondsLeft > 0; --secondsLeft) {
        showProgress_.Set(static_cast<float>(secondsLeft) / ShowSeconds);
        // The first pass is left out, so flights start at 55, 50 and so on down to 5 seconds left,
        // 11 in a full visit. The last ends with about 3 seconds to go.
        if (secondsLeft < ShowSeconds && secondsLeft % MoveInterval == 0) FlyAcross();
        co_await Seconds(1);
    }
    Leave();
}

void UfoPresenter::Appear() {
    services_.sounds.PlaySound(SoundEffectKey::aliens);
    showProgress_.Set(1);
    state_.Set(BadgeState::showing);
    view_.ufo.visible = true;
    view_.ComeToTheFront();
    // The saucer has to be visible before the fade, or its rising alpha would not be seen.
    fade_ = FadeTo(view_.ufo, 1, AppearSeconds, Ease::Linear).Play(services_.scheduler);
}

// From one side of the screen to the other, to any height but near its top and bottom, whatever the camera does.
void UfoPresenter::FlyAcross() {
    const Vec2 screen = view_.ScreenSize();
    // Taken from where the saucer is now, so a flight begins without a jump.
    const Vec2 start = view_.Position();
    // Half the width in whole pixels, as the side that it is on is judged.
    const float halfWidth = std::floor(std::floor(screen.x) / 2);
    // On a screen 1080 wide, a saucer at x = 200 is left of 540 and flies to 880; from there the
    // next flight goes back to 200. The height is drawn anew each time.
    const Vec2 target{start.x < halfWidth ? screen.x - SideMargin : SideMargin,
                      services_.random.Range(EndMargin, screen.y - EndMargin)};
    const auto fly = [this, start, target](float progress) {
        const Vec2 next = Lerp(start, target, progress);
        // Measured before the move, as the distance that this frame covers.
        const float pixels = next.x - view_.Position().x;
        view_.MoveTo(next);
        // Tilt follows speed: 6 pixels in 0.02 seconds is 300 a second, half of MaxSpeed, so 9
        // degrees. A frame of zero length is skipped to avoid dividing by zero. The easing slows
        // at both ends, which brings the saucer back to nearly level.
        if (const float seconds = services_.scheduler.DeltaTime(); seconds > 0)
            view_.ufo.rotation = std::clamp(pixels / seconds / MaxSpeed, -1.0F, 1.0F) * MaxAngle;
    };
    flight_ = Animate(FlightSeconds, fly, Ease::InOutSine).Play(services_.scheduler);
}

void UfoPresenter::Leave() {
    // Set before the fade, so the badge goes at once and a tap on the fading saucer does not start
    // another Leave.
    state_.Set(BadgeState::waiting);
    showProgress_.Set(0);
    view_.rays.GetAnimator().Stop();
    fade_ = Sequence()
                .Then(FadeTo(view_.ufo, 0, DisappearSeconds, Ease::Linear))
                .Call([this] { view_.ufo.visible = false; })
                .Play(services_.scheduler);
    // Yields 60 to 179 seconds, counted from the start of the fade.
    WaitForVisit(services_.random.Range(LaterWaitMin, LaterWaitMax));
}

UfoBadge::UfoBadge(const Services& services, MainSceneLayers& layers, UfoPresenter& ufoPresenter)
    : view_(BuildUfoBadgeLayout(layers, services.art)) {
    subscriptions_ +=
        ufoPresenter.State().Subscribe([this](BadgeState state) { view_.SetShown(state == BadgeState::showing); });
    subscriptions_ += ufoPresenter.ShowProgress().Subscribe([this](float progress) {
        view_.SetProgress(progress);
        // Turns the share back into whole seconds: 0.5 gives 30. Rounding matters because 59 / 60
        // as a float, times 60, may fall just short of 59.
        view_.timerText.SetText(Utils::GenerateShotTimeTextHours(std::lround(progress * UfoPresenter::ShowSeconds)));
    });
    subscriptions_ += Extension::ActionWithThrottle(view_, [&services, &ufoPresenter] {
        services.sounds.PlaySound(SoundEffectKey::buttop_tap);
        ufoPresenter.ShowUfoPopup();
    });
}

}  // namespace lw
