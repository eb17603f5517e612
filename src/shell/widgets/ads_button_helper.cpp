/*
 * Shows on a button whether an ad can be watched. On each notice from the ad service,
 * AdsButtonHelper asks again whether an ad is ready and hands the answer to SetAvailable, which
 * swaps icon and spinner. The spinner works out its look from the scheduler's time alone and keeps
 * no state.
 */
#include "shell/widgets/ads_button_helper.hpp"

#include "engine/animation/animator.hpp"
#include "engine/scene/stage.hpp"
#include "shell/ads/ads_manager.hpp"

namespace lw {
namespace {

constexpr double DegreesPerSecond = 200;
constexpr float MaxFill = 0.6F;
constexpr float OpenSeconds = 2;
constexpr float CloseSeconds = 1;

}  // namespace

LoadingCircle::LoadingCircle(Stage& stage) : Image(stage, "ui/ring") {
    fill = Fill::Radial;
    Add<Image>({.anchor = Anchors::Fill, .tint = Theme::White.WithAlpha(0.3F)}, "ui/ring");
}

void LoadingCircle::Restyle(Brush& brush) {
    const double time = GetStage().scheduler.Time();
    const auto phase = static_cast<float>(std::fmod(time, OpenSeconds + CloseSeconds));
    // The ring fills to 0.6 in 2 seconds and empties in 1: it stands at 0.3 both 1 second and 2.5
    // seconds into the cycle.
    fillAmount = MaxFill * (phase < OpenSeconds ? phase / OpenSeconds : 1 - (phase - OpenSeconds) / CloseSeconds);
    // Reduced to one turn while still a double, because a large angle would lose precision as a
    // float.
    brush.transform = brush.transform * Transform::Of({}, static_cast<float>(std::fmod(time * DegreesPerSecond, 360)));
}

AdButton::AdButton(Stage& stage, std::string_view text, Tone tone)
    : TextButton(stage, tone, text, "icons/ad"), loader_(icon.Parent()->Add<LoadingCircle>({.name = "loader"})) {
    // Puts the spinner ahead of the label in the row, where the icon stands.
    loader_.SendToBack();
    SetAvailable(false);
}

void AdButton::SetAvailable(bool available) {
    interactable = available;
    icon.visible = available;
    loader_.visible = !available;
    label.alpha = available ? 1 : 0.5F;
    GetAnimator().SetPlaying("beckon", available);
}

void AdButton::Withhold() {
    // Has to come first, since it hides the icon and shows the spinner, which the next two lines
    // reverse.
    SetAvailable(false);
    icon.visible = true;
    loader_.visible = false;
}

void AdButton::Arrange() {
    TextButton::Arrange();
    loader_.size = icon.size;
}

// following_ is declared last, so the references its callback reads are set before it subscribes.
AdsButtonHelper::AdsButtonHelper(AdButton& adsButton, const AdsManager& ads)
    : adsButton_(adsButton), ads_(ads), following_(ads.IsAdsLoaded().Subscribe([this] { ConfigureAdsButtonView(); })) {}

void AdsButtonHelper::ConfigureAdsButtonView() {
    adsButton_.SetAvailable(ads_.IsAnyAdReady());
}

}  // namespace lw
