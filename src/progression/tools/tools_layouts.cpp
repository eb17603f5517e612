/*
 * Builds the widgets of the tools screen and of the new-tool popup, and returns references to the
 * parts that are filled or listened to later. Both use the same display, a big tool between two
 * minions, so the tool has one size and tilt everywhere. On the tools screen the cells, the dots
 * and the two progress bars are placed from one pitch and one number of levels, which is what
 * makes the bars end at the cells. The player's progress is not read here, so texts that depend on
 * it start empty.
 */
#include "progression/tools/tools_layouts.hpp"

#include "core/state/global_constant.hpp"
#include "engine/animation/animator.hpp"
#include "floor/minions/minion_skins.hpp"
#include "progression/tools/tools_milestone_view.hpp"
#include "screens/tabs/tab_page_layout.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/services.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

// Distance between the middles of neighbouring cells. The bars are MaxToolLevel pitches wide, so a
// bar filled to level / MaxToolLevel ends under that level's cell. A cell is 176 wide, which
// leaves 16 between two of them.
constexpr float CellPitch = 192;
/// The ad's colour: its button, the next cell's tag, the bar up to that cell and the speed it gives.
constexpr Color AdLight = Color::Rgb(0xD3A8FF);
/// The tool keeps this size on every screen, and leaves room for the captions above and below it.
constexpr Vec2 ToolSize{300, 300};

// The plate is returned too, so that the tools screen can hang its captions on it; the popup needs
// just the tool.
struct Display {
    Node& plate;
    Image& tool;
};

// `across` is a share of the plate's width, 0 at the left and 1 at the right. A minion on the
// right half is mirrored, so 0.15 stays as drawn and 0.85 is turned the other way.
void AddCrewMember(Node& plate, const Services& services, float across, std::string_view animation) {
    auto& minion = plate.Add<MinionSkins>({.at = {0, -56}, .anchor = Anchor{{across, 1}}, .scale = 1.45F}, services);
    minion.skeleton.Play(animation);
    minion.SetMirrored(across > 0.5F);
}

/// A tool in the limelight between two minions, who play those animations. `toolAt` is from the plate's middle.
Display AddDisplay(Node& parent, const Services& services, const Place& place, Vec2 toolAt, std::string_view left,
                   std::string_view right) {
    // Read once, while building: the tone does not follow a later change of location.
    const bool isMoon = services.art.Location() == LocationType::Moon;
    auto& plate = parent.Add<Showcase>(place, "", isMoon ? Tone::Purple : Tone::Blue);
    AddCrewMember(plate, services, 0.15F, left);
    AddCrewMember(plate, services, 0.85F, right);
    auto& tool = plate.Add<Image>(
        {.name = "toolIcon", .at = toolAt, .size = ToolSize, .anchor = Anchors::Center, .rotation = 18});
    AddTwinkle(plate, {.anchor = Anchors::Center});
    return {plate, tool};
}

// Makes MaxToolLevel + 1 cells, since level 0 has one too. They are pushed in order of level, and
// the presenter relies on that: the index in the result is the level.
std::vector<ToolsMilestoneView*> AddCells(Node& panel) {
    std::vector<ToolsMilestoneView*> cells;
    for (int level = 0; level <= GlobalConstant::MaxToolLevel; ++level) {
        // Centres the row on the panel. With a maximum of 4, level 0 would stand at -384, level 2
        // at 0 and level 4 at 384. Dividing by 2.0F keeps the half pitch when the maximum is odd.
        const float x = CellPitch * (static_cast<float>(level) - GlobalConstant::MaxToolLevel / 2.0F);
        cells.push_back(&panel.Add<ToolsMilestoneView>({.at = {x, 252}, .anchor = Anchors::Top}, level));
        // Has the height of the progress bars, 412, so that the dots lie along them, the first and
        // the last at their ends.
        panel.Add<Image>({.at = {x, 412}, .anchor = Anchors::Top, .scale = 1.5F}, "ui/page-dot-on");
    }
    return cells;
}

Node& AddOfferCaption(Node& plate) {
    // Stands 82 units above the speed text and starts hidden, because it makes sense only together
    // with an offered speed.
    auto& pill = plate.Add<Image>(
        {.name = "offerCaption", .at = {0, -174}, .size = {440, 56}, .anchor = Anchors::Bottom, .visible = false},
        "ui/pill");
    pill.Add<Label>({.at = {0, -1}, .size = {400, 44}}, "Next tool, with an ad", Theme::OnDark.Sized(33));
    return pill;
}

// Shares its slot with the ad button, so the two must not be visible together; OfferAd in the
// presenter sees to that.
Node& AddLockedNote(Node& slot) {
    auto& note = slot.Add<Image>({.name = "lockedNote", .size = {860, 120}}, "ui/pill");
    note.Add<Image>({.at = {76, -2}, .anchor = Anchors::Left, .scale = 0.8F}, "icons/lock");
    note.Add<Label>({.at = {44, 0}, .size = {680, 80}}, "Open a new line for the next tool", Theme::OnDark.Sized(38));
    return note;
}

}  // namespace

ToolsScreenLayout BuildToolsScreenLayout(Node& page, const Services& services) {
    Node& content = BuildTabPage(page, services.art, "screens/tools", "Tools", Tone::Gold).content;
    // The display takes whatever height the controls leave.
    auto [plate, tool] = AddDisplay(content, services,
                                    {.at = {0, 16}, .size = {-84, -906}, .anchor = Anchors::Fill, .pivot = Pivots::Top},
                                    {0, -24}, "skin_1_work", "skin_3_work");
    plate.Add<Label>({.at = {0, 62}, .anchor = Anchors::Top}, "Build the rocket faster!", Theme::Heading);
    // Grows upwards from the bottom edge: 60 of margin, the slot of 180, a gap and the panel of
    // 600. The display's height of -906 leaves room for exactly these parts, so a change of one of
    // the heights calls for a change there.
    auto& column =
        content.Add<Column>({.at = {0, -60}, .anchor = Anchors::Bottom, .pivot = Pivots::Bottom}, Theme::Gap);
    auto& panel = column.Add<Image>({.size = {1040, 600}}, "ui/panel-night");
    auto& bar = panel.Add<ProgressBarHelper>({.name = "availableProgressBar",
                                              .at = {0, 412},
                                              .size = {CellPitch * GlobalConstant::MaxToolLevel, 40},
                                              .anchor = Anchors::Top},
                                             Tone::Purple);
    // Lies over the purple bar, which therefore shows only where it reaches further than the green
    // one: from the current cell to the next.
    auto& currentBar = bar.AddFrontBar(Tone::Green);
    currentBar.name = "currentProgressBar";
    auto& timer = panel.Add<Image>({.at = {0, -88}, .size = {944, 92}, .anchor = Anchors::Bottom}, "ui/pill");
    // The fixed height keeps the panel in place when the button gives way to the note, and when
    // both are hidden at the best tool.
    Node& slot = column.Add({.size = {1040, 180}});
    return {
        .toolIcon = tool,
        .speedInfoText = plate.Add<Label>({.name = "speedInfoText", .at = {0, -92}, .anchor = Anchors::Bottom}, "",
                                          Theme::Title.Colored(AdLight)),
        .offerCaption = AddOfferCaption(plate),
        .descriptionText =
            panel.Add<Label>({.name = "descriptionText", .at = {0, 76}, .size = {940, 90}, .anchor = Anchors::Top}, "",
                             Theme::Heading.Sized(58)),
        .availableProgressBar = bar,
        .currentProgressBar = currentBar,
        .milestoneViews = AddCells(panel),
        .infoText = timer.Add<Label>({.name = "infoText", .size = {860, 70}}, "", Theme::OnDark),
        .watchAdButton = slot.Add<AdButton>({.name = "watchAdButton"}, "Upgrade"),
        .lockedNote = AddLockedNote(slot),
    };
}

ToolsUnlockedLayout BuildToolsUnlockedLayout(Node& root, const Services& services) {
    PopupFrame& frame = AddPopupFrame(root, "New Tool!", Theme::Header::Reward);
    // The Display is a temporary, but its `tool` refers to a widget in the popup's tree, so the
    // reference stays good.
    Image& tool = AddDisplay(frame.body, services, {.size = {Theme::ContentWidth, 600}}, {}, "cheer", "skin_3").tool;
    // Here the tool swings from the start, while on the tools screen it does so only during an
    // offer.
    tool.GetAnimator().Play("swing");
    auto& pill = frame.body.Add<Image>({.size = {Theme::ContentWidth, 120}}, "ui/pill");
    AddParagraph(frame.body, "", "Better tools build the rocket faster.", 1);
    return {
        .cancelButton = frame.AddCloseButton("cancelButton"),
        .toolIcon = tool,
        .descriptionText = pill.Add<Label>({.name = "descriptionText", .size = {850, 90}}, "", Theme::OnDark.Sized(50)),
        .ctaButton = frame.body.Add<TextButton>({.name = "ctaButton"}, Tone::Green, ""),
    };
}

}  // namespace lw
