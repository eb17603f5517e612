/*
 * Builds the rocket site's nodes and hands back references to those that are shown, moved or
 * played later. Nodes on a site plane are placed in the pictures' pixels around the middle of the
 * pad, while the two minion layers keep world pixels. Nodes added later are drawn over earlier
 * ones, so the glory comes first, then crane and scaffolds, the minions behind, the hull, and the
 * minions in front. The rest of the celebration goes to the signs layer.
 */
#include "floor/rocket/rocket_site_layout.hpp"

#include <fmt/core.h>

#include "engine/animation/particles.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/kit.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

constexpr int ScaffoldCount = 5;
constexpr std::size_t FinsStage = 2;

// Gives children the mapping of RocketSite::ToWorld, provided that the parent has the world's
// origin and scale: x -150 lands at 520 - 141 = 379.
Node& AddSitePlane(Node& area) {
    return area.Add({.at = RocketSite::Origin, .scale = RocketSite::Scale});
}

Node& AddCrane(Node& plane, const AssetsProvider& art) {
    plane.Add<Image>({.at = {226, 0}, .scale = 0.93F}, art.Sprite("rocket/crane"));
    return AddMoving(plane, {.at = {128, -528}}, art.Sprite("rocket/crane-load"), "sway");
}

std::vector<Node*> AddScaffolds(Node& plane, const AssetsProvider& art) {
    std::vector<Node*> scaffolds;
    scaffolds.reserve(ScaffoldCount);
    for (int i = 0; i < ScaffoldCount; ++i) {
        // Names count from 1 and sprites from 0, so rocketBuildingStairs1 shows scaffold-0.
        scaffolds.push_back(&plane.Add<Image>({.name = fmt::format("rocketBuildingStairs{}", i + 1)},
                                              art.Sprite(fmt::format("rocket/scaffold-{}", i))));
    }
    return scaffolds;
}

std::vector<Node*> AddStages(Node& plane, const std::vector<std::string>& sprites) {
    std::vector<Node*> stages;
    for (const std::string& sprite : sprites) {
        Node& stage = plane.Add({.name = fmt::format("rocketStage{}", stages.size() + 1)});
        auto& picture = stage.Add<Image>({}, sprite);
        // The stage takes the picture's centre as its origin, and the picture is shifted back by
        // as much, so nothing moves on the site: for a centre of {10, -200} the picture ends at
        // {-10, 200} within its stage. The centre must be read before that shift.
        stage.position = picture.Bounds().Center();
        stage.size = picture.Bounds().Size();
        picture.position = -stage.position;
        stages.push_back(&stage);
    }
    // This changes the drawing order alone; the returned list stays in stage order. With fewer
    // than three stages, at() throws.
    stages.at(FinsStage)->BringToFront();
    return stages;
}

Node& AddGlory(Node& area) {
    Node& aboveGround = area.Add({.at = {0, FloorGeometry::TopY},
                                  .size = {FloorGeometry::Width, FloorGeometry::GroundY - FloorGeometry::TopY},
                                  .pivot = Pivots::TopLeft});
    aboveGround.clipsChildren = true;
    // The inner node undoes the clipping box's offset of TopY, so that the site plane starts from
    // the world's origin again.
    Node& glory = AddSitePlane(aboveGround.Add({.at = {0, -FloorGeometry::TopY}})).Add({.visible = false});
    AddMoving(glory, {.scale = 4.2F, .tint = Theme::LightGold}, "fx/rays", "turn");
    glory.Add<Image>({.scale = 3.4F}, "fx/glow");
    return glory;
}

RocketSiteLayout::Celebration AddCelebration(Node& glory, Node& front) {
    // Kept out of the burst, so that the dust stays at the pad when the burst is moved to a
    // stage's height.
    auto& dust = front.Add<Particles>({}, "launch-dust");
    Node& burst = front.Add();
    std::vector<Particles*> fireworks;
    for (const Vec2 at : {Vec2{-300, -380}, {340, -460}, {-120, -640}, {260, -220}, {130, -700}}) {
        // The size is read before the push, so the five alternate from warm to cool, beginning and
        // ending with warm.
        fireworks.push_back(
            &burst.Add<Particles>({.at = at}, fireworks.size() % 2 ? "firework-cool" : "firework-warm"));
    }
    auto& confetti = burst.Add<Particles>({}, "confetti");
    auto& banner = burst.Add<Ribbon>(
        {.name = "stageBanner", .at = {0, -300}, .size = {720, 112}, .scale = 1.2F, .visible = false}, "");
    banner.label.name = "stageBannerText";
    return {glory, burst, confetti, fireworks, banner, banner.label, dust};
}

}  // namespace

RocketSiteLayout BuildRocketSiteLayout(Node& layer, Node& signs, const AssetsProvider& art) {
    const AssetsProvider::Rocket rocket = art.RocketSprite();
    Node& area = layer.Add({.size = {FloorGeometry::Width, FloorGeometry::GroundY}, .pivot = Pivots::TopLeft});
    area.culled = true;
    Node& tapArea = area.Add(
        {.name = "minionSpawner", .at = {0, 330}, .size = {FloorGeometry::Width, 780}, .pivot = Pivots::TopLeft});

    Node& glory = AddGlory(area);
    Node& back = AddSitePlane(area);
    Node& craneLoad = AddCrane(back, art);
    const auto scaffolds = AddScaffolds(back, art);
    Node& minionsBehind = area.Add();

    Node& front = AddSitePlane(area);
    auto& outline = front.Add<Image>({.name = "rocketStroke"}, rocket.outline);
    front.Add<Image>({}, rocket.pad);
    front.Add<Image>({.at = RocketSite::LawnStairs}, art.Sprite("rocket/stairs"));
    const auto stages = AddStages(front, rocket.stages);
    auto& sparks = front.Add<Particles>({}, "building-sparks");

    // Members are initialised in the order written, so minionsInFront is added after the front
    // plane and lies over the hull.
    return {.minionSpawner = tapArea,
            .minionsBehind = minionsBehind,
            .minionsInFront = area.Add(),
            .craneLoad = craneLoad,
            .rocketStroke = outline,
            .rocketBuildingStairs = scaffolds,
            .rocketStages = stages,
            .buildingSparks = sparks,
            .stageCompleteEffect = AddCelebration(glory, AddSitePlane(signs))};
}

}  // namespace lw
