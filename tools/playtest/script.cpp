/*
 * Runs a text protocol over a driver. RunScript splits each line into words and hands both to
 * Answer, which handles the two queries itself and leaves the rest to Act. Exceptions from a
 * command become its answer there, so a bad command does not end the script.
 */
#include "playtest/script.hpp"

#include <iterator>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/command_line.hpp"
#include "playtest/driver.hpp"
#include "playtest/tree_json.hpp"

namespace lw {
namespace {

using Json = nlohmann::ordered_json;
using Words = std::vector<std::string>;

constexpr const char* Blanks = " \t\r\v\f";
constexpr double FarthestPoint = 1e6;

double Number(const std::string& word) {
    const auto number = ParseNumber<double>(word);
    if (!number || !std::isfinite(*number)) throw DriverError(word + " is not a number");
    return *number;
}

Vec2 Point(const std::string& x, const std::string& y) {
    const auto coordinate = [](const std::string& word) {
        // The clamp comes before the cast because a double beyond the range of float has no
        // defined conversion: 1e300 becomes 1000000.
        return static_cast<float>(std::clamp(Number(word), -FarthestPoint, FarthestPoint));
    };
    return {coordinate(x), coordinate(y)};
}

/// All that follows the command, so that a file's name may have blanks in it.
std::string RestOf(const std::string& line, const std::string& command) {
    // A word must follow the command, or there is no place to start from. In "  shot my file.png "
    // the command ends at 6, the name starts at 7 and 11 characters are taken.
    const std::size_t first = line.find_first_not_of(Blanks, line.find(command) + command.size());
    return line.substr(first, line.find_last_not_of(Blanks) + 1 - first);
}

/// Does a command that has nothing to report, and answers whether the words were one.
bool Act(Driver& driver, const Words& words, const std::string& line) {
    const auto is = [&](std::string_view command, std::size_t operands) {
        // The number of operands is part of the match, so tap with one takes a name and with two a
        // point.
        return words[0] == command && words.size() == operands + 1;
    };
    if (is("wait", 1)) {
        driver.Wait(Number(words[1]));
    } else if (is("away", 1)) {
        driver.Away(Number(words[1]));
    } else if (is("tap", 1)) {
        driver.Tap(words[1]);
    } else if (is("tap", 2)) {
        driver.Tap(Point(words[1], words[2]));
    } else if (is("key", 1)) {
        driver.Key(words[1]);
    } else if (is("drag", 4)) {
        driver.Drag(Point(words[1], words[2]), Point(words[3], words[4]));
    } else if (words[0] == "shot" && words.size() > 1) {
        driver.Shot(RestOf(line, words[0]));
    } else if (is("quit", 0)) {
        driver.Quit();
    } else if (is("kill", 0)) {
        driver.Kill();
    } else {
        return false;
    }
    return true;
}

Json Answer(Driver& driver, const Words& words, const std::string& line) {
    try {
        if (words == Words{"tree"}) return TreeJson(driver.Sight());
        if (words == Words{"state"}) return driver.State();
        if (Act(driver, words, line)) return {{"ok", true}};
        return {{"error", fmt::format("cannot understand '{}'; see playtest --help", line)}};
    } catch (const std::exception& error) {
        return {{"error", error.what()}};
    }
}

}  // namespace

void RunScript(Driver& driver, std::istream& commands, std::ostream& answers) {
    // Whether the game runs is asked first, so that no further line is read after quit or kill.
    for (std::string line; driver.IsRunning() && std::getline(commands, line);) {
        std::istringstream text(line);
        const Words words(std::istream_iterator<std::string>(text), {});
        if (words.empty()) continue;
        // Text that is not valid UTF-8 would make dump throw, out of reach of the handler in
        // Answer, so bad bytes are replaced. The flush lets a program that waits for each answer
        // go on.
        answers << Answer(driver, words, line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
    }
    driver.Quit();
}

}  // namespace lw
