/*
 * Builds the widget trees of two gift popups and switches what they show. The build functions add
 * the nodes under the given root and return references to those that a presenter fills or listens
 * to. In the alien gift, three pictures share one stage, and each Show method dresses its picture
 * and then passes it to Present, which settles visibility, buttons, tone and animation together.
 * The lucky find has one picture, so its ShowEgg only changes the sprite and plays the entrance.
 */
#include "progression/visitors/gift_layouts.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

constexpr Vec2 StageSize{Theme::ContentWidth, 580};

/// Names the button's caption too.
template <class Kind, class... Args>
Kind& AddHalfButton(Node& row, const std::string& name, const std::string& textName, Args... args) {
    // The caption starts with whatever `args` holds, often an empty text that the presenter
    // replaces at each show.
    auto& button = row.Add<Kind>({.name = name, .size = Theme::HalfButtonSize}, args...);
    button.label.name = textName;
    return button;
}

// The saucer goes into the crest above the frame, which needs its height set to make room for it.
void AddSaucer(PopupFrame& frame, const AssetsProvider& art) {
    frame.crestHeight = 290;
    frame.crest.Add<Image>({.at = {0, -130}, .scale = 2.8F, .tint = Theme::LightGreen.WithAlpha(0.4F)}, "fx/glow");
    frame.crest.Add<Rig>({.at = {0, -165}, .scale = 1.35F}, art.Rig("creatures/ufo"), "idle");
}

// The egg is built without a sprite; the ShowEgg methods set one before it is presented.
Image& AddEgg(Node& parent, Vec2 at, float scale) {
    auto& egg = parent.Add<Image>({.name = "eggIcon", .at = at, .scale = scale});
    egg.GetAnimator().Play("wiggle");
    return egg;
}

/// Of the three pictures, only `shown` stays.
void Present(const UfoRewardLayout& layout, Node& shown, Tone tone) {
    // Pictures are compared by address, so `shown` has to be one of these three, or all of them
    // would be hidden.
    for (Node* picture : std::array<Node*, 3>{&layout.unknownReward, &layout.rewardIconPanel, &layout.eggIcon})
        picture->visible = picture == &shown;
    // A secret offers only the ad that reveals it; a revealed gift offers claiming and the second
    // ad instead.
    const bool isSecret = &shown == &layout.unknownReward;
    layout.watchAdButton.visible = isSecret;
    layout.claimButton.visible = layout.doubleWatchAdButton.visible = !isSecret;
    layout.showcase.SetTone(tone);
    // The entrance plays on the parent that the pictures share, which leaves a picture's own
    // animator to its own motion, such as the egg's wiggle.
    shown.Parent()->GetAnimator().Play("present");
    if (!isSecret) layout.confetti.Play();
}

}  // namespace

void UfoRewardLayout::ShowSecret() const {
    Present(*this, unknownReward, Tone::Blue);
}

void UfoRewardLayout::ShowCash(const AssetsProvider& art) const {
    // Cash and uranium share this one image, so both have to set its sprite each time.
    rewardIcon.SetSprite(art.CashIcon());
    // The tone follows the location as the icon does: blue on the Moon, gold elsewhere.
    Present(*this, rewardIconPanel, art.Location() == LocationType::Moon ? Tone::Blue : Tone::Gold);
}

void UfoRewardLayout::ShowUranium() const {
    rewardIcon.SetSprite(AssetsProvider::UraniumIcon);
    Present(*this, rewardIconPanel, Tone::Purple);
}

void UfoRewardLayout::ShowEgg(const AssetsProvider& art, RarityType egg) const {
    eggIcon.SetSprite(art.EggIcon(egg));
    Present(*this, eggIcon, Tone::Night);
}

UfoRewardLayout BuildUfoRewardLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Alien Gift", Theme::Header::Sky);
    AddSaucer(frame, art);
    Label& descriptionText = AddInfoStrip(frame.body, "descriptionText");
    // The tone given here is only a start, as Present sets another with each picture.
    auto& showcase = frame.body.Add<Showcase>({.size = StageSize}, "", Tone::Night);
    AddTwinkle(showcase, {.anchor = Anchors::Center, .scale = 1.2F});
    Node& gift = showcase.Add({.anchor = Anchors::Center});
    auto& unknownReward = AddMoving(gift, {.name = "unknownReward", .scale = 1.1F}, "heroes/gift-mystery", "wiggle");
    // Groups the icon with its amount, so that hiding the panel hides both.
    Node& iconPanel = gift.Add({.name = "rewardIconPanel"});
    auto& rewardIcon = iconPanel.Add<Image>({.name = "rewardIcon", .at = {0, -56}, .size = {320, 300}});
    rewardIcon.GetAnimator().Play("float");
    Label& infoText = AddInfoStrip(frame.body, "infoText");
    auto& buttons = frame.body.Add<Row>({}, Theme::Gap);
    // C++ evaluates a braced list from left to right, so the nodes added inside it are created in
    // the order written. The order of the last three fields is thus the order in which the buttons
    // join the row, and it must also follow the order of declaration in the struct.
    return {
        .cancelButton = frame.AddCloseButton("cancelButton"),
        .descriptionText = descriptionText,
        .showcase = showcase,
        .unknownReward = unknownReward,
        .rewardIconPanel = iconPanel,
        .rewardIcon = rewardIcon,
        .rewardAmount = iconPanel.Add<Label>({.name = "rewardAmount", .at = {0, 176}, .size = {700, 140}}, "",
                                             Theme::Hero.Sized(104)),
        .eggIcon = AddEgg(gift, {0, 12}, 2.6F),
        .confetti = frame.AddForeground().Add<Particles>({.at = {0, 560}, .scale = 1.5F}, "confetti"),
        .infoText = infoText,
        .watchAdButton = buttons.Add<AdButton>({.name = "watchAdButton", .size = {620, 160}}, "Watch"),
        .claimButton = AddHalfButton<TextButton>(buttons, "claimButton", "claimButtonText", Tone::Green, ""),
        .doubleWatchAdButton = AddHalfButton<AdButton>(buttons, "doubleWatchAdButton", "doubleWatchButtonText", ""),
    };
}

void InstantProfitLayout::ShowEgg(const AssetsProvider& art, RarityType egg) const {
    eggIcon.SetSprite(art.EggIcon(egg));
    eggIcon.Parent()->GetAnimator().Play("present");
    // Three onlookers stand around this popup, and they cheer anew at each show.
    Cheer(onlookers, 3);
}

InstantProfitLayout BuildInstantProfitLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Lucky Find!", Theme::Header::Reward);
    Label& infoText = AddInfoStrip(frame.body, "infoText", {}, 2);
    auto& stage = frame.body.Add<Image>({.size = StageSize}, "ui/offer-night");
    Node& find = stage.Add({.anchor = Anchors::Center});
    // Kept in the layout because the presenter tints it to match the rarity of the egg.
    auto& lightning = find.Add<Image>({.name = "eggLightning", .size = {560, 560}}, "fx/glow");
    // Two copies of the rays, half a turn apart, fill the circle together as they turn.
    for (float angle : {0.0F, 180.0F}) AddMoving(lightning, {.size = {560, 560}, .rotation = angle}, "fx/rays", "turn");
    AddTwinkle(stage, {.anchor = Anchors::Center, .scale = 1.2F});
    // The egg is added between the back and the front of the nest so that it sits inside; moving
    // one of these lines would change what covers what.
    find.Add<Image>({.at = {0, 110}, .scale = 1.9F}, art.Sprite("eggs/nest-back"));
    Image& egg = AddEgg(find, {0, 10}, 2.5F);
    find.Add<Image>({.at = {0, 110}, .scale = 1.9F}, art.Sprite("eggs/nest-front"));
    auto& buttons = frame.body.Add<Row>({}, Theme::Gap);
    // As above, the order of the fields decides the order in which the two buttons join the row.
    return {
        .closeButton = frame.AddCloseButton(),
        .onlookers = AddOnlookers(frame, art.Location()),
        .infoText = infoText,
        .eggLightning = lightning,
        .eggIcon = egg,
        .viewButton = AddHalfButton<TextButton>(buttons, "viewButton", "viewButtonText", Tone::Green, ""),
        .adsButton = AddHalfButton<AdButton>(buttons, "adsButton", "adsButtonText", "Open now"),
    };
}

}  // namespace lw
