#pragma once

#include <charconv>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/log.hpp"
#include "engine/scene/viewport.hpp"

namespace lw {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing unless the whole text is a number that the type can hold.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc{} && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// A program's arguments, sorted into options and operands. Whatever is wrong with them is thrown as a UsageError.
class CommandLine {
public:
    /// An option that takes a value is written `--name VALUE` or `--name=VALUE`.
    struct Syntax {
        std::vector<std::string_view> flags;
        std::vector<std::string_view> valued;
        std::size_t maxOperands = 0;
    };

    CommandLine(std::span<const char* const> arguments, const Syntax& syntax);

    bool Has(std::string_view option) const { return values_.contains(option); }
    std::optional<std::string> Text(std::string_view option) const;
    std::optional<std::int64_t> Integer(std::string_view option, std::int64_t lowest, std::int64_t highest) const;
    /// Reads "WxH".
    std::optional<PixelSize> Size(std::string_view option) const;

    const std::vector<std::string>& Operands() const { return operands_; }

private:
    std::map<std::string, std::string, std::less<>> values_;
    std::vector<std::string> operands_;
};

/// Runs a program's body and gives its exit code. An error becomes one line on standard error.
int RunProgram(std::string_view name, const std::function<void()>& body);

Subscription LogToStandardError(const Log& log);

}  // namespace lw
