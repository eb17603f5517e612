/*
 * Puts two screens on the stage's overlay: the running ad break and the ad debugger. The
 * provider's signals open them through Open, which blocks input below, and KeepFresh then redraws
 * their texts from the provider every late frame. Taps in the break go back to the provider, and
 * the break's screen goes away when breakChanged finds no current break. The debugger is closed
 * here, without asking the provider.
 */
#include "shell/ads/house_ad_screens.hpp"

#include <cmath>

#include <fmt/format.h>

#include "engine/scene/stage.hpp"
#include "shell/ads/house_ad_layouts.hpp"
#include "shell/ads/house_ad_provider.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

void Refresh(const AdBreakLayout& view, const HouseAdProvider& provider) {
    // The break can be over while its screen still gets a frame. The last texts then stay.
    const auto& ad = provider.CurrentBreak();
    if (!ad) return;
    // Rounds up, so 30 seconds with 12.5 elapsed shows 18. Taking off the tolerance keeps a tiny
    // rounding error above a whole number from showing one second more.
    const double secondsLeft = std::ceil(ad->seconds - ad->elapsed - Scheduler::Tolerance);
    view.adCountdownText.SetText(
        fmt::format("{} in {}", ad->format == AdFormat::Rewarded ? "Reward" : "Back", secondsLeft));
    view.adProgressBar.Progress(static_cast<float>(ad->elapsed / ad->seconds));
}

std::string Describe(const HouseAdProvider::UnitStatus& unit) {
    return unit.id.empty() ? "Not requested" : fmt::format("{} ({})", NameOf(unit.state), unit.id);
}

const char* Describe(std::optional<bool> consent) {
    if (!consent) return "Not asked";
    return *consent ? "Granted" : "Refused";
}

void Refresh(const AdDebuggerLayout& view, const HouseAdProvider& provider) {
    view.adRewardedStateText.SetText(Describe(provider.StatusOf(AdFormat::Rewarded)));
    view.adInterstitialStateText.SetText(Describe(provider.StatusOf(AdFormat::Interstitial)));
    view.adConsentText.SetText(Describe(provider.Consent()));
    view.adKeywordsText.SetText(provider.Keywords().empty() ? "None"
                                                            : fmt::to_string(fmt::join(provider.Keywords(), ", ")));
}

// Fills the texts at once, so that the screen does not wait for the first late frame. The view is
// captured by value because the caller's copy is a local, while the provider is held by reference
// and must outlive the root.
void KeepFresh(Node& root, const auto& view, const HouseAdProvider& provider) {
    Refresh(view, provider);
    root.subscriptions += root.GetStage().scheduler.EveryLateFrame([view, &provider] { Refresh(view, provider); });
}

}  // namespace

HouseAdScreens::HouseAdScreens(HouseAdProvider& provider, Stage& stage, const AssetsProvider& art)
    : provider_(provider), stage_(stage), art_(art) {
    subscriptions_ += provider.breakChanged.Subscribe([this] { FollowBreak(); });
    subscriptions_ += provider.debuggerRequested.Subscribe([this] { OpenDebugger(); });
}

void HouseAdScreens::FollowBreak() {
    if (!provider_.CurrentBreak()) return break_.reset();
    Node& root = Open(break_, "adBreak");
    const AdBreakLayout view = BuildAdBreak(root, provider_.CurrentBreak()->format, art_);
    // Neither handler touches break_. Whether the screen closes is up to the provider's next
    // breakChanged.
    root.subscriptions += view.adCloseButton.clicked.Subscribe([this] { provider_.Close(); });
    root.subscriptions += view.adPicture.Events().tapped.Subscribe([this] { provider_.Click(); });
    KeepFresh(root, view, provider_);
}

void HouseAdScreens::OpenDebugger() {
    Node& root = Open(debugger_, "adDebugger");
    const AdDebuggerLayout view = BuildAdDebugger(root);
    root.subscriptions += view.adDebuggerCloseButton.clicked.Subscribe([this] { debugger_.reset(); });
    root.subscriptions += root.Events().tapped.Subscribe([this] { debugger_.reset(); });
    KeepFresh(root, view, provider_);
}

Node& HouseAdScreens::Open(std::optional<ScopedNode>& screen, const std::string& name) {
    // A button that is being held must not go on repeating underneath.
    stage_.pointer.Cancel();
    // The new node is added before emplace destroys the old one, so opening a screen that is
    // already up replaces it.
    Node& root = *screen.emplace(stage_.Overlay().Add({.name = name, .anchor = Anchors::Fill}));
    root.BlockInput();
    return root;
}

}  // namespace lw
