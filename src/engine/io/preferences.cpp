/*
 * Holds numbers and texts by key, signals real changes and converts the whole set to and from
 * JSON. The getters read through Find, and Set uses it to compare before it stores; LoadJson fills
 * the map directly, so loading raises no signal.
 */
#include "engine/io/preferences.hpp"

#include <nlohmann/json.hpp>

#include "engine/io/json_text.hpp"

namespace lw {

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

std::int64_t Preferences::GetInt(std::string_view key, std::int64_t fallback) const {
    // For a null pointer get_if gives null, so a missing key and a text both end in the fallback.
    const auto* number = std::get_if<std::int64_t>(Find(key));
    return number ? *number : fallback;
}

std::string Preferences::GetString(std::string_view key) const {
    const auto* text = std::get_if<std::string>(Find(key));
    return text ? *text : std::string();
}

void Preferences::Set(std::string_view key, Value value) {
    // Variants are equal only if their kinds match too, so replacing the number 5 with the text
    // "5" is a change.
    if (const Value* held = Find(key); held && *held == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed.Emit(key);
}

std::string Preferences::ToJson() const {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values_) {
        json[key] = std::visit([](const auto& held) { return nlohmann::json(held); }, value);
    }
    // By default dump throws on text that is not valid UTF-8; this handler writes replacement
    // characters instead.
    return json.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n';
}

void Preferences::LoadJson(std::string_view text) {
    // Parsing comes before the clear, so a FormatError leaves the old values in place.
    const auto json = ParseJsonObject(text);
    values_.clear();
    for (const auto& [key, value] : json.items()) {
        // Other kinds, such as true or 1.5, are dropped and will be missing from the next ToJson.
        if (value.is_number_integer()) values_.emplace(key, value.get<std::int64_t>());
        if (value.is_string()) values_.emplace(key, value.get<std::string>());
    }
}

}  // namespace lw
