/*
 * Turns the save records into JSON text and back. Writer and Reader walk the same VisitFields
 * lists, so one set of keys serves both directions. Reading starts from default records and
 * overwrites what the JSON provides, which is why a partial save still loads. ParseSaveJson
 * decides by the gameStates list: a filled one has its locations checked before any record is
 * read, and otherwise the whole object is taken for a single legacy state and completed from
 * LegacyProgress.
 */
#include "core/save/save_json.hpp"

#include <cmath>
#include <limits>
#include <ranges>

#include <nlohmann/json.hpp>

#include "core/save/saved_fields.hpp"
#include "core/state/date_text.hpp"
#include "engine/io/json_text.hpp"
#include "engine/io/preferences.hpp"

namespace lw {
namespace {

template <class T>
concept Record = requires(T& record) {
    VisitFields(record, [](const char*, auto&&) {});
};

/// Turns each kind of saved value into JSON. The overloads are members so that they can call each other in any order.
struct Writer {
    using Json = nlohmann::ordered_json;

    static Json Write(std::integral auto value) { return value; }
    // JSON has no infinity or NaN, and the library would write null for them.
    static Json Write(std::floating_point auto value) { return std::isfinite(value) ? value : 0; }
    static Json Write(NamedEnum auto value) { return IndexOf(value); }
    static Json Write(UtcTime time) { return ToDateText(time); }
    // The ticks are relabelled as UTC, not converted, and Reader relabels them back, so the local
    // clock reading survives a change of time zone.
    static Json Write(LocalTime time) { return ToDateText(UtcTime(time.time_since_epoch())); }
    static Json Write(const std::optional<UtcTime>& time) { return time ? ToDateText(*time) : ""; }
    static Json Write(StoredZero) { return Write(LargeNumber()); }

    template <class T>
    static Json Write(const Property<T>& property) {
        Json json;
        json["value"] = Write(property.Get());
        return json;
    }

    static Json Write(const std::ranges::range auto& items) {
        Json json = Json::array();
        for (const auto& item : items) json.push_back(Write(item));
        return json;
    }

    template <Record T>
    static Json Write(const T& record) {
        Json json = Json::object();
        // Growing would copy every value, because the object's keys are const.
        auto& fields = json.get_ref<Json::object_t&>();
        std::size_t count = 0;
        VisitFields(record, [&count](const char*, const auto&) { ++count; });
        fields.reserve(count);
        // This emplace_back is that of the underlying vector: it appends without looking for an
        // equal key, so the keys of one record have to differ.
        VisitFields(record, [&fields](const char* key, const auto& field) { fields.emplace_back(key, Write(field)); });
        return json;
    }
};

/// The reverse of Writer. JSON of the wrong kind leaves the value as it was, and numbers saturate.
struct Reader {
    using Json = nlohmann::json;

    static void Read(const Json& json, bool& value) {
        if (json.is_boolean()) value = json.get<bool>();
    }

    template <std::signed_integral Integer>
    static void Read(const Json& json, Integer& value) {
        if (json.is_number()) value = Saturate<Integer>(json.get<double>());
    }

    template <std::floating_point Real>
    static void Read(const Json& json, Real& value) {
        constexpr double limit = std::numeric_limits<Real>::max();
        // Converting a double that is beyond the range of a float is undefined, so 1e300 is first
        // brought down to the largest float.
        if (json.is_number()) value = static_cast<Real>(std::clamp(json.get<double>(), -limit, limit));
    }

    template <NamedEnum Enum>
    static void Read(const Json& json, Enum& value) {
        if (json.is_number()) value = static_cast<Enum>(Saturate(json.get<double>()));
    }

    static std::optional<UtcTime> DateIn(const Json& json) {
        return json.is_string() ? ParseDateText(json.get_ref<const std::string&>()) : std::nullopt;
    }
    // Unlike the other kinds, an optional time loses its old value when the JSON holds no readable
    // date.
    static void Read(const Json& json, std::optional<UtcTime>& time) { time = DateIn(json); }
    static void Read(const Json& json, UtcTime& time) { time = DateIn(json).value_or(time); }
    static void Read(const Json& json, LocalTime& time) {
        if (const auto date = DateIn(json)) time = LocalTime(date->time_since_epoch());
    }

    static void Read(const Json&, StoredZero) {}

    template <class T>
    static void Read(const Json& json, Property<T>& property) {
        T value = property.Get();
        ReadKey(json, "value", value);
        property.Set(value);
    }

    template <class T, std::size_t Size>
    static void Read(const Json& json, std::array<T, Size>& table) {
        if (!json.is_array()) return;
        // A table of 3 given 5 entries takes the first 3; given 2, it keeps its own third.
        for (std::size_t i = 0; i < std::min(Size, json.size()); ++i) Read(json[i], table[i]);
    }

    static void Read(const Json& json, std::ranges::range auto& items) {
        if (!json.is_array()) return;
        items.clear();
        // An unreadable entry still leaves a default item, so those after it keep their positions.
        for (const Json& item : json) Read(item, items.emplace_back());
    }

    template <Record T>
    static void Read(const Json& json, T& record) {
        VisitFields(record, [&json](const char* key, auto&& field) { ReadKey(json, key, field); });
        // The file's raw pair goes through the constructor, so the record holds what that makes of
        // it.
        if constexpr (std::same_as<T, LargeNumber>) record = LargeNumber(record.coefficient, record.magnitude);
    }

    static void ReadKey(const Json& json, const char* key, auto& value) {
        // On JSON that is not an object, find gives end() too, so a wrong kind in place of a
        // record changes nothing in it.
        if (const auto found = json.find(key); found != json.end()) Read(*found, value);
    }
};

/// A state that cannot be placed must not pass for an empty Earth, which would then be saved over it.
void CheckLocations(const nlohmann::json& states) {
    for (const auto& state : states) {
        if (!state.is_object()) throw FormatError("a game state is not an object");
        // A missing key counts as 0, while a null or a text is refused below.
        const auto location = state.value("locationType", nlohmann::json(0));
        if (!location.is_number() || !IsDefined(static_cast<LocationType>(Saturate(location.get<double>())))) {
            throw FormatError("a game state has an unknown location");
        }
    }
}

/// A legacy save is one game state under the same keys, with the uranium in it and the tutorial kept elsewhere.
SaveData ConvertLegacy(nlohmann::json json, const LegacyProgress& legacy) {
    // Should a legacy object hold any of these keys, its values are not used: the fields keep the
    // defaults of GameState.
    for (const char* laterKey : {"locationType", "tutorialStep", "minionTheme", "analyticsModel"}) json.erase(laterKey);
    SaveData data;
    GameState& state = data.gameStates.emplace_back();
    Reader::Read(json, state);
    // Any JSON object gets this far, since missing keys raise no error. An update time of 0 tells
    // that it was not a save.
    if (state.file_updated_time == 0) throw FormatError("not known save type");

    // The age of the install is unknown, and the last save is the earliest sign of it.
    state.file_created_time = state.file_updated_time;
    state.isTutorialFinished = legacy.isTutorialFinished;
    state.tutorialPhase = legacy.tutorialPhase;
    state.isFirstRocketStageBuilt = legacy.isFirstRocketStageBuilt;

    // The legacy coins are nested under "value", as a Property is, while SaveData has a plain int;
    // the temporary unwraps them.
    Property<int> rocketCoins;
    Reader::ReadKey(json, "rocketCoins", rocketCoins);
    data.rocketCoins = rocketCoins.Get();
    return data;
}

}  // namespace

LegacyProgress LegacyProgress::From(const Preferences& preferences) {
    return {.isTutorialFinished = preferences.GetInt("key_tutor_finished") == 1,
            .tutorialPhase = Saturate(static_cast<double>(preferences.GetInt("tutor_phase_key"))),
            .isFirstRocketStageBuilt = preferences.GetInt("is_first_rocket_stage_builded") == 1};
}

std::string ToSaveJson(const SaveData& data) {
    return Writer::Write(data).dump();
}

SaveData ParseSaveJson(std::string_view text, const LegacyProgress& legacy) {
    if (text.empty()) throw FormatError("empty save file");
    auto json = ParseJsonObject(text);
    // On a missing key the operator inserts null, so a legacy save fails the array test below
    // instead of raising an error here.
    const auto& states = json["gameStates"];
    if (!states.is_array() || states.empty()) return ConvertLegacy(std::move(json), legacy);
    CheckLocations(states);
    SaveData data;
    Reader::Read(json, data);
    return data;
}

}  // namespace lw
