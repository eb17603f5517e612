/*
 * Builds the node trees of the booster page and popups and returns references to the parts that
 * their presenters change. The four public builders share a frame, a pitch and a watch button; the
 * three for time that adds up also share a gauge of two bars, one laid over the other.
 * FillStackedBooster holds what the time booster page and the delivery popup have in common. The
 * gauge gets its times and shares from outside, and ShowReach sets the available bar together with
 * its label.
 */
#include "screens/boosters/booster_layouts.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "screens/tabs/tab_page_layout.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr float BarWidth = Theme::ContentWidth - 130;
// Serves just the texts of the gauge. The fill comes from the booster's own time per ad, so the
// two have to agree.
constexpr int HoursPerAd = 2;

/// What is on offer, as a picture over a sentence.
struct Pitch {
    std::string_view hero;
    Tone tone;
    std::string_view text;
};

constexpr Pitch DoubleIncome{"heroes/time-booster", Tone::Purple, "Double your income,\neven while you are away!"};
constexpr Pitch FasterDelivery{"heroes/faster-delivery", Tone::Teal,
                               "The lift and the delivery men\ncarry ten times as much!"};
constexpr Pitch Discount{"heroes/discount", Tone::Gold,
                         "Upgrade your lines, lift and shop\nfor a quarter of the price!"};

Showcase& AddPitch(Node& body, const AssetsProvider& art, const Pitch& pitch) {
    auto& showcase = body.Add<Showcase>({}, art.Sprite(pitch.hero), pitch.tone);
    AddParagraph(body, "descriptionText", pitch.text);
    return showcase;
}

// Marks the start and end of each ad's stretch, so four ads give five marks from 0h to 8h. The
// number of ads has to match the cap that the bars are measured against.
Node& AddHourMarks(Node& card, int ads) {
    // Each mark is centred on its hour, so the row reaches past both ends of the bar by half a mark.
    constexpr float MarkRoom = 64;
    Node& marks =
        card.Add({.name = "progressTexts", .at = {0, 252}, .size = {BarWidth + MarkRoom, 40}, .anchor = Anchors::Top});
    for (int i = 0; i <= ads; ++i) {
        // For the third of five marks i is 2, which gives 32 + BarWidth / 2, exactly half of the
        // row's width.
        const float along = MarkRoom / 2 + BarWidth * static_cast<float>(i) / static_cast<float>(ads);
        const Anchor place{{along / (BarWidth + MarkRoom), 0.5F}};
        marks.Add<Label>({.name = "hourMark", .anchor = place}, fmt::format("{}h", i * HoursPerAd),
                         Theme::Note.Sized(32));
    }
    return marks;
}

Label& AddRemainingTime(Node& card) {
    auto& row = card.Add<Row>({.at = {0, 64}, .anchor = Anchors::Top}, 16);
    row.Add<Image>({.size = {72, 72}}, "icons/clock");
    row.Add<Label>({}, "Time left:", Theme::Note.Sized(42));
    return row.Add<Label>({.name = "remainingTimeText"}, "", Theme::Value);
}

BoosterGauge AddGauge(Node& body, const AssetsProvider& art, int ads) {
    auto& card = body.Add<Image>({.size = {Theme::ContentWidth, 304}}, "ui/card");
    // The gold bar lies behind and shows what one more ad would reach. The green one in front
    // covers the part already owned, so just the gain stays gold.
    auto& available = card.Add<ProgressBarHelper>(
        {.name = "availableProgressBar", .at = {0, 186}, .size = {BarWidth, 66}, .anchor = Anchors::Top}, Tone::Gold);
    available.FillImage().GetAnimator().Play("breathe");
    // Says at the end of the breathing fill that it is what an ad would add, and not time that is owned.
    auto& reach = available.AddWorker().Add<Label>(
        {.name = "reachableText", .at = {-20, -2}, .size = {110, 50}, .pivot = Pivots::Right},
        fmt::format("+{}h", HoursPerAd), Theme::Tag.Sized(38));
    ProgressBarHelper& current = available.AddFrontBar(Tone::Green);
    current.name = "currentProgressBar";
    current.AddWorker().Add<Image>({.at = {0, -14}, .size = {104, 104}}, art.Sprite("icons/worker"));
    return {AddRemainingTime(card), available, current, AddHourMarks(card, ads), reach};
}

AdButton& AddWatchButton(Node& body) {
    return body.Add<AdButton>({.name = "watchAdButton"}, "Watch Ad");
}

StackedBoosterLayout FillStackedBooster(PopupFrame& frame, const AssetsProvider& art, const Pitch& pitch) {
    AddPitch(frame.body, art, pitch);
    // A braced list is evaluated from left to right, so this is also the order in which the parts
    // are added to the body. Moving a member of StackedBoosterLayout means moving its call here,
    // and that changes the order on the page.
    return {frame.AddCloseButton(), AddGauge(frame.body, art, 4), AddInfoStrip(frame.body, "infoText"),
            AddWatchButton(frame.body)};
}

}  // namespace

void BoosterGauge::ShowReach(float share) const {
    availableProgressBar.Progress(share);
    // A share of 0 hides the label too, which would otherwise promise hours at the start of an
    // empty bar.
    reachableText.visible = share > 0;
}

StackedBoosterLayout BuildTimeBoosterLayout(Node& root, const AssetsProvider& art) {
    // The top of the bottom panel's picture is only its shadow.
    constexpr float LeftFree = Theme::BottomBarHeight - 12;
    // The page is made shorter by LeftFree and moved up by half of that, so the whole cut falls at
    // the bottom. A LeftFree of 200 gives -200 and -100.
    root.size.y = -LeftFree;
    root.position.y = -LeftFree / 2;
    Node& page = root.Add({.anchor = Anchors::Fill});
    AddTabBackground(page, art, "screens/boost");
    page.Add<Image>({.size = {0, 240}, .anchor = Anchors::BottomEdge, .pivot = Pivots::Bottom}, "screens/boost-foot")
        .fit = Image::Fit::Stretch;
    PopupFrame& frame = AddPopupFrame(page, "Time Booster", Theme::Header::Booster);
    AddOnlookers(frame, art.Location());
    return FillStackedBooster(frame, art, DoubleIncome);
}

StackedBoosterLayout BuildDeliveryX10Layout(Node& root, const AssetsProvider& art) {
    return FillStackedBooster(AddPopupFrame(root, "Faster Delivery", Theme::Header::Booster), art, FasterDelivery);
}

DiscountUpgradeLayout BuildDiscountUpgradeLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Upgrade Discount", Theme::Header::Booster);
    auto& burst = AddPitch(frame.body, art, Discount)
                      .Add<Image>({.at = {-124, 118}, .anchor = Anchors::TopRight, .scale = 1.15F, .rotation = 12},
                                  "ui/starburst");
    burst.Add<Label>({.size = {132, 70}}, "-75%", Theme::Heading);
    burst.GetAnimator().Play("throb");
    AddInfoStrip(frame.body, "infoText", "Watch Ad to get <color=#FECA00>10 minutes</color> of discount!");
    return {frame.AddCloseButton(), AddWatchButton(frame.body)};
}

BoosterPopupLayout BuildBoosterPopupLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Income Booster", Theme::Header::Booster);
    AddPitch(frame.body, art, DoubleIncome);
    const BoosterGauge gauge = AddGauge(frame.body, art, 6);
    auto& countdown = frame.body.Add<TextButton>({.name = "largeButton", .size = {Theme::ContentWidth, 170}},
                                                 Tone::Slate, "", "icons/hourglass");
    // It just tells the time until the next ad, in place of the watch button; the presenter shows
    // one of the two at a time.
    countdown.interactable = false;
    countdown.label.name = "largeButtonText";
    return {frame.AddCloseButton("cancelButton"), gauge, AddWatchButton(frame.body), countdown, countdown.label};
}

}  // namespace lw
