#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

/// Declares an enumeration, numbered from zero, whose values know their own names.
#define LW_NAMED_ENUM(Name, ...)                     \
    enum class Name { __VA_ARGS__ };                 \
    constexpr std::string_view DeclaredNames(Name) { \
        return #__VA_ARGS__;                         \
    }

namespace lw {

template <class E>
concept NamedEnum = requires(E value) {
    DeclaredNames(value);
};

template <NamedEnum E>
inline constexpr int EnumCount = 1 + static_cast<int>(std::ranges::count(DeclaredNames(E{}), ','));

/// The names in the order of their values.
template <NamedEnum E>
inline constexpr auto EnumNames = [] {
    std::array<std::string_view, EnumCount<E>> names;
    std::string_view rest = DeclaredNames(E{});
    for (auto& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find(','));
        rest.remove_prefix(name.size());
    }
    return names;
}();

template <NamedEnum E>
constexpr int IndexOf(E value) {
    return static_cast<int>(value);
}

template <NamedEnum E>
constexpr bool IsDefined(E value) {
    return IndexOf(value) >= 0 && IndexOf(value) < EnumCount<E>;
}

/// The following value. The last one, and one that is not defined, give the first.
template <NamedEnum E>
constexpr E Next(E value) {
    return IsDefined(value) ? static_cast<E>((IndexOf(value) + 1) % EnumCount<E>) : E{};
}

/// Throws std::out_of_range for a value that the enumeration does not define.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
    return EnumNames<E>.at(IndexOf(value));
}

template <NamedEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    const auto found = std::ranges::find(EnumNames<E>, name);
    if (found == EnumNames<E>.end()) return std::nullopt;
    return static_cast<E>(found - EnumNames<E>.begin());
}

}  // namespace lw
