/*
 * Draws the cell of one level and switches its looks on request. The picture and the multiplier
 * are fixed at construction, so a cell keeps its level for life. The state and the mark touch
 * different widgets, so they can be set in either order.
 */
#include "progression/tools/tools_milestone_view.hpp"

#include <fmt/core.h>

#include "core/state/global_constant.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/assets/color_helper.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

// The level must have an entry in ToolMultipliers, as `at` refuses one outside it. The tag's text
// is added to `tag_`, so `tag_` has to be declared before `tagText_`.
ToolsMilestoneView::ToolsMilestoneView(Stage& stage, int level)
    : Image(stage, "ui/tool-cell-locked", 1.2F),
      toolIcon_(Add<Image>({.at = {0, -32}, .size = {124, 124}, .rotation = 18}, AssetsProvider::ToolIcon(level))),
      lockedIcon_(Add<Image>({.name = fmt::format("lockedIcon{}", level), .at = {0, -32}}, "icons/lock")),
      multiplierText_(Add<Label>({.name = "multiplierText", .at = {0, -43}, .anchor = Anchors::Bottom},
                                 fmt::format("x{}", GlobalConstant::ToolMultipliers.at(level)), Theme::Tag.Sized(40))),
      tag_(Add<Image>({.name = fmt::format("toolMark{}", level),
                       .at = {0, -4},
                       .size = {132, 52},
                       .anchor = Anchors::Top,
                       .visible = false},
                      "ui/button-gold", 0.35F)),
      tagText_(tag_.Add<Label>({.name = "markText", .at = {0, -3}, .size = {112, 40}}, "", Theme::Caption)) {
    size = {176, 224};
}

// With None the tag is merely hidden; it still gets the gold sprite and "Now", which stay unseen
// until the next mark replaces them.
void ToolsMilestoneView::SetMark(Mark mark) {
    tag_.visible = mark != Mark::None;
    tag_.SetSprite(mark == Mark::Next ? "ui/button-purple" : "ui/button-gold");
    tagText_.SetText(mark == Mark::Next ? "Next" : "Now");
}

void ToolsMilestoneView::SetMilestoneState(ToolMilestoneState state) {
    const bool isLocked = state == ToolMilestoneState::locked;
    // The sprite's path contains the state's name, so renaming or adding a ToolMilestoneState
    // needs a picture to match.
    SetSprite(fmt::format("ui/tool-cell-{}", NameOf(state)));
    // The lock and the tool share one spot, so exactly one of them is visible.
    lockedIcon_.visible = isLocked;
    toolIcon_.visible = !isLocked;
    multiplierText_.SetColor(state == ToolMilestoneState::active ? ColorHelper::LightGreenColor
                                                                 : ColorHelper::WhiteColor(isLocked ? 0.5F : 1));
}

}  // namespace lw
