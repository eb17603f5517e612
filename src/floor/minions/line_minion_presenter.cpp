/*
 * Places one conveyor minion by its distance from the end of the belt and returns it to the pool
 * after its fall. The figure is created once with the presenter: spawning gives it a new look, and
 * despawning only hides it. Ride decides its visibility, so a spawned minion stays unseen until it
 * is placed.
 */
#include "floor/minions/line_minion_presenter.hpp"

#include "engine/scene/stage.hpp"
#include "floor/minions/minion_skins.hpp"

namespace lw {
namespace {

constexpr double BasePeriod = 5;
/// Any closer, and the last of the queue would appear outside the machine.
constexpr float NarrowestShift = 92;

}  // namespace

LineMinionPresenter::LineMinionPresenter(const Services& services, Node& parent, const Belt& belt,
                                         Pool<LineMinionPresenter>& pool)
    : belt_(belt),
      pool_(pool),
      figure_(parent.Add<MinionSkins>({.name = "lineMinion", .scale = 0.8F, .visible = false}, services)) {}

void LineMinionPresenter::OnSpawned() {
    figure_.SendToBack();
    figure_.ChangeMinionType();
    figure_.PlayIdle();
}

void LineMinionPresenter::OnDespawned() {
    // Without this, a minion despawned during its fall would be despawned a second time when the
    // timer ran out.
    fall_.Cancel();
    figure_.visible = false;
}

float LineMinionPresenter::CalculateShift(const Belt& belt, double period) {
    // With a belt of 600, a period of 5 gives a gap of 600 and 2.5 gives 300, while 0.5 would give
    // 60 and is raised to 92.
    return std::max(static_cast<float>(period / BasePeriod) * belt.length, NarrowestShift);
}

void LineMinionPresenter::Ride(float distanceLeft) {
    figure_.position = belt_.end - Vec2{distanceLeft, 0};
    figure_.visible = figure_.position.x >= belt_.hiddenBefore;
}

void LineMinionPresenter::Drop() {
    Ride(0);
    figure_.skeleton.Play("roll_fall", Rig::Repeat::Once);
    fall_ = figure_.GetStage().scheduler.After(FallSeconds, [this] { pool_.Despawn(*this); });
}

void LineMinionPresenter::ChangeMinionType() {
    figure_.ChangeMinionType();
}

}  // namespace lw
