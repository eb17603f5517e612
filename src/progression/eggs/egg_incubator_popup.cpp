/*
 * Opens a waiting egg as soon as the popup is shown and plays the show around it. OnShow grants
 * the cards first and then starts three separate time lines: the hatchery's, the card reveal's and
 * the one on which this popup's own controls appear. They are tied only by their common start and
 * Hatchery::BurstTime, so they have to be started together. The grant does not depend on them, and
 * hiding the popup stops only the reveal and the controls.
 */
#include "progression/eggs/egg_incubator_popup.hpp"

#include <cmath>

#include <fmt/core.h>

#include "core/state/global_constant.hpp"
#include "core/state/progress_records.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/services.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

// Clamping keeps each channel within two hex digits: 1.2 becomes 255 and FF, while 0.5 becomes
// 127.5, which rounds to 128 and 80.
std::string Description(RarityType worker) {
    const Color color = ColorOf(worker);
    const auto byte = [](float channel) { return std::lrint(Clamp01(channel) * 255); };
    return fmt::format("You’ve received <color=#{:02X}{:02X}{:02X}{:02X}>{}</color>!", byte(color.r), byte(color.g),
                       byte(color.b), byte(color.a), GlobalConstant::WorkerNames.at(IndexOf(worker)));
}

}  // namespace

EggIncubatorPopup::EggIncubatorPopup(const Services& services, MainScreenNavigationSystem& hub)
    : services_(services),
      hub_(hub),
      screen_(hub.eggIncubatorPopup),
      view_(BuildEggIncubatorLayout(screen_.Root(), services.art)),
      reveal_(services, view_.reveal) {
    screen_.backButton = &view_.closeButton;
    subscriptions_ += screen_.OnShowCallback.Subscribe([this](RarityType egg) { OnShow(egg); });
    subscriptions_ += screen_.OnHideCallback.Subscribe([this] { StopAnimations(); });
    subscriptions_ += view_.mainButton.clicked.Subscribe([this] { ViewWorker(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
}

void EggIncubatorPopup::OnShow(RarityType egg) {
    const std::vector<CardGrant> grants = OpenWaitingEgg(services_.player, egg, services_.random);
    // Without a grant the screen closes before anything is reported or played, and worker_ keeps
    // its former value.
    if (grants.empty()) return screen_.OnClose();
    worker_ = grants.front().worker;
    Report(egg, grants.front());
    PlayCardsReceivedSound(services_);
    view_.descriptionText.SetText(Description(worker_->type));
    view_.hatchery.Hatch(egg, ColorOf(worker_->type));
    reveal_.Play(grants.front());
    PlayAppearAnimation();
}

void EggIncubatorPopup::Report(RarityType egg, const CardGrant& grant) {
    using enum EventKeys;
    services_.reporter.ReportEvent(egg_incubator_popup_open);
    services_.reporter.ReportEvent(egg_opening, {{cards_rarity, std::string(NameOf(grant.worker->type))},
                                                 {cards_quantity, std::to_string(grant.cards)},
                                                 {egg_type, std::string(NameOf(egg))}});
}

void EggIncubatorPopup::PlayAppearAnimation() {
    // The description springs up with the burst at 0.4 s, and the close button comes last, at 3 s.
    appearing_ = RevealSequence(services_)
                     .ScaleIn(Hatchery::BurstTime, view_.description)
                     .ScaleIn(2.2F, view_.mainButton)
                     .ScaleIn(2.6F, view_.infoText)
                     .ScaleIn(3, view_.closeButton)
                     .SoundsAt({2.2F, 2.8F, 3.2F})
                     .Play(services_.scheduler);
}

void EggIncubatorPopup::StopAnimations() {
    // An earlier listener to the hide may have brought the next egg already.
    if (screen_.IsOpen()) return;
    appearing_.Cancel();
    reveal_.Stop();
}

// worker_ is null until OnShow has received a grant, so this must not run earlier.
void EggIncubatorPopup::ViewWorker() {
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    hub_.ShowWorkerDetailsPopup(*worker_);
    screen_.OnClose();
}

}  // namespace lw
