/*
 * Lets delivered minions out at the rocket, moves them, keeps their drawing order and answers taps
 * among them. SpawnMinions only adds to waiting_; each frame Update releases one minion, updates
 * those that are out and then sorts them by their new positions. A tap goes to the minion under
 * it, or else scatters the others and may pay uranium. The playground presenter writes
 * rocketStageCount, which decides whether deliveries are accepted and how high the minions are
 * sent.
 */
#include "floor/rocket/minion_spawner.hpp"

#include "core/game/game_controller.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/scheduler.hpp"
#include "floor/rocket/rocket_site_layout.hpp"
#include "screens/hud/wallet_presenter.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr int PoolSize = 20;
/// Both ways from the spawner, in world pixels.
constexpr float SpawnSpread = 10;
constexpr std::chrono::hours UraniumPeriod{24};

}  // namespace

// The pool's factory passes on map_, which is declared before pool_ and therefore already exists
// if minions are created at once.
MinionSpawner::MinionSpawner(const Services& services, const RocketSiteLayout& site, WalletPresenter& wallet,
                             GameController& controller)
    : services_(services),
      site_(site),
      wallet_(wallet),
      controller_(controller),
      stageDestinations_(SiteMap::StageDestinations()),
      pool_(PoolSize,
            [this](auto& pool) { return std::make_unique<WorldMinionPresenter>(services_, site_, map_, pool); }) {
    subscriptions_ += services.scheduler.EveryFrame([this](float seconds) { Update(seconds); });
    subscriptions_ += site.minionSpawner.Events().tapped.Subscribe([this](Vec2 point) { OnTap(point); });
}

void MinionSpawner::SpawnMinions(int count) {
    // The value -1 is what the playground presenter records when no stage is under construction.
    if (services_.player.CurrentState().rocketStageCount != -1) waiting_ += count;
}

void MinionSpawner::Redress() const {
    for (WorldMinionPresenter* minion : Minions()) minion->UpdateCurrentSkeleton();
}

void MinionSpawner::Update(float seconds) {
    if (waiting_ > 0) SpawnMinion();
    // Backwards, because a minion that has left takes itself off the list.
    for (std::size_t i = Minions().size(); i-- > 0;) Minions()[i]->Update(seconds);
    DrawNearerInFront();
}

void MinionSpawner::SpawnMinion() {
    --waiting_;
    const int level = GameController::SelectCurrentMinionStage(services_.player.CurrentState().rocketStageCount);
    WorldMinionPresenter& minion = pool_.Spawn();
    // A pooled minion still wears the look of its last outing, so it is dressed again for the
    // current theme.
    minion.UpdateCurrentSkeleton();
    Random& random = services_.random;
    minion.SetPosition(SiteMap::Entrance() + Vec2{random.Range(0.0F, SpawnSpread), -random.Range(0.0F, SpawnSpread)});
    // The destination is drawn from the levels up to the current one: at level 2 it is one of the
    // first three.
    minion.StartWorkingCycle(stageDestinations_.at(random.Range(0, level + 1)));
}

void MinionSpawner::DrawNearerInFront() const {
    const auto height = [](const Node& figure) { return figure.position.y; };
    site_.minionsBehind.SortChildren(height);
    site_.minionsInFront.SortChildren(height);
}

WorldMinionPresenter* MinionSpawner::FrontmostUnder(Vec2 canvasPoint) const {
    WorldMinionPresenter* frontmost = nullptr;
    const auto nearness = [](const WorldMinionPresenter* minion) {
        // Pairs compare by their first part first, so a minion in front of the rocket at height
        // 100 beats one behind it at 300. The height matters only within one layer.
        return std::pair{minion->IsInFrontOfTheRocket(), minion->DrawnPosition().y};
    };
    for (WorldMinionPresenter* minion : Minions()) {
        // On an exact tie the later minion in the list wins.
        if (minion->IsUnder(canvasPoint) && (!frontmost || nearness(minion) >= nearness(frontmost))) frontmost = minion;
    }
    return frontmost;
}

void MinionSpawner::OnTap(Vec2 canvasPoint) {
    // The figures take no taps of their own, so that what hides one takes the tap meant for it.
    if (WorldMinionPresenter* minion = FrontmostUnder(canvasPoint)) {
        minion->OnTapped();
        return;
    }
    const Vec2 tap = site_.minionsInFront.ToCanvas().Inverse()(canvasPoint);
    bool fled = false;
    // The |= evaluates Flee for every minion, whereas a || would stop at the first one that fled
    // and leave the rest standing.
    for (WorldMinionPresenter* minion : Minions()) fled |= minion->Flee(tap);
    GameState& state = services_.player.CurrentState();
    // Minions scatter at any time; only the uranium depends on the time check.
    if (!fled || !state.CanReceiveUraniumByClickingOnAMinion(services_.clock.LocalNow())) return;
    const int amount = ReceivedUraniumByClickingOnAMinion();
    services_.sounds.PlayMinionSound(amount == 0);
    if (amount > 0) GrantUranium(amount, canvasPoint);
}

int MinionSpawner::ReceivedUraniumByClickingOnAMinion() {
    using namespace GlobalConstant;
    // With a chance of 0.1, a roll of 0.35 ends here with nothing, and a roll of 0.05 goes on to
    // draw an amount.
    if (services_.random.Value() > ChanceToGetUraniumFromMinion) return 0;
    const int amount = services_.random.Range(UraniumFromMinionAmountMin, UraniumFromMinionAmountMax);
    services_.reporter.ReportEvent(EventKeys::got_uranium, {{EventKeys::amount, std::to_string(amount)},
                                                            {EventKeys::source, EventKeys::minion_tap}});
    return amount;
}

void MinionSpawner::GrantUranium(int amount, Vec2 canvasPoint) {
    GameState& state = services_.player.CurrentState();
    // Only the first find of a series sets the date: one at 10:00 puts it at 10:00 the next day,
    // and a second find an hour later leaves it there.
    if (++state.receivedUraniumCount == 1)
        state.nextMinionUraniumBonusStartAt = services_.clock.LocalNow() + UraniumPeriod;
    wallet_.MoveAnimatedItemToWalletPanel(canvasPoint, amount, AnimatedItemType::Uranium);
    // Saved at once, so that the count and the date are not lost if the game closes.
    controller_.ForceSaveData();
}

}  // namespace lw
