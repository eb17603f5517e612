#include "progression/tools/tools_layouts.hpp"

#include "core/state/global_constant.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "floor/minions/minion_skins.hpp"
#include "progression/tools/tools_milestone_view.hpp"
#include "screens/tabs/tab_page_layout.hpp"
#include "shell/widgets/ads_button_helper.hpp"
#include "shell/widgets/popup_frame.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

constexpr float CellPitch = 192;

void AddCrewMember(Node& plate, const Services& services, float x, std::string_view animation) {
    auto& minion = plate.Add<MinionSkins>({.at = {x, -56}, .anchor = Anchors::Bottom, .scale = 1.45F}, services);
    minion.skeleton.Play(animation);
    minion.SetMirrored(x > 0);
}

/// A tool in the limelight between two minions.
Image& AddDisplay(Node& parent, const Services& services, Vec2 size, std::string_view left, std::string_view right) {
    auto& plate = parent.Add<Showcase>({.size = size}, "", Tone::Blue);
    plate.Add<Image>({.scale = 2}, "fx/glow");
    AddCrewMember(plate, services, -size.x * 0.35F, left);
    AddCrewMember(plate, services, size.x * 0.35F, right);
    auto& tool = plate.Add<Image>({.name = "toolIcon", .size = Vec2{0.68F, 0.68F} * size.y, .rotation = 18});
    plate.Add<Particles>({}, "twinkle").Play();
    return tool;
}

std::vector<ToolsMilestoneView*> AddCells(Node& panel) {
    std::vector<ToolsMilestoneView*> cells;
    for (int level = 0; level <= GlobalConstant::MaxToolLevel; ++level) {
        const float x = CellPitch * (static_cast<float>(level) - GlobalConstant::MaxToolLevel / 2.0F);
        cells.push_back(&panel.Add<ToolsMilestoneView>({.at = {x, 252}, .anchor = Anchors::Top}, level));
        panel.Add<Image>({.at = {x, 412}, .anchor = Anchors::Top, .scale = 1.5F}, "ui/page-dot-on");
    }
    return cells;
}

Node& AddLockedNote(Node& slot) {
    auto& note = slot.Add<Image>({.name = "lockedNote", .size = {860, 120}}, "ui/pill");
    note.Add<Image>({.at = {76, -2}, .anchor = Anchors::Left, .scale = 0.8F}, "icons/lock");
    note.Add<Label>({.at = {44, 0}, .size = {680, 80}}, "Open a new line for the next tool", Theme::OnDark.Sized(38));
    return note;
}

}  // namespace

ToolsScreenLayout BuildToolsScreenLayout(Node& page, const Services& services) {
    Node& content = BuildTabPage(page, "screens/tools", "Tools", Tone::Blue).content;
    auto& column = content.Add<Column>({.at = {0, -14}, .anchor = Anchors::Center}, Theme::Gap);
    Image& tool = AddDisplay(column, services, {1040, 600}, "skin_1_work", "skin_3_work");
    Node& plate = *tool.Parent();
    auto& panel = column.Add<Image>({.size = {1040, 600}}, "ui/panel-night");
    auto& bar = panel.Add<ProgressBarHelper>(
        {.at = {0, 412}, .size = {CellPitch * GlobalConstant::MaxToolLevel, 40}, .anchor = Anchors::Top}, Tone::Blue);
    Node& slot = column.Add({.size = {1040, 180}});
    return {
        .toolIcon = tool,
        .speedInfoText = plate.Add<Label>({.name = "speedInfoText", .at = {0, -66}, .anchor = Anchors::Bottom}, "",
                                          Theme::Title.Colored(Theme::LightGreen)),
        .descriptionText =
            panel.Add<Label>({.name = "descriptionText", .at = {0, 76}, .size = {940, 90}, .anchor = Anchors::Top}, "",
                             Theme::Heading.Sized(58)),
        .availableProgressBar = bar,
        .currentProgressBar = bar.AddFrontBar(Tone::Green),
        .milestoneViews = AddCells(panel),
        .infoText = panel.Add<Label>({.name = "infoText", .at = {0, -94}, .size = {940, 70}, .anchor = Anchors::Bottom},
                                     "", Theme::OnDark),
        .watchAdButton = slot.Add<AdButton>({.name = "toolsWatchAdButton"}, "Upgrade"),
        .lockedNote = AddLockedNote(slot),
    };
}

ToolsUnlockedLayout BuildToolsUnlockedLayout(Node& root, const Services& services) {
    PopupFrame& frame = AddPopupFrame(root, "New Tool!", Tone::Orange);
    Image& tool = AddDisplay(frame.body, services, {Theme::ContentWidth, 520}, "cheer", "skin_3");
    tool.GetAnimator().Play("swing");
    auto& pill = frame.body.Add<Image>({.size = {Theme::ContentWidth, 120}}, "ui/pill");
    AddParagraph(frame.body, "", "Better tools build the rocket faster.", 1);
    return {
        .cancelButton = frame.AddCloseButton("cancelButton"),
        .toolIcon = tool,
        .descriptionText = pill.Add<Label>({.name = "descriptionText", .size = {850, 90}}, "", Theme::OnDark.Sized(50)),
        .ctaButton = frame.body.Add<TextButton>({.name = "ctaButton"}, Tone::Green, "Go to Tools"),
    };
}

}  // namespace lw
