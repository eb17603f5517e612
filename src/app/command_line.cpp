/*
 * Turns raw arguments into options and operands, and gives programs a common way to fail. The
 * constructor checks names against the syntax and stores values as text; Integer and Size parse
 * that text only when asked, so a bad number is reported at the query and not at construction.
 * These errors are thrown as UsageError, which RunProgram turns into a message and an exit code.
 */
#include "app/command_line.hpp"

#include <iostream>

namespace lw {
namespace {

constexpr int SmallestSide = 100;
constexpr int LargestSide = 8192;
constexpr int UsageExitCode = 2;

bool Lists(const std::vector<std::string_view>& names, std::string_view name) {
    return std::ranges::find(names, name) != names.end();
}

// An empty optional compares less than any number, so text that is not a number fails the first
// test and gives nothing, as 99 or 8193 does.
std::optional<int> ParseSide(std::string_view text) {
    const auto side = ParseNumber<int>(text);
    return side >= SmallestSide && side <= LargestSide ? side : std::nullopt;
}

}  // namespace

CommandLine::CommandLine(std::span<const char* const> arguments, const Syntax& syntax) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string argument = arguments[i];
        // Without an equals sign find gives npos, and the name is then the whole argument.
        const std::string name = argument.substr(0, argument.find('='));
        // Flags are matched against the whole argument, so `--help=yes` is no flag and ends as an
        // unknown option.
        if (Lists(syntax.flags, argument)) {
            // Only creates the key, with an empty value, which is enough for Has.
            values_[argument];
        } else if (Lists(syntax.valued, name)) {
            std::string& value = values_[name];
            // `--size=800x600` yields what follows the sign. `--size 800x600` steps i on to the
            // next argument, whatever it looks like, so the loop does not see it again. A repeated
            // option keeps its last value.
            value = name != argument ? argument.substr(name.size() + 1) : ++i < arguments.size() ? arguments[i] : "";
            if (value.empty()) throw UsageError(name + " needs a value");
        } else if (argument.starts_with('-')) {
            throw UsageError("unknown option " + argument);
        } else if (operands_.size() == syntax.maxOperands) {
            throw UsageError("unexpected argument " + argument);
        } else {
            operands_.push_back(argument);
        }
    }
}

std::optional<std::string> CommandLine::Text(std::string_view option) const {
    const auto found = values_.find(option);
    return found == values_.end() ? std::nullopt : std::optional(found->second);
}

std::optional<std::int64_t> CommandLine::Integer(std::string_view option, std::int64_t lowest,
                                                 std::int64_t highest) const {
    const auto text = Text(option);
    if (!text) return std::nullopt;
    const auto number = ParseNumber<std::int64_t>(*text);
    // Text that did not parse is an empty optional, which fails the lower bound and falls through
    // to the error.
    if (number >= lowest && number <= highest) return number;
    throw UsageError(fmt::format("{} takes a whole number from {} to {}, not {}", option, lowest, highest, *text));
}

std::optional<PixelSize> CommandLine::Size(std::string_view option) const {
    const auto text = Text(option);
    if (!text) return std::nullopt;
    const std::size_t cross = text->find('x');
    // "1080x1920" splits at index 4 into 1080 and 1920. "800" has no height, and "800x600x2"
    // leaves "600x2", which is no number; both are refused.
    const auto width = ParseSide(text->substr(0, cross));
    const auto height = cross == std::string::npos ? std::nullopt : ParseSide(text->substr(cross + 1));
    if (width && height) return PixelSize{*width, *height};
    throw UsageError(fmt::format("{} takes WxH, each from {} to {}, not {}", option, SmallestSide, LargestSide, *text));
}

// UsageError is caught before its base std::exception, or wrong arguments would lose their own
// exit code and the hint about --help.
int RunProgram(std::string_view name, const std::function<void()>& body) {
    try {
        body();
        return EXIT_SUCCESS;
    } catch (const UsageError& error) {
        std::cerr << fmt::format("{0}: {1}; see {0} --help\n", name, error.what());
        return UsageExitCode;
    } catch (const std::exception& error) {
        std::cerr << fmt::format("{}: {}\n", name, error.what());
        return EXIT_FAILURE;
    }
}

Subscription LogToStandardError(const Log& log) {
    return log.written.Subscribe([](LogLevel level, std::string_view message) {
        const char* label = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
        std::cerr << fmt::format("{}{}\n", label, message);
    });
}

}  // namespace lw
