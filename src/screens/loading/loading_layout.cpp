/*
 * Builds the loading screen and the consent popup that can lie over it. Pictures are added from
 * back to front, so the order of the calls decides what covers what. Both builders return just the
 * nodes their callers work with: the progress bar for one, the terms text and four buttons for the
 * other.
 */
#include "screens/loading/loading_layout.hpp"

#include "engine/animation/animator.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr std::string_view ConsentText =
    "Your progress and play statistics are kept on this device. By accepting you agree to our "
    "<link=privacy><color=#2372D2>Privacy Policy</color></link> and "
    "<link=terms><color=#2372D2>Terms of Use</color></link>, and to ad breaks.";

// Shared by both builders, so the logo keeps the same anchor, picture and motion in each. A change
// made for one alone would pull the two copies apart.
Image& AddLogo(Node& root) {
    return AddMoving(root, {.anchor = Anchor{{0.5F, 0.25F}}}, "branding/logo", "float");
}

void AddLaunchScenery(Node& root) {
    root.Add<Image>({.anchor = Anchors::Fill}, "loading/sky").fit = Image::Fit::Stretch;
    // A width of 0 on the top edge's anchor means the full width of the root, which the tiled
    // picture fills by repeating.
    root.Add<Image>({.size = {0, 512}, .anchor = Anchors::TopEdge, .pivot = Pivots::Top}, "map/stars").fit =
        Image::Fit::Tile;
    root.Add<Image>({.anchor = Anchors::Bottom}, "loading/ground");
    // An empty parent for the flame and the rocket, so one bobbing motion carries both. The flame
    // is added first and lies behind the rocket.
    Node& rocket = root.Add({.at = {0, -780}, .anchor = Anchors::Bottom});
    rocket.GetAnimator().Play("bob");
    AddMoving(rocket, {.at = {0, 168}}, "loading/flame", "flicker");
    rocket.Add<Image>({}, "loading/rocket");
}

}  // namespace

LoadingLayout BuildLoadingLayout(Node& root) {
    AddLaunchScenery(root);
    AddLogo(root).name = "logo";
    auto& bar = root.Add<ProgressBarHelper>({.name = "loadingProgressBar", .at = {0, -72}, .anchor = Anchors::Bottom},
                                            Tone::Gold);
    bar.AddLabel("loadingText").SetText("Loading...");
    return {bar};
}

PrivacyPolicyPopupView BuildPrivacyPolicyLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, "Welcome!");
    // Sits lower than the middle to leave room for the logo, which is anchored at a quarter of the
    // height.
    frame.anchor = Anchor{{0.5F, 0.67F}};
    // A second logo stands exactly over the dimmed one.
    AddLogo(root);
    auto& notice = frame.body.Add<Row>({}, Theme::Gap);
    notice.Add<Image>({.size = {300, 300}}, "heroes/privacy");
    auto& termsText = notice.Add<Label>({.name = "termsText", .size = {608, 330}}, ConsentText,
                                        Theme::Body.Sized(38).Aligned(Align::Left));
    auto& pages = frame.body.Add<Row>({}, Theme::Gap);
    auto& answers = frame.body.Add<Row>({}, Theme::Gap);
    const Vec2 pageButton{Theme::HalfButtonSize.x, 116};
    // The fields are initialised in this order, which also sets the places in the rows: Privacy
    // before Terms, and Decline before Accept. Reordering them would move the buttons.
    return {
        .termsText = termsText,
        .privacyButton = pages.Add<TextButton>({.name = "privacyButton", .size = pageButton}, Tone::Cream, "Privacy",
                                               "icons/shield"),
        .termsButton =
            pages.Add<TextButton>({.name = "termsButton", .size = pageButton}, Tone::Cream, "Terms", "icons/document"),
        .declineButton =
            answers.Add<TextButton>({.name = "declineButton", .size = Theme::HalfButtonSize}, Tone::Red, "Decline"),
        .acceptButton =
            answers.Add<TextButton>({.name = "acceptButton", .size = Theme::HalfButtonSize}, Tone::Green, "Accept"),
    };
}

}  // namespace lw
