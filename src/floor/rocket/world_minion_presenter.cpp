/*
 * Runs one minion's visit to the site as a chain of callbacks: each arrival or finished wait
 * starts the next step, until the last arrival returns the minion to its pool. Begin sets the
 * activity with its speed and animation, and SendTo turns a wish into a place where a minion can
 * stand and starts the agent. Update moves the agent and lets Place carry its position over to the
 * figure. Minions keep apart through place_, which the others read by way of the pool.
 */
#include "floor/rocket/world_minion_presenter.hpp"

#include <fmt/core.h>

#include "engine/animation/animator.hpp"
#include "engine/base/random.hpp"
#include "engine/time/scheduler.hpp"
#include "floor/floor_geometry.hpp"
#include "floor/minions/minion_skins.hpp"
#include "floor/rocket/rocket_site_geometry.hpp"
#include "floor/rocket/rocket_site_layout.hpp"
#include "floor/rocket/site_map.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

// The figure hangs in a layer with the world's scale, so the site's scale is multiplied in here:
// 0.56 * 0.94 is about 0.53, which makes 120 pixels of height about 63.
constexpr float FigureScale = 0.56F * RocketSite::Scale;
constexpr int PointsPerVisit = 4;
constexpr float StartleRadius = 200;
// Measured from the tap, not from the minion. It must exceed StartleRadius for the goal to lie out
// of the tap's reach.
constexpr float FleeDistance = 300;
/// From the middle of the screen: past its edges.
constexpr float ExitDistance = 600;

/// By skin index, from 1: a march, hops and a run. The spread also pulls a batch of minions apart.
constexpr std::array<float, 3> WalkSpeeds{150, 190, 240};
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
          services)) {}

void WorldMinionPresenter::OnSpawned() {
    // Has to stay within 1 to 3, since Begin looks up WalkSpeeds at skinIndex_ - 1 with at(),
    // which throws beyond that.
    skinIndex_ = services_.random.Range(1, 4);
    nearer_ = services_.random.Value();
    figure_.visible = true;
}

void WorldMinionPresenter::OnDespawned() {
    agent_.Stop();
    activity_ = Activity::Pooled;
    place_.reset();
    pointsChanged_ = 0;
    figure_.visible = false;
}

void WorldMinionPresenter::SetPosition(Vec2 position) {
    agent_.position = position;
    Place();
}

// The count and the anchor must be set first, because SetNewDestination reads both.
void WorldMinionPresenter::StartWorkingCycle(Vec2 destination) {
    pointsChanged_ = 0;
    initialDestination_ = destination;
    SetNewDestination();
}

void WorldMinionPresenter::Update(float seconds) {
    if (activity_ == Activity::Working) return;
    agent_.Update(seconds);
    Place();
}

void WorldMinionPresenter::Place() {
    figure_.position = DrawnPosition();
    figure_.SetMirrored(agent_.Direction().x <= 0);
    // The layer follows from where the minion stands, not from where it is drawn. Both layers
    // share origin and scale, so the position holds in either.
    Node& layer = SiteMap::IsAbovePad(agent_.position) ? site_.minionsBehind : site_.minionsInFront;
    if (figure_.Parent() != &layer) figure_.MoveTo(layer);
}

Vec2 WorldMinionPresenter::DrawnPosition() const {
    // With nearer_ at 0.5 the figure is drawn 18 pixels lower on the open lawn and 4 on a floor.
    // The agent's own position stays on its way.
    return agent_.position + Vec2{0, nearer_ * SiteMap::RoomInFront(agent_.position)};
}

void WorldMinionPresenter::BringToFront() {
    figure_.BringToFront();
}

bool WorldMinionPresenter::IsUnder(Vec2 canvasPoint) const {
    return activity_ != Activity::Pooled && figure_.CanvasBounds().Contains(canvasPoint);
}

bool WorldMinionPresenter::IsInFrontOfTheRocket() const {
    return figure_.Parent() == &site_.minionsInFront;
}

void WorldMinionPresenter::OnTapped() {
    services_.sounds.PlayMinionSound(true);
    figure_.GetAnimator().Play("startle");
}

bool WorldMinionPresenter::Flee(Vec2 tap) {
    if ((agent_.position - tap).Length() >= StartleRadius) return false;
    if (activity_ == Activity::Leaving) return true;
    // A flight counts as a point of the visit, so a startled minion works less. It can also carry
    // the count past PointsPerVisit, which is why the arrival test compares with < and not for
    // equality.
    ++pointsChanged_;
    Begin(Activity::Fleeing);
    figure_.GetAnimator().Play("startle");
    // Runs to the side away from the tap: tapped at 400, a minion at 450 makes for 700. With equal
    // x it goes left.
    const float x = tap.x < agent_.position.x ? tap.x + FleeDistance : tap.x - FleeDistance;
    SendTo({x, destination_.y}, [this](bool) { SetNewDestination(); });
    return true;
}

void WorldMinionPresenter::UpdateCurrentSkeleton() {
    figure_.ChangeMinionType();
}

void WorldMinionPresenter::Begin(Activity activity) {
    activity_ = activity;
    const bool isFleeing = activity == Activity::Fleeing;
    agent_.maxSpeed = isFleeing ? FleeSpeed : WalkSpeeds.at(skinIndex_ - 1);
    agent_.acceleration = isFleeing ? FleeAcceleration : WalkAcceleration;
    // Out of step with the others, so that a row that works together does not move as one.
    figure_.skeleton.LoopFrom(fmt::format("skin_{}_{}", skinIndex_, activity == Activity::Working ? "work" : "walk"),
                              services_.random.Value());
}

void WorldMinionPresenter::SendTo(Vec2 destination, std::function<void(bool)> onArrival, bool toStand) {
    destination_ = destination;
    place_.reset();
    // The wish stays in destination_, and the agent gets the foothold. If another minion holds 500
    // on a floor and this one wants 510, it gets 542, the nearer of 458 and 542, if the floor
    // reaches that far and no one else is near.
    const Vec2 foothold = toStand ? map_.Foothold(destination, TakenPlaces()) : map_.Foothold(destination);
    if (toStand) place_ = foothold;
    agent_.GoTo(map_.Ways(), foothold, std::move(onArrival));
}

std::vector<Vec2> WorldMinionPresenter::TakenPlaces() const {
    std::vector<Vec2> places;
    for (const WorldMinionPresenter* other : pool_.Active()) {
        // Those who flee, leave or walk to their last point hold no place, so they block no one.
        if (other != this && other->place_) places.push_back(*other->place_);
    }
    return places;
}

void WorldMinionPresenter::SetNewDestination() {
    Begin(Activity::Walking);
    const float along = services_.random.Range(0.0F, SiteMap::LineLength);
    SendTo(
        initialDestination_ + Vec2{along, 0},
        [this](bool) { ++pointsChanged_ < PointsPerVisit ? Work() : GoToDispose(); },
        pointsChanged_ + 1 < PointsPerVisit);
}

void WorldMinionPresenter::Work() {
    Begin(Activity::Working);
    // Only this wait ends a spell of work, as Update does nothing meanwhile. The activity is
    // checked when the wait runs out, since a tap may have changed it.
    workTimers_ += services_.scheduler.After(services_.random.Range(2, 10), [this] {
        if (activity_ == Activity::Walking || activity_ == Activity::Working) SetNewDestination();
    });
}

void WorldMinionPresenter::GoToDispose() {
    Begin(Activity::Leaving);
    const float centre = FloorGeometry::Width / 2;
    const float x = agent_.position.x > centre ? centre + ExitDistance : centre - ExitDistance;
    // The height may be a scaffold's, but no scaffold reaches that far out, so Foothold drops the
    // goal to the lawn.
    SendTo({x, initialDestination_.y}, [this](bool) { pool_.Despawn(*this); });
}

}  // namespace lw
