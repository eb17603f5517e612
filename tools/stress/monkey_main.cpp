/*
 * Splits the requested actions into games and plays each with a driver and a monkey of its own.
 * The game's seed feeds the driver, the starting save and the monkey alike, and an exception from
 * the monkey ends the whole run with the seed and action in its message.
 */
#include "app/command_line.hpp"
#include "playtest/veteran.hpp"
#include "stress/monkey.hpp"

namespace lw {
namespace {

constexpr const char* Usage = R"(Usage: monkey [--seed N] [--actions N] [--shot FILE.png]
Plays at random: taps, drags, the back key, absences, clock jumps, ad failures, a failing disk,
switches and restarts. Every 2500 actions are a new game with the next seed, so a failure can be
repeated from the seed that it names. --shot saves the screen at the failure.
)";

constexpr std::int64_t ActionsPerGame = 2500;

/// A third of the games start with the tutorial, and the rest somewhere along the way.
void PlayGame(std::uint64_t seed, std::int64_t actions, const std::optional<std::string>& shot) {
    Driver driver({.seed = seed});
    Random random(seed);
    if (seed % 3 != 0)
        WriteVeteranSave(driver, {.lines = random.Range(2, 31), .rocketStages = random.Range(0, 11), .cash = 5000});
    Monkey monkey(driver, seed);
    for (std::int64_t action = 0; action < actions; ++action) {
        try {
            monkey.Act();
        } catch (const std::exception& error) {
            if (shot && driver.IsRunning()) driver.Shot(*shot);
            // Actions count from 0, so a failure at seed 7, action 41 is repeated with --seed 7
            // --actions 42.
            throw std::runtime_error(fmt::format("seed {}, action {}: {}", seed, action, error.what()));
        }
    }
}

void Run(std::span<const char* const> words) {
    const CommandLine arguments(words, {.flags = {"--help"}, .valued = {"--seed", "--actions", "--shot"}});
    if (arguments.Has("--help")) return fmt::print("{}", Usage);
    std::int64_t seed = arguments.Integer("--seed", 0, 1'000'000'000).value_or(1);
    const std::int64_t actions = arguments.Integer("--actions", 1, 1'000'000'000).value_or(ActionsPerGame);
    // 6000 actions from seed 1 become games of 2500, 2500 and 1000 with seeds 1, 2 and 3.
    for (std::int64_t left = actions; left > 0; left -= ActionsPerGame) {
        // Printed before the game, so that the seed is known even if the process dies without an
        // exception.
        fmt::print(stderr, "seed {}\n", seed);
        PlayGame(seed++, std::min(left, ActionsPerGame), arguments.Text("--shot"));
    }
    fmt::print("{} actions without a fault\n", actions);
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    return lw::RunProgram("monkey", [&] { lw::Run({argv + 1, argv + argc}); });
}
