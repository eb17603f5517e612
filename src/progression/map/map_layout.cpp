/*
 * Builds the map: the background, the Earth and the Moon with a route between them, and the signs
 * of the event's state around the Moon. The background is placed against the screen, while the
 * planets and the route hang from one centred node and share its coordinates, in which y grows
 * downwards. The two Globe constants set the place of each planet and the size of its tap area, so
 * changes to a planet start there. Parts for different states are made together, some of them in
 * the same spot, and the presenters choose what to show.
 */
#include "progression/map/map_layout.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "shell/widgets/kit.hpp"
#include "shell/widgets/moving_pictures.hpp"

namespace lw {
namespace {

struct Globe {
    const char* name;
    const char* title;
    const char* sprite;
    Vec2 at;
    // The globe's radius in the unscaled picture. The drawn one is 200 * 1.12 = 224 for the Earth
    // and 150 * 1.3 = 195 for the Moon.
    float spriteRadius;
    float scale;

    constexpr float Radius() const { return spriteRadius * scale; }
};

// Positions are counted from the middle of the screen, and keep within the shortest one.
constexpr Globe Earth{"earthPlanet", "EARTH", "map/earth", {-215, 430}, 200, 1.12F};
constexpr Globe Moon{"moonPlanet", "MOON", "map/moon", {215, -400}, 150, 1.3F};

/// The route is an arc around this point, so that the ship flies it by turning.
constexpr Vec2 RouteCenter{440, 240};
constexpr float RouteRadius = 680;
// In degrees from straight up, with negative angles to the left. The arc starts near (-233, 145),
// just above the Earth, and ends near (-6, -273), to the left of the Moon. These numbers do not
// follow when a Globe is moved, so the arc has to be changed with it.
constexpr float RouteFrom = -82;
constexpr float RouteTo = -41;
constexpr int RouteDots = 9;

constexpr Color FarTint = Color::Rgb(0x8884B8);
constexpr Vec2 EventButtonSize{420, 140};

void AddSpace(Node& root) {
    root.Add<Image>({.anchor = Anchors::Fill}, "map/space").fit = Image::Fit::Stretch;
    AddMoving(root, {.at = {-170, -120}, .anchor = Anchors::Center, .scale = 5, .tint = Color::Rgb(0xDB5596)},
              "map/nebula", "map-nebula");
    AddMoving(root, {.at = {330, 560}, .anchor = Anchors::Center, .scale = 4.5F, .tint = Color::Rgb(0x38A5F5)},
              "map/nebula", "map-nebula", 7);
    // One tile wider than the screen, which is how far it drifts.
    AddMoving(root, {.at = {256, 0}, .size = {512, 0}, .anchor = Anchors::Fill}, "map/stars", "map-stars").fit =
        Image::Fit::Tile;
    root.Add<Particles>({.anchor = Anchors::Center}, "map-twinkle").Play();
    AddMoving(root, {.at = {-200, 200}, .anchor = Anchors::TopLeft, .rotation = 18}, "map/comet", "map-comet");
}

void AddFarPlanets(Node& root) {
    // The place is an anchor, a share of the root's width and height, so these planets spread out
    // with the screen. A different `from` for each keeps them from drifting in step.
    const auto add = [&root](Vec2 where, float scale, std::string_view sprite, float from) {
        AddMoving(root, {.anchor = Anchor{where}, .scale = scale, .tint = FarTint}, sprite, "map-drift", from);
    };
    add({0.21F, 0.19F}, 0.9F, "map/planet-ringed", 0);
    add({0.83F, 0.81F}, 0.75F, "map/planet-red", 3);
    add({0.12F, 0.38F}, 0.5F, "map/planet-ice", 6);
}

void AddOrbit(Node& chart) {
    auto& orbit = chart.Add({.name = Earth.name, .at = Earth.at});
    orbit.GetAnimator().Play("map-orbit");
    orbit.Add<Image>({.scale = 1.36F}, "map/orbit").alpha = 0.6F;
    // As a child of `orbit` the asteroid is carried along by that node's animation. It sits 326
    // from the Earth's middle, outside the globe's radius of 224.
    AddMoving(orbit, {.at = {326, 0}, .scale = 0.7F}, "map/asteroid", "turn");
}

Node& AddRoute(Node& chart) {
    auto& route = chart.Add({.at = RouteCenter});
    for (int i = 0; i < RouteDots; ++i) {
        // Nine dots make eight gaps, so this runs from 0 to 1 and the dots stand 41 / 8 = 5.125
        // degrees apart. RouteDots must stay above 1, or the divisor is zero.
        const float along = static_cast<float>(i) / (RouteDots - 1);
        const Vec2 at = Transform::Of({}, Lerp(RouteFrom, RouteTo, along))(Vec2{0, -RouteRadius});
        // The last argument falls from 2 at the first dot to 1 at the last, 0.125 per dot, so that
        // neighbours are at different points of the same animation.
        AddMoving(route, {.at = at, .tint = Theme::LightGold}, "map/path-dot", "map-route", 2 - along);
    }
    // The arm turns around the centre of the arc with the ship at its end, at the same radius as
    // the dots. Turning it keeps the ship on the route and swings its nose along the curve.
    auto& arm = route.Add({.rotation = RouteFrom});
    arm.GetAnimator().Play("map-flight");
    arm.Add<Image>({.at = {0, -RouteRadius}}, "map/ship");
    return route;
}

PlanetLayout AddPlanet(Node& place, const Globe& globe) {
    const float radius = globe.Radius();
    // The tap area is the square around the drawn globe, 448 a side for the Earth and 390 for the
    // Moon.
    auto& button = place.Add<Button>({.name = "button", .size = Vec2{2, 2} * radius});
    // The outline is added before the globe and so lies behind it. Its picture is found by name,
    // so a new globe sprite needs a partner that ends in "-outline".
    auto& outline = button.Add<Image>({.scale = globe.scale}, std::string(globe.sprite) + "-outline");
    button.Add<Image>({.scale = globe.scale}, globe.sprite);
    auto& marker = AddMoving(button, {.at = {0, 20}, .scale = 1.15F}, "map/marker", "bob");
    return {button, outline, marker};
}

/// It looks like a button and is one in effect: the planet under it takes the tap.
Node& AddHomeSign(const PlanetLayout& planet) {
    // Being a child of the planet's button, the sign moves with the planet as it floats.
    auto& sign = planet.button.Add<Image>({.name = "homeSign", .at = {0, 30}, .size = {380, 130}},
                                          Toned("ui/button", Tone::Blue));
    sign.Add<Label>({.name = "homeSignText", .at = {0, -8}, .size = {320, 80}}, "Go Home", Theme::Heading);
    sign.GetAnimator().Play("beckon");
    return sign;
}

void AddTitle(Node& place, const Globe& globe, Tone tone) {
    place.Add<Ribbon>({.at = {0, globe.Radius() + 26}, .size = {400, 112}}, globe.title, tone);
}

Label& AddPlateText(Node& plate, const std::string& name) {
    // With the Fill anchor a negative size is an inset: a plate of 500 by 110 leaves 444 by 74 for
    // the text.
    return plate.Add<Label>({.name = name, .at = {0, -2}, .size = {-56, -36}, .anchor = Anchors::Fill}, "",
                            Theme::OnDark.Sized(48));
}

EventPlanetLayout AddEventState(Node& place, Node& rays, Node& route) {
    // This is 195 + 96 = 291 below the Moon's middle, to clear the title. The status plate and the
    // time plate both start here, so they overlap if they are shown together.
    const float under = Moon.Radius() + 96;
    auto& locked = place.Add();
    AddMoving(locked, {.name = "eventLock", .at = {0, -10}, .scale = 1.6F}, "icons/lock", "float");
    auto& statusPlate = locked.Add<Image>({.at = {0, under}, .size = {500, 110}, .pivot = Pivots::Top}, "ui/pill");
    auto& timePlate = place.Add<Image>({.at = {0, under}, .size = {440, 170}, .pivot = Pivots::Top}, "ui/pill");
    // At 291 + 256 = 547 the buttons come below the time plate, which ends at 291 + 170 = 461.
    // Join and View share this spot, so one would cover the other if both were visible.
    const Vec2 buttonAt{0, under + 256};
    auto& join = place.Add<TextButton>({.name = "joinButton", .at = buttonAt, .size = EventButtonSize}, Tone::Green,
                                       "Join", "icons/flag");
    auto& view = place.Add<TextButton>({.name = "viewButton", .at = buttonAt, .size = EventButtonSize}, Tone::Blue,
                                       "View", "icons/trophy");
    return {
        rays, locked, AddPlateText(statusPlate, "eventStatus"), timePlate, AddPlateText(timePlate, "eventTime"), join,
        view, route};
}

}  // namespace

MapLayout BuildMapLayout(Node& root) {
    AddSpace(root);
    AddFarPlanets(root);
    auto& chart = root.Add({.anchor = Anchors::Center});
    AddOrbit(chart);
    // The rays and the route are added before the planets, so that the planets are drawn over
    // them.
    auto& rays =
        AddMoving(chart, {.name = "eventRays", .at = Moon.at, .scale = 3, .tint = Theme::LightGold}, "fx/rays", "turn");
    Node& route = AddRoute(chart);

    auto& earthPlace = chart.Add({.name = Earth.name, .at = Earth.at});
    auto& moonPlace = chart.Add({.name = Moon.name, .at = Moon.at});
    const PlanetLayout earth = AddPlanet(earthPlace, Earth);
    const PlanetLayout moon = AddPlanet(moonPlace, Moon);
    earth.button.GetAnimator().Play("float");
    // The Moon starts at another point of the same animation, so the two planets do not rise and
    // fall together.
    moon.button.GetAnimator().Play("float", 1.2F);
    AddTitle(earthPlace, Earth, Tone::Blue);
    AddTitle(moonPlace, Moon, Tone::Purple);
    return {earth, moon, AddEventState(moonPlace, rays, route), AddHomeSign(earth)};
}

}  // namespace lw
