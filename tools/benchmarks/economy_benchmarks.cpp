/*
 * Times the number type and the economy's controllers without drawing. The arithmetic runs on
 * `double` and on `LargeNumber` with equally seeded operands, so that the runner can divide one
 * time by the other. The remaining benchmarks set up a game through the fixture and call its parts
 * directly, with the setup outside the timed loop.
 */
#include <functional>

#include <benchmark/benchmark.h>

#include "allocation_guard.hpp"
#include "core/state/global_constant.hpp"
#include "engine/base/random.hpp"
#include "support/game_fixture.hpp"

namespace lw {
namespace {

/// Operands up to 1e30 that are within a factor of a thousand of each other, as a price and a balance mostly are.
template <class Number, class Operation>
void Arithmetic(benchmark::State& state) {
    Random random(1);
    std::vector<std::pair<Number, Number>> operands(256);
    for (auto& [a, b] : operands) {
        const float exponent = random.Range(3.0f, 30.0f);
        a = std::pow(10.0, exponent);
        // Takes up to three off the exponent, so b lies between a thousandth of a and a itself. At
        // the lowest exponent, 3, b can go down to 1.
        b = std::pow(10.0, exponent - random.Range(0.0f, 3.0f));
    }
    const AllocationGuard guard(state);
    // Counts 256 iterations for each pass over the operands, so the reported time is that of one
    // operation, not of a pass.
    while (state.KeepRunningBatch(std::ssize(operands))) {
        for (const auto& [a, b] : operands) {
            auto result = Operation{}(a, b);
            benchmark::DoNotOptimize(result);
        }
    }
}

void Repeat(benchmark::internal::Benchmark* arithmetic) {
    // A single operation is so short that noise would upset the ratio of two of them. The runner
    // keeps the lowest of the nine repetitions.
    arithmetic->MinTime(0.05)->Repetitions(9);
}

BENCHMARK(Arithmetic<double, std::plus<>>)->Name("Add/double")->Apply(Repeat);
BENCHMARK(Arithmetic<LargeNumber, std::plus<>>)->Name("Add/LargeNumber")->Apply(Repeat);
BENCHMARK(Arithmetic<double, std::multiplies<>>)->Name("Multiply/double")->Apply(Repeat);
BENCHMARK(Arithmetic<LargeNumber, std::multiplies<>>)->Name("Multiply/LargeNumber")->Apply(Repeat);
BENCHMARK(Arithmetic<double, std::less<>>)->Name("Compare/double")->Apply(Repeat);
BENCHMARK(Arithmetic<LargeNumber, std::less<>>)->Name("Compare/LargeNumber")->Apply(Repeat);

/// Thirty automatic lines and two delivery men.
struct LateGame {
    LateGame() {
        game.Automate(SettingsSO::LineCount);
        for (CatwalkState& line : game.State().catwalkStates) line.levelCount = 400;
        game.controller.Start();
        game.delivery.UpgradeMainPorterToNextLevel(899);
        game.delivery.UpgradeDeliveryManToNextLevel(699);
        game.Play(5);
    }

    // Has to come before `game`, which is constructed with a reference to it.
    TestMachine machine;
    GameFixture game{machine};
};

void MiningAndDeliveryFrame(benchmark::State& state) {
    LateGame late;
    // Created after the game, so that what the setup allocates is not counted.
    const AllocationGuard guard(state);
    for ([[maybe_unused]] auto _ : state) {
        late.game.mining.Update(1.0f / 60);
        late.game.delivery.Update(1.0f / 60);
    }
}
BENCHMARK(MiningAndDeliveryFrame);

void ThreeHoursOffline(benchmark::State& state) {
    LateGame late;
    late.machine.clock.Advance(std::chrono::seconds(GlobalConstant::MaxOfflineTime));
    for ([[maybe_unused]] auto _ : state) late.game.mining.CheckTheNeedToCalculateOfflineEarnings();
}
BENCHMARK(ThreeHoursOffline)->Unit(benchmark::kMicrosecond);

// Takes the search as a function pointer, so that both searches start from the same kind of game
// and the same balance.
void MaxAffordableLevels(benchmark::State& state, int (*search)(GameFixture&)) {
    TestMachine machine;
    GameFixture game(machine);
    game.controller.Start();
    game.State().playerMoney.Set(1e300);
    for ([[maybe_unused]] auto _ : state) benchmark::DoNotOptimize(search(game));
}

int LineLevels(GameFixture& game) {
    return game.Line(0).GetLevelsAmountToUpgradeForPrice(1, game.State().Money(), false);
}

int ElevatorLevels(GameFixture& game) {
    return game.Elevator().GetLevelsAmountToUpgradeForPrice(game.Elevator().GetUpgradeCostPrice(1, false), false);
}

// The second argument becomes part of the name: the budgets look this one up as
// MaxAffordableLevels/Line.
BENCHMARK_CAPTURE(MaxAffordableLevels, Line, LineLevels)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MaxAffordableLevels, Elevator, ElevatorLevels)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
