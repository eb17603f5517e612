/*
 * Builds the working parts of an open line and changes their look on request. The constructor puts
 * the picture and the belt's frame into the room's still walls and the rest under this node. After
 * that the class only reacts: SetMilestone swaps the art, SetWorking starts and stops the loops,
 * and PushWorkerAnimation plays a single stroke of the worker.
 */
#include "floor/lines/line_machinery.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/still_layer.hpp"
#include "engine/ui/image.hpp"
#include "floor/minions/minion_skins.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/services.hpp"

namespace lw {
namespace {

constexpr int RollerCount = 14;
constexpr float PushSeconds = 0.667F;

}  // namespace

// Members are initialised in the order the header declares them, and most of them add a node here,
// so that order is also the order of siblings. This is why minionsParent is declared between the
// rollers and the basket: the minions ride over the former and behind the latter.
LineMachinery::LineMachinery(Stage& stage, const Services& services, StillLayer& walls)
    : Node(stage),
      services_(services),
      walls_(walls),
      picture_(walls.Add<Image>({.at = {637, -288}, .scale = 0.8F})),
      conveyor_(walls.Add<Image>({.at = {70, -6}})),
      rollers_(Add({.at = {95, -71}})),
      minionsParent(Add()),
      basketMinions_(Add({.at = {836, -58}})),
      basket_(Add<Image>({.at = {836, 2}})),
      machine_(Add<Image>({.name = "machine", .at = {276, 0}})),
      gear_(machine_.Add<Image>({.at = {-14, -142}})),
      steam_(Add<Particles>({.at = {366, -286}}, "steam")),
      worker_(Add<Rig>({.name = "worker", .at = {78, 6}}, services.art.Rig("people/worker"))),
      sparks_(Add<Particles>({.at = {186, -76}}, "lever-sparks")) {
    // With the parent at x = 95 and a step of 50, the rollers stand from 95 to 95 + 13 * 50 = 745.
    for (int i = 0; i < RollerCount; ++i) rollers_.Add<Image>({.at = {50 * static_cast<float>(i), 0}}, "line/roller");
    passengers_ = {&basketMinions_.Add<MinionSkins>({.at = {16, -6}, .scale = 0.52F, .rotation = 6}, services),
                   &basketMinions_.Add<MinionSkins>({.at = {-22, 2}, .scale = 0.52F, .rotation = -8}, services)};
    for (MinionSkins* minion : passengers_) minion->PlayIdle();
    ChangeMinionsType();
    // A random starting point keeps the workers of several lines from moving in step.
    worker_.LoopFrom("idle", services.random.Value());
}

void LineMachinery::SetMilestone(int milestone) {
    // The exchange stores the new value and yields the old one, so a repeated milestone costs
    // nothing. The initial -1 lets the first call through even for position 0.
    if (std::exchange(milestone_, milestone) == milestone) return;
    const AssetsProvider::ProductionLine art = services_.art.GetProductionLine(milestone);
    picture_.SetSprite(art.picture);
    conveyor_.SetSprite(art.paperLine);
    basket_.SetSprite(art.basket);
    machine_.SetSprite(art.paperPush);
    gear_.SetSprite(art.gear);
    // The walls are drawn once and kept, and the picture and the belt's frame are among them.
    // Without this they would go on showing the old art.
    walls_.Invalidate();
    // Skins count from 1, so position 0 wears skin_1. If the rig has no such skin, the worker
    // keeps the present one.
    if (const std::string skin = fmt::format("skin_{}", milestone + 1); worker_.HasSkin(skin)) worker_.SetSkin(skin);
}

void LineMachinery::SetWorking(bool isWorking) {
    machine_.GetAnimator().SetPlaying("chug", isWorking);
    gear_.GetAnimator().SetPlaying("roll", isWorking);
    for (const auto& roller : rollers_.Children()) roller->GetAnimator().SetPlaying("roll", isWorking);
    isWorking ? steam_.Play() : steam_.Stop();
}

void LineMachinery::PushWorkerAnimation() {
    worker_.Play("push", Rig::Repeat::Once);
    // The push plays once, so the idle loop is queued behind it to bring the worker back to rest.
    worker_.Queue("idle", Rig::Repeat::Loop, PushSeconds);
    sparks_.Play();
}

void LineMachinery::ChangeMinionsType() {
    for (MinionSkins* minion : passengers_) minion->ChangeMinionType();
}

}  // namespace lw
