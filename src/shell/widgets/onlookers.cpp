/*
 * Stands three minions on a popup's crest and makes them jump on request. Cheer gives each rig in
 * the array a slightly larger head start than the one before.
 */
#include "shell/widgets/onlookers.hpp"

#include <fmt/core.h>

#include "engine/animation/rig.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {

std::string MinionRigName(LocationType location, std::string_view rarity) {
    return fmt::format("minions/{}-{}", location == LocationType::Moon ? "moon" : "earth", rarity);
}

std::array<Rig*, 3> AddOnlookers(PopupFrame& frame, LocationType location) {
    frame.crestHeight = 170;
    frame.crest.Add<Image>({.at = {0, -30}, .scale = 2.6F, .tint = Theme::LightBlue.WithAlpha(0.55F)}, "fx/glow");
    const auto add = [&](std::string_view rarity, float x, float scale, float idleFrom) {
        auto& minion =
            frame.crest.Add<Rig>({.at = {x, 34}, .scale = scale, .rotation = x / 19}, MinionRigName(location, rarity));
        // The two at the sides differ in tilt, 10 one way and 10 the other, and the right one is
        // mirrored.
        minion.SetMirrored(x > 0);
        minion.Play("idle", Rig::Repeat::Loop, idleFrom);
        return &minion;
    };
    // Braces are evaluated from left to right, so the legendary one is added last and stands in
    // front.
    return {add("rare", -190, 1.25F, 0.8F), add("common", 190, 1.25F, 1.5F), add("legendary", 0, 1.5F, 0)};
}

void Cheer(const std::array<Rig*, 3>& onlookers, int jumps) {
    float headStart = 0;
    for (Rig* minion : onlookers) {
        minion->Play("cheer", Rig::Repeat::Loop, headStart);
        // The head start is taken off the wait so that each minion ends on a whole jump: with a
        // clip of 1 second and 3 jumps, the third waits 2.86.
        minion->Queue("idle", Rig::Repeat::Loop, static_cast<float>(jumps) * minion->DurationOf("cheer") - headStart);
        headStart += 0.07F;
    }
}

}  // namespace lw
