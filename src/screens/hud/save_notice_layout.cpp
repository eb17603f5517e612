/*
 * Builds the hidden strip with its icon and two empty lines of text, and returns the nodes that
 * its owner fills and shows. The strip is 12 units taller than the room it claims, and those 12
 * are the part tucked under the bar.
 */
#include "screens/hud/save_notice_layout.hpp"

#include "shell/widgets/kit.hpp"

namespace lw {

SaveNoticeLayout BuildSaveNoticeLayout(Node& topBar) {
    // It starts under the top bar's shadow, and sends its own onto what lies below.
    auto& strip = topBar.Add<Image>({.name = "saveNotice",
                                     .at = {0, Theme::TopBarHeight - 12},
                                     .size = {0, SaveNoticeLayout::Height + 12},
                                     .anchor = Anchors::TopEdge,
                                     .pivot = Pivots::Top,
                                     .visible = false},
                                    "ui/notice-strip");
    // Puts it behind the other children of the layer, so the bar covers the overlap.
    strip.SendToBack();
    strip.BlockInput();
    strip.Add<Image>({.at = {74, 6}, .size = {84, 84}, .anchor = Anchors::Left}, "icons/unsaved");
    constexpr float TextLeft = 136;
    constexpr float RightMargin = 40;
    // Anchored to the whole edge, a line takes its width relative to the strip: -136 - 40 makes it
    // 176 narrower, so a strip of 1000 leaves 824 for text.
    const auto line = [&](const char* name, float y, const TextStyle& style) -> Label& {
        return strip.Add<Label>({.name = name,
                                 .at = {TextLeft, y},
                                 .size = {-TextLeft - RightMargin, 0},
                                 .anchor = Anchors::TopEdge,
                                 .pivot = Pivots::Left},
                                "", style.Aligned(Align::Left));
    };
    return {strip, line("saveProblemText", 48, Theme::OnDark.Sized(34)),
            line("saveFolderText", 92, Theme::OnDark.Sized(27).Colored(Theme::LightBlue))};
}

}  // namespace lw
