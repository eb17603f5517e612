/*
 * Forks a child that plays and saves without end, kills it after a random delay, and then starts
 * the game again on the same folder to see what survived. The child reports the date of each save
 * through a pipe, and the parent compares the last date it received with the one in the save file.
 * All rounds share one folder, so each child goes on from what the last kill left.
 */
#include <csignal>
#include <thread>

#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include "app/command_line.hpp"
#include "app/project_context_installer.hpp"
#include "core/save/string_cipher.hpp"
#include "engine/io/disk_file_system.hpp"
#include "playtest/driver.hpp"
#include "playtest/veteran.hpp"

namespace lw {
namespace {

constexpr const char* Usage = R"(Usage: kill_storm [--kills N]
Runs the game in a process of its own that saves without pause, kills it with SIGKILL at a random
moment, and checks that the next start loads the last save or the one before.
)";

constexpr int Uranium = 4242;
constexpr std::chrono::seconds Step{10};

void Require(bool condition, const std::string& otherwise) {
    if (!condition) throw std::runtime_error(otherwise);
}

std::int64_t UnixSeconds(UtcTime time) {
    return std::chrono::floor<std::chrono::seconds>(time).time_since_epoch().count();
}

/// Each save is dated one step after the last, and its date is written to the pipe once it is on the disk.
[[noreturn]] void SaveForEver(const DriverOptions& options, int pipe) {
    Driver driver(options);
    driver.Start();
    EnterMainScene(driver);
    for (;;) {
        driver.Away(Step.count());
        const std::int64_t date = UnixSeconds(driver.clock.UtcNow());
        if (write(pipe, &date, sizeof date) != sizeof date) _exit(1);
    }
}

/// Gives the date of the last save that the victim confirmed.
std::int64_t KillWhileSaving(const DriverOptions& options, std::chrono::microseconds delay) {
    std::array<int, 2> ends{};
    Require(pipe(ends.data()) == 0, "no pipe could be made");
    const pid_t victim = fork();
    Require(victim >= 0, "no process could be started");
    if (victim == 0) SaveForEver(options, ends[1]);
    // The parent's copy of the writing end has to go, or the reading loop below would never meet
    // the end of the pipe.
    close(ends[1]);

    std::int64_t confirmed = 0;
    const auto readDate = [&] { return read(ends[0], &confirmed, sizeof confirmed) == sizeof confirmed; };
    // The delay counts from the first confirmed save, so that the kill falls among saves and not
    // into the start of the game.
    if (readDate()) std::this_thread::sleep_for(delay);
    kill(victim, SIGKILL);
    int status = 0;
    // Dates that the victim wrote before it died are still in the pipe, and the last one read
    // stays in confirmed, since a read at the end leaves it alone.
    waitpid(victim, &status, 0);
    while (readDate()) continue;
    close(ends[0]);
    Require(confirmed != 0 && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL, "the game ended by itself");
    return confirmed;
}

/// Gives whether the kill came between the start of a write and its rename.
bool CheckNextStart(const DriverOptions& options, std::int64_t confirmed) {
    // The files are looked at before the driver starts, while they are still as the kill left
    // them.
    const auto folder = *options.dataFolder;
    const bool interrupted = exists(folder / "saves.tmp") || exists(folder / "preferences.json.tmp");
    std::string text = DiskFileSystem().Read(folder / "saves").value_or("");
    // If there is nothing but newlines, the search gives npos, which plus one is 0, and the whole
    // text goes.
    text.erase(text.find_last_not_of('\n') + 1);

    Driver driver(options);
    driver.Start();
    const ProjectContextInstaller& project = driver.Game().Project();
    Require(project.player.RocketCoins().Get() == Uranium, "the next start lost the save");
    Require(project.prefs.IsPrivacyAccepted(), "the next start lost the preferences");
    const auto save = nlohmann::json::parse(StringCipher::Decrypt(text, project.settings.passPhrase));
    const std::int64_t date = save.at("gameStates").at(0).at("file_updated_time");
    // With 1000 confirmed, 1010 is right too: the kill then came after the save but before its
    // date reached the pipe.
    Require(date == confirmed || date == confirmed + Step.count(),
            fmt::format("the save is of {}, but {} was confirmed", date, confirmed));
    return interrupted;
}

void Run(std::span<const char* const> words) {
    const CommandLine arguments(words, {.flags = {"--help"}, .valued = {"--kills"}});
    if (arguments.Has("--help")) return fmt::print("{}", Usage);
    const std::int64_t kills = arguments.Integer("--kills", 1, 1'000'000).value_or(25);
    const TempFolder folder;
    DriverOptions options{.dataFolder = folder.Path()};
    {
        Driver driver(options);
        WriteVeteranSave(driver, {.lines = 4, .uranium = Uranium});
    }
    Random random(1);
    int interrupted = 0;
    for (std::int64_t done = 0; done < kills; ++done) {
        const std::int64_t confirmed = KillWhileSaving(options, std::chrono::microseconds(random.Range(0, 40'000)));
        // Later than either date the save may carry: after 1000 confirmed, the next start is at
        // 1020, past a possible 1010.
        options.now = UtcTime(std::chrono::seconds(confirmed) + 2 * Step);
        interrupted += CheckNextStart(options, confirmed) ? 1 : 0;
    }
    fmt::print("{} kills, {} of them in the middle of a write, and nothing lost\n", kills, interrupted);
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    return lw::RunProgram("kill_storm", [&] { lw::Run({argv + 1, argv + argc}); });
}
