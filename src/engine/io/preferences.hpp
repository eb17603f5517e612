#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/signals/signal.hpp"

namespace lw {

/// Whole numbers and texts by key. They live in memory; a PreferencesFile makes them last.
class Preferences {
public:
    using Value = std::variant<std::int64_t, std::string>;

    /// Null if the key was never set.
    const Value* Find(std::string_view key) const;

    /// A key that is missing or holds the other kind of value gives the fallback.
    std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
    std::string GetString(std::string_view key) const;

    void Set(std::string_view key, Value value);

    std::string ToJson() const;

    /// Replaces every value and tells nobody. Throws FormatError, and then changes nothing.
    void LoadJson(std::string_view text);

    /// Raised with the key whenever a value becomes different.
    Signal<std::string_view> changed;

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace lw
