#include "floor/rocket/world_minion_presenter.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/time/scheduler.hpp"
#include "floor/minions/minion_skins.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"
#include "floor/rocket/rocket_site_layout.hpp"
#include "floor/rocket/site_map.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr float FigureScale = 0.56F * RocketSite::Scale;
constexpr int PointsPerVisit = 4;
constexpr float StartleRadius = 200;
constexpr float FleeDistance = 300;

/// By skin index, from 1: a march, hops and a run. The spread also pulls a batch of minions apart.
constexpr std::array<float, 3> WalkSpeeds{105, 135, 170};
constexpr float FleeSpeed = 380;
constexpr float WalkAcceleration = 200;
constexpr float FleeAcceleration = 500;

}  // namespace

WorldMinionPresenter::WorldMinionPresenter(const Services& services, const RocketSiteLayout& site, const SiteMap& map,
                                           Pool<WorldMinionPresenter>& pool)
    : services_(services),
      site_(site),
      map_(map),
      pool_(pool),
      figure_(site.minionsInFront.Add<MinionSkins>(
          {.name = "worldMinion", .size = {90, 120}, .pivot = Pivots::Bottom, .scale = FigureScale, .visible = false},
          services)) {
    tapped_ = figure_.Events().tapped.Subscribe([this] {
        services_.sounds.PlayMinionSound(true);
        figure_.GetAnimator().Play("startle");
    });
}

void WorldMinionPresenter::OnSpawned(int highestFloor) {
    skinIndex_ = services_.random.Range(1, 4);
    agent_.position = figure_.position = SiteMap::Entrance() + Vec2{services_.random.Range(0.0F, 10.0F), 0};
    figure_.visible = true;
    UpdateCurrentSkeleton();
    GoToWorkplace(SiteMap::PickWorkplace(0, highestFloor, services_.random, TakenWorkplaces()));
}

void WorldMinionPresenter::OnDespawned() {
    agent_.Stop();
    work_.Cancel();
    activity_ = Activity::Pooled;
    workplace_.reset();
    pointsChanged_ = 0;
    figure_.visible = false;
}

void WorldMinionPresenter::Update(float seconds) {
    if (activity_ == Activity::Working) return;
    agent_.Update(seconds);
    figure_.position = agent_.position;
    figure_.SetMirrored(agent_.Direction().x <= 0);
    Node& layer = SiteMap::IsAbovePad(agent_.position) ? site_.minionsBehind : site_.minionsInFront;
    if (figure_.Parent() != &layer) figure_.MoveTo(layer);
}

bool WorldMinionPresenter::Flee(Vec2 tap) {
    if ((agent_.position - tap).Length() >= StartleRadius) return false;
    if (activity_ == Activity::Leaving) return true;
    ++pointsChanged_;
    Begin(Activity::Fleeing);
    figure_.GetAnimator().Play("startle");
    const float x = tap.x < agent_.position.x ? tap.x + FleeDistance : tap.x - FleeDistance;
    agent_.GoTo(map_.Ways(), SiteMap::NearestOnFloor(floor_, x), [this](bool) { GoToNewPlace(); });
    return true;
}

void WorldMinionPresenter::UpdateCurrentSkeleton() {
    figure_.ChangeMinionType();
}

void WorldMinionPresenter::Begin(Activity activity) {
    activity_ = activity;
    if (activity == Activity::Fleeing || activity == Activity::Leaving) workplace_.reset();
    work_.Cancel();
    const bool isFleeing = activity == Activity::Fleeing;
    agent_.maxSpeed = isFleeing ? FleeSpeed : WalkSpeeds.at(skinIndex_ - 1);
    agent_.acceleration = isFleeing ? FleeAcceleration : WalkAcceleration;
    figure_.skeleton.Play(fmt::format("skin_{}_{}", skinIndex_, activity == Activity::Working ? "work" : "walk"));
}

void WorldMinionPresenter::GoToNewPlace() {
    GoToWorkplace(SiteMap::PickWorkplace(floor_, floor_, services_.random, TakenWorkplaces()));
}

void WorldMinionPresenter::GoToWorkplace(Vec2 place) {
    Begin(Activity::Walking);
    floor_ = SiteMap::FloorOf(place);
    workplace_ = place;
    agent_.GoTo(map_.Ways(), place, [this](bool) { ++pointsChanged_ < PointsPerVisit ? Work() : GoToDispose(); });
}

std::vector<Vec2> WorldMinionPresenter::TakenWorkplaces() const {
    std::vector<Vec2> places;
    for (const WorldMinionPresenter* other : pool_.Active()) {
        if (other != this && other->workplace_) places.push_back(*other->workplace_);
    }
    return places;
}

void WorldMinionPresenter::Work() {
    Begin(Activity::Working);
    work_ = services_.scheduler.After(services_.random.Range(2, 10), [this] { GoToNewPlace(); });
}

void WorldMinionPresenter::GoToDispose() {
    Begin(Activity::Leaving);
    agent_.GoTo(map_.Ways(), SiteMap::ExitFrom(agent_.position), [this](bool) { pool_.Despawn(*this); });
}

}  // namespace lw
