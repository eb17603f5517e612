/*
 * Builds the nodes that test mode lays over the scene: a label, the tab that opens the log, and
 * the log panel with its scrolling list. The builders add nodes to the given overlay and hand back
 * references, so the caller attaches what a tap does. Log lines are added later, through the
 * layout that the panel's builder returns.
 */
#include "app/test_mode/test_mode_layouts.hpp"

#include <cmath>

#include "engine/scene/stage.hpp"
#include "engine/ui/scroll_view.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

constexpr Color Red{1, 0, 0};
constexpr float ConsoleWidth = 1080;
constexpr float LineWidth = ConsoleWidth - 96;

Color ColorOf(LogLevel level) {
    // Indexed by the level's value, so the colours must stand in the order of LogLevel; a value
    // past the third makes at() throw.
    return std::array{Theme::Cream, Theme::Gold, Color::Rgb(0xFF9A8A)}.at(static_cast<std::size_t>(level));
}

}  // namespace

Node& AddTestModeLabel(Node& overlay, float canvasHeight) {
    // The size follows the canvas: 40 at the default height, 60 at one and a half times that.
    const float fontSize = std::nearbyint(canvasHeight / Stage::DefaultHeight * 40);
    return overlay.Add<Label>(
        {.name = "testModeLabel", .at = {10, 10}, .anchor = Anchors::TopLeft, .pivot = Pivots::TopLeft}, "Test Mode",
        TextStyle{fontSize, Red, Theme::White});
}

// It lies over the elevator's shaft and beside the popups, where it hides nothing that is tapped.
Button& AddLogTab(Node& overlay) {
    // Turned by 90 degrees, the 150 by 84 button takes up 84 across and 150 down.
    return overlay.Add<TextButton>({.name = "logButton",
                                    .at = {-20, -Theme::BottomBarHeight - 110},
                                    .size = {150, 84},
                                    .anchor = Anchors::BottomRight,
                                    .rotation = -90},
                                   Tone::Orange, "Log");
}

Node& LogConsoleLayout::AddLine(LogLevel level, std::string_view text) const {
    return logScroll.Content().Add<Label>({.name = "logLine", .size = {LineWidth, 0}}, text,
                                          TextStyle{28, ColorOf(level)}.Aligned(Align::Left).Wrapped());
}

LogConsoleLayout BuildLogConsoleLayout(Node& overlay) {
    auto& panel = overlay.Add<Image>({.name = "logConsole",
                                      .at = {0, -Theme::BottomBarHeight - 12},
                                      .size = {ConsoleWidth, 900},
                                      .anchor = Anchors::Bottom,
                                      .pivot = Pivots::Bottom},
                                     "ui/panel-night");
    panel.BlockInput();
    panel.Add<Image>({.at = {84, 76}, .size = {76, 76}, .anchor = Anchors::TopLeft}, "icons/bug");
    panel.Add<Label>({.at = {140, 76}, .anchor = Anchors::TopLeft, .pivot = Pivots::Left}, "Log", Theme::Heading);
    // Under Anchors::Fill a size is relative to the parent's, so the well is 1080 - 56 = 1024 wide
    // and 900 - 180 = 720 high.
    auto& well = panel.Add<Image>({.at = {0, 50}, .size = {-56, -180}, .anchor = Anchors::Fill, .tint = Theme::Night},
                                  "ui/plate");
    // The scroll view is the well's sibling, not its child; it takes the same position and is 16
    // less in height.
    return {
        .root = panel,
        .logCloseButton = panel.Add<IconButton>(
            {.name = "logCloseButton", .at = {-80, 76}, .anchor = Anchors::TopRight}, Tone::Red, "icons/close"),
        .logScroll = panel.Add<ScrollView>(
            {.name = "logScroll", .at = well.position, .size = well.size - Vec2{0, 16}, .anchor = Anchors::Fill}, 14,
            12),
    };
}

}  // namespace lw
