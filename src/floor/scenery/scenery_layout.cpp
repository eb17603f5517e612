#include "floor/scenery/scenery_layout.hpp"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "core/balance/settings_so.hpp"
#include "engine/animation/animator.hpp"
#include "engine/scene/still_layer.hpp"
#include "engine/ui/image.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/floor_layers.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

using namespace FloorGeometry;

/// Bands overlap by this much, so that filtering shows no seam.
constexpr float Overlap = 2;

struct Prop {
    std::string_view sprite;
    Vec2 at;
    float scale = 1;
    bool mirrored = false;
    float rotation = 0;
};

struct Cloud {
    float y;
    float scale;
    std::string_view clip;
    float secondsIn;
};

constexpr std::array SkyPatches{Vec2{280, -620}, Vec2{845, -580}, Vec2{845, -160}, Vec2{280, -210},
                                Vec2{280, 200},  Vec2{845, 260},  Vec2{845, 660},  Vec2{280, 620}};

constexpr std::array Clouds{
    Cloud{-520, 0.6F, "drift-far", 60},  Cloud{-90, 0.55F, "drift-far", 150}, Cloud{350, 0.5F, "drift-far", 85},
    Cloud{680, 0.6F, "drift-far", 160},  Cloud{720, 0.45F, "drift-far", 50},  Cloud{-330, 0.95F, "drift-near", 70},
    Cloud{120, 0.85F, "drift-near", 30}, Cloud{470, 0.75F, "drift-near", 76}, Cloud{570, 0.8F, "drift-near", 14}};

constexpr std::array SurfaceProps{
    Prop{"props/bush", {326, GroundY - 22}, 0.9F}, Prop{"props/bush", {650, GroundY - 22}, 1.1F, true},
    Prop{"surface/ground", {0, GroundY}}, Prop{"props/bone", {400, GroundY + 84}, 0.8F, false, -18},
    Prop{"props/gems", {560, GroundY + 104}, 0.95F}};

Image& AddProp(Node& parent, const AssetsProvider& art, const Prop& prop) {
    auto& image =
        parent.Add<Image>({.at = prop.at, .scale = prop.scale, .rotation = prop.rotation}, art.Sprite(prop.sprite));
    if (prop.mirrored) image.scale.x = -prop.scale;
    return image;
}

void AddBand(Node& parent, const std::string& sprite, const Rect& area, Image::Fit fit) {
    parent.Add<Image>({.at = {area.x, area.y}, .size = area.Size(), .pivot = Pivots::TopLeft}, sprite).fit = fit;
}

Rect Between(float top, float bottom) {
    return {0, top, Width, bottom - top + Overlap};
}

/// A group that keeps the world's coordinates, and is skipped while its area is off screen.
Node& AddRegion(Node& parent, const Rect& area) {
    Node& region = parent.Add({.size = area.Size(), .pivot = {-area.x / area.width, -area.y / area.height}});
    region.culled = true;
    return region;
}

/// Pictures that stand still, which fill the area and are drawn once.
Node& AddStill(Node& parent, const Rect& area) {
    return parent.Add<StillLayer>({.size = area.Size(), .pivot = {-area.x / area.width, -area.y / area.height}});
}

void AddCloud(Node& sky, const AssetsProvider& art, const Cloud& cloud) {
    Node& wind = sky.Add({.at = {-150, cloud.y}});
    wind.GetAnimator().Play(cloud.clip, cloud.secondsIn);
    AddProp(wind, art, {"backdrop/cloud", {}, cloud.scale}).alpha = 0.92F;
}

/// The sky's own pictures, behind all that moves in it.
void AddSkyBands(Node& still, const AssetsProvider& art) {
    AddBand(still, art.Sprite("backdrop/sky-high"), Between(TopY, 0), Image::Fit::Stretch);
    AddBand(still, art.Sprite("backdrop/sky"), Between(0, GroundY), Image::Fit::Stretch);
    for (std::size_t i = 0; i < SkyPatches.size(); ++i) {
        AddProp(still, art, {"backdrop/sky-patch", SkyPatches[i], 1, i % 2 == 1});
    }
}

void AddHills(Node& parent, const AssetsProvider& art) {
    AddProp(parent, art, {"backdrop/mountains", {0, GroundY - 160}});
    AddProp(parent, art, {"backdrop/hills", {0, GroundY}});
}

/// No cloud and no sun comes below this: from here down to the ground, the mountains and the hills stand in front
/// of nothing that moves, and are drawn once with the sky behind them.
constexpr float BelowTheClouds = 760;

void AddSky(Node& sky, const AssetsProvider& art) {
    AddSkyBands(AddStill(sky, Between(TopY, BelowTheClouds)), art);
    AddProp(sky, art, {"backdrop/sun", {262, 528}, 0.85F})
        .GetAnimator()
        .Play(art.Location() == LocationType::Earth ? "turn" : "float");
    for (const Cloud& cloud : Clouds) AddCloud(sky, art, cloud);
    // Above the line the peaks stand in front of the clouds; below it, the still layer drawn next covers them.
    Node& peaks = AddRegion(sky, Between(TopY, BelowTheClouds));
    peaks.clipsChildren = true;
    AddHills(peaks, art);
    Node& below = AddStill(sky, Between(BelowTheClouds, GroundY));
    AddSkyBands(below, art);
    AddHills(below, art);
}

void AddShaft(Node& layer, const AssetsProvider& art) {
    const float foot = LineOrigin(SettingsSO::LineCount - 1).y;
    const Rect shaft{ShaftX - 104, GroundY, 226, UndergroundY - GroundY};
    Node& still = AddStill(layer, shaft);
    AddBand(still, art.Sprite("elevator/shaft"), shaft, Image::Fit::Tile);
    for (int line = 0; line < SettingsSO::LineCount; ++line) {
        AddProp(still, art, {"elevator/landing", {ShaftX, LineOrigin(line).y - 175}});
    }
    AddProp(layer, art, {"elevator/shaft-foot", {ShaftX, foot}});
    AddProp(layer, art, {"elevator/tower", {ShaftX, GroundY - 6}})
        .Add<Label>({.name = "liftSign", .at = {0, -298}}, "LIFT", Theme::Tag.Sized(38));
}

/// Where the soil of one depth gives way to the next: the first rows of the second and of the third stratum.
constexpr std::array StratumTops{10, 20};
/// A row's room reaches this far above its floor, so that a row of soil and a room take the same place.
constexpr float RowAboveFloor = 412;
constexpr float RowHeight = 491;
constexpr float FindsAboveFloor = 286;
constexpr int RowVariants = 4;
constexpr int FindVariants = 6;
constexpr std::array FindsX{200.0F, 640.0F, 420.0F, 760.0F, 300.0F, 560.0F, 470.0F};
/// Where each kind of row has a clear stretch of roof, for what hangs from it.
constexpr std::array<std::array<float, 2>, RowVariants> RoofDetailsX{{{390, 680}, {200, 480}, {330, 720}, {440, 680}}};
constexpr float RoofAboveFloor = 228;

float RowTop(int line) {
    return LineOrigin(line).y - RowAboveFloor;
}

/// Each line that has no room yet is a dug row in the soil: rails, props and the way to the shaft boarded up, with
/// roots or crystals of its stratum on the roof. Rooms are drawn over them as their lines come into sight. Above each
/// row lies one old find.
void AddBuriedRow(Node& backdrop, const AssetsProvider& art, int line) {
    const Vec2 floor = LineOrigin(line);
    Node& row = AddRegion(backdrop, {0, RowTop(line), Width, RowHeight});
    const int variant = line % RowVariants;
    row.Add<Image>({.at = floor}, art.Sprite(fmt::format("underground/row-{}", variant + 1)));
    const auto stratum = std::ranges::count_if(StratumTops, [line](int top) { return top <= line; });
    for (const float x : RoofDetailsX[static_cast<std::size_t>(variant)]) {
        row.Add<Image>({.at = {x, floor.y - RoofAboveFloor}},
                       art.Sprite(fmt::format("underground/roof-{}", stratum + 1)));
    }
    const Vec2 find{FindsX[static_cast<std::size_t>(line) % FindsX.size()], floor.y - FindsAboveFloor};
    row.Add<Image>({.at = find}, art.Sprite(fmt::format("underground/find-{}", line * 5 % FindVariants + 1)));
    if (line % 2 == 0) {
        const Prop stone{line % 4 == 0 ? "props/gems" : "props/bone",
                         {find.x < 500 ? find.x + 330 : find.x - 330, floor.y - FindsAboveFloor - 40}};
        AddProp(row, art, stone);
    }
}

/// From the ground to the cave: strata that darken with depth, the rows of the lines to come, and a pipe that runs
/// down past them all, drawn once.
void AddSoil(Node& layer, const AssetsProvider& art) {
    float top = GroundY + 140;
    Node& backdrop = AddStill(layer, Between(top, UndergroundY));
    for (std::size_t stratum = 0; stratum <= StratumTops.size(); ++stratum) {
        const float bottom = stratum < StratumTops.size() ? RowTop(StratumTops[stratum]) : UndergroundY;
        const std::string tile =
            stratum == 0 ? art.GetGround(1) : art.Sprite(fmt::format("underground/stratum-{}", stratum + 1));
        AddBand(backdrop, tile, Between(top, bottom), Image::Fit::Tile);
        top = bottom;
    }
    // Each seam is the wavy top of the stratum beneath, and the last is that of the soil over the cave.
    for (std::size_t stratum = 0; stratum < StratumTops.size(); ++stratum) {
        backdrop.Add<Image>({.at = {0, RowTop(StratumTops[stratum])}},
                            art.Sprite(fmt::format("underground/seam-{}", stratum + 2)));
    }
    backdrop.Add<Image>({.at = {0, UndergroundY}}, art.Sprite("underground/seam-1"));
    for (int line = 1; line < SettingsSO::LineCount; ++line) AddBuriedRow(backdrop, art, line);
    constexpr float PipeX = 22;
    constexpr float PipeEnd = UndergroundY - 70;
    AddBand(backdrop, art.Sprite("underground/pipe"), {PipeX, RowTop(1), 64, PipeEnd - RowTop(1)}, Image::Fit::Tile);
    backdrop.Add<Image>({.at = {PipeX, PipeEnd}}, art.Sprite("underground/pipe-end"));
}

}  // namespace

Scenery::Scenery(FloorLayers& floor, const AssetsProvider& art) {
    AddSky(AddRegion(floor.backdrop, Between(TopY, GroundY)), art);
    AddSoil(floor.backdrop, art);
    for (const Prop& prop : SurfaceProps) AddProp(floor.surface, art, prop);
    AddShaft(floor.elevator, art);
    const Rect deep = Between(UndergroundY + 758, BottomY);
    AddBand(AddStill(floor.underground, deep), art.GetGround(2), deep, Image::Fit::Tile);
    floor.underground.Add<Image>({.at = {0, UndergroundY}}, art.FloorSprite());
}

}  // namespace lw
