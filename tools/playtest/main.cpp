/*
 * Turns the command line into a Driver and feeds it a script. Run parses the words, opens the
 * script if one is named, builds the driver and starts the game, then lets RunScript read commands
 * until the input or the game ends. Standard output carries the JSON answers, and the log goes to
 * standard error.
 */
#include <fstream>
#include <iostream>
#include <limits>

#include "app/command_line.hpp"
#include "playtest/driver.hpp"
#include "playtest/script.hpp"

namespace lw {
namespace {

constexpr const char* Usage = R"(Usage: playtest [--data-dir DIR] [--now UNIX_SECONDS] [--seed N] [--size WxH] [SCRIPT]
Plays the game with no display. It reads one command a line from SCRIPT or standard input, and
answers each with one line of JSON. The defaults are a temporary folder, noon UTC on
14 January 2026, seed 1 and 562x1218. The time zone is that of TZ.

  wait SECONDS        let that much time pass, in frames of 1/60 s
  tap X Y, tap NAME   tap a point in window pixels, or the centre of a named node;
                      OUTER/NAME picks the one within another node, as cashSlot1/slotButton
  drag X1 Y1 X2 Y2    drag from one point to another
  key NAME            press a key: Escape (the back key), Backspace or Return
  away SECONDS        lose focus, move the wall clock (back when negative), regain focus
  tree                list the named nodes in sight, and the nameless ones that stop the finger,
                      back to front; x and y are the top left corner. Texts say where their letters
                      stand, and controls what takes the taps meant for them
  state               give the live save and the preferences
  shot FILE.png       take a screenshot
  quit                close as a player would; the end of the input does the same
  kill                exit at once without saving
)";

constexpr std::int64_t EndOfYear9999 = 253'402'300'799;

DriverOptions DriverOptionsOf(const CommandLine& arguments) {
    using Limits = std::numeric_limits<std::int64_t>;
    DriverOptions options{.dataFolder = arguments.Text("--data-dir")};
    if (const auto now = arguments.Integer("--now", 0, EndOfYear9999))
        options.now = UtcTime(std::chrono::seconds(*now));
    // The seed is read as signed and stored as unsigned, so a negative one wraps round: -1 becomes
    // 18446744073709551615.
    if (const auto seed = arguments.Integer("--seed", Limits::min(), Limits::max())) options.seed = *seed;
    options.size = arguments.Size("--size").value_or(options.size);
    return options;
}

std::ifstream OpenScript(const std::string& file) {
    std::ifstream script(file);
    // On Linux a folder can be opened as a stream, and would then pass for an empty script, so it
    // is refused here.
    if (!script || std::filesystem::is_directory(file)) throw std::runtime_error("cannot read the script " + file);
    return script;
}

void Run(std::span<const char* const> words) {
    const CommandLine arguments(
        words, {.flags = {"--help"}, .valued = {"--data-dir", "--now", "--seed", "--size"}, .maxOperands = 1});
    if (arguments.Has("--help")) return fmt::print("{}", Usage);
    // Opened before the driver is made, so that a wrong file name fails before the game starts. A
    // stream left unopened means that commands come from standard input.
    std::ifstream script = arguments.Operands().empty() ? std::ifstream() : OpenScript(arguments.Operands().front());
    Driver driver(DriverOptionsOf(arguments));
    // Declared after the driver, so it is destroyed first, while the log still exists. It precedes
    // Start so that the first messages are not missed.
    const Subscription logging = LogToStandardError(driver.log);
    driver.Start();
    RunScript(driver, script.is_open() ? script : std::cin, std::cout);
}

}  // namespace
}  // namespace lw

int main(int argc, char** argv) {
    return lw::RunProgram("playtest", [&] { lw::Run({argv + 1, argv + argc}); });
}
