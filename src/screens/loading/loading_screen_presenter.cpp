/*
 * Takes the player from launch to the main scene. The constructor reports the start, then either
 * starts the services at once or shows the consent popup with StartServices as its follow-up.
 * Meanwhile a tick on each frame fills the bar, and asks for the main scene once the time, the
 * player's data and the stored consent are all there.
 */
#include "screens/loading/loading_screen_presenter.hpp"

#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/navigation_system.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/notifications/local_notification_manager.hpp"
#include "shell/scenes/my_scene_manager.hpp"
#include "shell/social/social_service.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

// The shortest stay on this screen, even when the data is ready sooner.
constexpr double BarSeconds = 1;

}  // namespace

LoadingScreenPresenter::LoadingScreenPresenter(const Services& services, const LoadingLayout& view,
                                               const Collaborators& collaborators)
    : services_(services),
      view_(view),
      with_(collaborators),
      ticking_(services.scheduler.EveryFrame([this](float seconds) { Tick(seconds); })) {
    services.reporter.ReportAppStarted();
    if (services.prefs.IsPrivacyAccepted()) {
        StartServices();
    } else {
        with_.navigation.ShowOrWait(with_.consentPopup, [this] { StartServices(); });
    }
}

void LoadingScreenPresenter::StartServices() {
    with_.notifications.Initialize();
    with_.social.Initialize();
    services_.ads.Initialize();
    // Both ways here come after consent was stored: the constructor has just checked it, and the
    // popup saves it before running its follow-up.
    with_.mediation.SetUserConsent(services_.prefs.IsPrivacyAccepted());
}

void LoadingScreenPresenter::Tick(float seconds) {
    elapsed_ += seconds;
    // After 0.25 seconds the bar stands at 0.25. The clamp holds it at 1 while data or consent is
    // still awaited.
    view_.loadingProgressBar.Progress(Clamp01(static_cast<float>(elapsed_ / BarSeconds)));
    if (elapsed_ >= BarSeconds && services_.player.IsDataReady().Get() && services_.prefs.IsPrivacyAccepted()) {
        with_.scenes.LoadScene(Scenes::MainScene);
    }
}

}  // namespace lw
