/*
 * Times the main thread's part of a forced save for a player whose two locations both hold
 * late-game state. The player is built and filled once, before the timed loop, so each iteration
 * saves that same player again.
 */
#include <benchmark/benchmark.h>

#include "support/player_fixture.hpp"

namespace lw {
namespace {

void PlayToTheEnd(GameState& state) {
    for (int id = 0; id < SettingsSO::LineCount; ++id) {
        CatwalkState& line = state.catwalkStates[id];
        line.is_active = line.is_auto = true;
        line.levelCount = 800;
        line.IncrementMoney(1e60 / (id + 3));
        line.lastUpgradeAdsTime = UtcTime{};
    }
    state.CreateNewDeliveryManState();
    state.finiteBoosters.resize(4);
    state.GenerateDailyDeliveryRewardDates(UtcTime{});
}

/// The cipher and the disk run in the background, and are left out of the figure.
void SaveBothLocationsOnTheMainThread(benchmark::State& state) {
    TestMachine machine;
    PlayerFixture game(machine);
    game.player.SetCurrentLocation(LocationType::Moon);
    PlayToTheEnd(game.player.CurrentState());
    PlayToTheEnd(game.player.MainLocation());
    for ([[maybe_unused]] auto _ : state) {
        game.player.ForceSaveCurrentData();
        state.PauseTiming();
        // Finished with the clock stopped, so that one save's background work neither counts nor
        // runs on into the next iteration.
        game.worker.Finish();
        state.ResumeTiming();
    }
}
BENCHMARK(SaveBothLocationsOnTheMainThread)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
