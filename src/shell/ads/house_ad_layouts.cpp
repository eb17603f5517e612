/*
 * Builds the node trees of the house ad break and of its debugger, and hands back references to
 * the parts that change later. The builders only lay things out: the countdown text, the progress,
 * the states and the taps are left to the caller. The nodes belong to the tree under the given
 * root, so a layout must not be used after that tree is gone.
 */
#include "shell/ads/house_ad_layouts.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/rig.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

void AddNightSky(Node& root) {
    root.Add<Image>({.anchor = Anchors::Fill}, "map/space").fit = Image::Fit::Stretch;
    root.Add<Image>({.anchor = Anchors::Fill}, "map/stars").fit = Image::Fit::Tile;
}

/// Whose break this is, as a channel shows its name: the game's own, not an ad network's.
void AddHouseTag(Node& root) {
    auto& pill = root.Add<Image>(
        {.at = {Theme::Margin, 110}, .size = {470, 104}, .anchor = Anchors::TopLeft, .pivot = Pivots::Left}, "ui/pill");
    pill.Add<Image>({.at = {58, 0}, .size = {84, 84}, .anchor = Anchors::Left}, "branding/icon");
    pill.Add<Label>({.name = "adLabelText", .at = {48, -2}, .size = {330, 60}, .anchor = Anchors::Center},
                    "Launchworks TV", Theme::OnDark.Sized(40));
}

// Places the four at -330, -110, 110 and 330, evenly about the centre, and mirrors the two on the
// right. The last argument of Play comes to 0, 0.44, 0.88 and 1.32, so no two get the same one.
// Another rarity would land at 550 and upset the balance.
void AddAudience(Node& crest, LocationType location) {
    float x = -330;
    for (const char* rarity : {"common", "rare", "legendary", "epic"}) {
        auto& minion = crest.Add<Rig>({.at = {x, 14}, .scale = 1.4F}, MinionRigName(location, rarity));
        minion.Play("skin_2", Rig::Repeat::Loop, (x + 330) / 500);
        minion.SetMirrored(x > 0);
        x += 220;
    }
}

// Uses a stat row for plain text: there is no gain to show, so its chip is hidden and the value
// gets a width of 720.
Label& AddDebuggerRow(Node& body, const std::string& prefix, Tone tone, std::string_view icon,
                      std::string_view caption) {
    auto& row = body.Add<StatRow>({}, prefix, tone, icon, caption);
    row.gainChip.visible = false;
    row.value.size.x = 720;
    return row.value;
}

}  // namespace

// The format changes two things: the tone of the bar, and the hint about closing early. The close
// button hangs on the root, not the frame, so it sits in the corner of the screen, as far down as
// the house tag.
AdBreakLayout BuildAdBreak(Node& root, AdFormat format, const AssetsProvider& art) {
    const bool isRewarded = format == AdFormat::Rewarded;
    AddNightSky(root);
    AddHouseTag(root);
    auto& frame = AddPopupFrame(root, "Ad Break", Theme::Header::Sky);
    frame.GetAnimator().Play("appear");
    AddAudience(frame.crest, art.Location());
    auto& picture = frame.body.Add<Showcase>({.name = "adPicture", .size = {Theme::ContentWidth, 700}},
                                             art.Sprite("heroes/ad-break"), Tone::Purple);
    AddParagraph(frame.body, "adMessageText", "No ads here, only minions watching TV. Stretch your legs!");
    auto& countdown = frame.body.Add<Label>({.name = "adCountdownText", .size = {Theme::ContentWidth, 110}}, "",
                                            Theme::Hero.Colored(Theme::Gold));
    auto& bar = frame.body.Add<ProgressBarHelper>({.name = "adProgressBar"}, isRewarded ? Tone::Gold : Tone::Blue);
    // An interstitial needs no such warning: closing it early still counts as hidden, which is
    // what AdsManager waits for.
    if (isRewarded) frame.body.Add<Label>({.name = "adHintText"}, "Close early and there is no reward.", Theme::Note);
    return {picture, countdown, bar,
            root.Add<IconButton>({.name = "adCloseButton", .at = {-96, 110}, .anchor = Anchors::TopRight}, Tone::Red,
                                 "icons/close")};
}

AdDebuggerLayout BuildAdDebugger(Node& root) {
    root.Add<Solid>({.anchor = Anchors::Fill, .tint = Theme::Dimmer});
    auto& frame = AddPopupFrame(root, "Ad Debugger", Theme::Header::Tools);
    // A braced list is evaluated from left to right, so the order here is also the order of the
    // rows. It must match the order of the fields in AdDebuggerLayout too.
    return {AddDebuggerRow(frame.body, "adRewardedState", Tone::Gold, "icons/gift", "Rewarded unit"),
            AddDebuggerRow(frame.body, "adInterstitialState", Tone::Purple, "icons/ad", "Interstitial unit"),
            AddDebuggerRow(frame.body, "adConsent", Tone::Green, "icons/shield", "Consent"),
            AddDebuggerRow(frame.body, "adKeywords", Tone::Blue, "icons/flag", "Keywords"),
            frame.AddCloseButton("adDebuggerCloseButton")};
}

}  // namespace lw
