/*
 * Lays out the parts that tab pages share: a background of two layers, a content area between the
 * bars, and a title ribbon. The background has to go in first, or it would cover the rest.
 */
#include "screens/tabs/tab_page_layout.hpp"

#include "engine/scene/still_layer.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

// Leaves 140 under the top bar for the ribbon, which is anchored 78 below it.
constexpr float ContentTop = Theme::TopBarHeight + 140;

}  // namespace

void AddTabBackground(Node& page, const AssetsProvider& art, const std::string& sprite) {
    // Neither moves, so both are drawn once, and the pattern costs nothing after.
    Node& background = page.Add<StillLayer>({.anchor = Anchors::Fill});
    // The base is stretched to fill the page, while the pattern repeats at its own size over it.
    background.Add<Image>({.anchor = Anchors::Fill}, art.Sprite(sprite)).fit = Image::Fit::Stretch;
    background.Add<Image>({.anchor = Anchors::Fill}, art.Sprite(sprite + "-pattern")).fit = Image::Fit::Tile;
}

TabPageLayout BuildTabPage(Node& page, const AssetsProvider& art, const std::string& backgroundSprite,
                           std::string_view title, Tone tone) {
    AddTabBackground(page, art, backgroundSprite);
    // Fill makes the size relative to the page: 0 keeps the full width, and the negative height
    // takes off the title's room and the bottom bar.
    return {
        .content = page.Add({.at = {0, ContentTop},
                             .size = {0, -ContentTop - Theme::BottomBarHeight},
                             .anchor = Anchors::Fill,
                             .pivot = Pivots::Top}),
        .title = page.Add<Ribbon>({.at = {0, Theme::TopBarHeight + 78}, .anchor = Anchors::Top}, title, tone),
    };
}

}  // namespace lw
