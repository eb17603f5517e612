/*
 * Turns JSON into the instruments and recipes that a renderer reads, and throws on input it cannot
 * accept. Objects with fixed fields are wrapped in Fields, which rejects unknown names first and
 * then hands out checked values. Shared instruments must be parsed before a recipe, whose tracks
 * refer to them by name or define their own. Tempo, step and swing are applied during parsing, so
 * a finished recipe holds times in seconds.
 */
#include "engine/audio/synthesis/recipe.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lw {
namespace {

using Json = nlohmann::json;
using Names = std::initializer_list<std::string_view>;

// CheckNotesFit spells this limit out as five minutes in its message, so change both together.
constexpr float LongestSeconds = 300;

/// Reads one JSON object, and rejects misspelt fields and numbers out of range.
class Fields {
public:
    // The object check comes first because items() on an array would yield indices as names. The
    // JSON is kept by reference and must outlive the reader.
    Fields(const Json& json, Names known) : json_(json) {
        if (!json.is_object()) throw std::invalid_argument(fmt::format("{} is not an object", json.dump()));
        for (const auto& [name, value] : json.items()) {
            if (std::ranges::count(known, name) == 0) throw Fault(name, "is not a known field");
        }
    }

    /// Without a fallback the field is required.
    float Number(const char* name, float low, float high, std::optional<float> fallback = {}) const {
        // The fallback is returned without a range check. A value that is present must be a JSON
        // number, and both limits are allowed.
        if (fallback && !json_.contains(name)) return *fallback;
        const Json& value = Required(name);
        if (value.is_number() && value.get<float>() >= low && value.get<float>() <= high) return value.get<float>();
        throw Fault(name, fmt::format("must be a number from {} to {}", low, high));
    }

    /// The names are in the order of the enumeration, and the first is the default.
    template <class Enum>
    Enum Choice(const char* name, Names names) const {
        // The position in the list becomes the enumeration's value: "saw" is found at index 2 and
        // gives Wave::Saw. Reordering only one of the two would silently change sounds.
        const std::string chosen = json_.value(name, std::string(*names.begin()));
        const auto* found = std::ranges::find(names, chosen);
        if (found == names.end()) throw Fault(name, fmt::format("cannot be \"{}\"", chosen));
        return static_cast<Enum>(found - names.begin());
    }

    // The check must precede the lookup, since operator[] on a constant JSON object is undefined
    // for a missing key.
    const Json& Required(const char* name) const {
        if (!json_.contains(name)) throw Fault(name, "is missing");
        return json_[name];
    }

    // An empty object has no fields to reject and no elements to loop over, so absent wobbles take
    // their defaults and absent filters add none.
    Json Optional(const char* name) const { return json_.value(name, Json::object()); }

private:
    static std::invalid_argument Fault(std::string_view name, std::string_view problem) {
        return std::invalid_argument(fmt::format("\"{}\" {}", name, problem));
    }

    const Json& json_;
};

Instrument::Partial ParsePartial(const Json& json) {
    const Fields fields(json, {"wave", "ratio", "gain", "decay", "fmRatio", "fmDepth", "fmDecay"});
    return {.wave = fields.Choice<Instrument::Wave>("wave", {"sine", "triangle", "saw", "noise"}),
            .ratio = fields.Number("ratio", 0.1f, 32, 1),
            .gain = fields.Number("gain", 0, 10, 1),
            .decay = fields.Number("decay", 0, 30, 0),
            .fmRatio = fields.Number("fmRatio", 0.01f, 32, 1),
            .fmDepth = fields.Number("fmDepth", 0, 20, 0),
            .fmDecay = fields.Number("fmDecay", 0, 30, 0)};
}

// The starting frequency is read first because it is also the default of "to": with "hertz" alone
// at 800, the filter stays at 800.
Instrument::Filter ParseFilter(const Json& json) {
    const Fields fields(json, {"type", "hertz", "to", "resonance"});
    const float hertz = fields.Number("hertz", 20, 18000);
    return {.type = fields.Choice<Instrument::Filter::Type>("type", {"lowpass", "bandpass", "highpass"}),
            .fromHertz = hertz,
            .toHertz = fields.Number("to", 20, 18000, hertz),
            .resonance = fields.Number("resonance", 0.3f, 20, 0.7f)};
}

Instrument::Wobble ParseWobble(const Json& json, float deepest) {
    const Fields fields(json, {"hertz", "depth"});
    return {fields.Number("hertz", 0, 100, 0), fields.Number("depth", 0, deepest, 0)};
}

Instrument ParseInstrument(const Json& json) {
    const Fields fields(json, {"partials", "filters", "attack", "release", "bend", "bendDecay", "vibrato", "tremolo"});
    Instrument instrument{.attack = fields.Number("attack", 0.001f, 5, 0.003f),
                          .release = fields.Number("release", 0.005f, 3, 0.05f),
                          .bend = fields.Number("bend", -48, 48, 0),
                          .bendDecay = fields.Number("bendDecay", 0.001f, 5, 0.02f),
                          .vibrato = ParseWobble(fields.Optional("vibrato"), 12),
                          .tremolo = ParseWobble(fields.Optional("tremolo"), 1)};
    for (const Json& partial : fields.Required("partials")) instrument.partials.push_back(ParsePartial(partial));
    for (const Json& filter : fields.Optional("filters")) instrument.filters.push_back(ParseFilter(filter));
    return instrument;
}

Instrument FindInstrument(const Json& json, const Instruments& shared) {
    if (!json.is_string()) return ParseInstrument(json);
    const auto found = shared.find(json.get<std::string>());
    if (found == shared.end()) throw std::invalid_argument(fmt::format("there is no instrument {}", json.dump()));
    return found->second;
}

/// A long score is written as a list of lines.
std::string JoinLines(const Json& lines) {
    std::string text;
    // The space keeps the last word of one line apart from the first of the next. The library
    // iterates over a plain string as one element, so that works too.
    for (const Json& line : lines) text += line.get<std::string>() + ' ';
    return text;
}

/// The share of a step by which swing delays this position: all of it on odd steps, none on even ones.
double SwingAt(double steps) {
    // Positions in between get a proportional share: 0.5 and 1.5 both give 0.5. As swing is at
    // most 0.5, delayed positions keep their order.
    return 1 - std::abs(std::fmod(steps, 2) - 1);
}

std::vector<Note> PlaceNotes(const Fields& fields, double beatSeconds, double swing) {
    const Score score = ParseScore(JoinLines(fields.Required("notes")));
    const double start = fields.Number("start", 0, 1000, 0) * beatSeconds;
    const double step = fields.Number("step", 0.001f, 16, 1) * beatSeconds;
    const int repeats = static_cast<int>(fields.Number("repeat", 1, 256, 1));
    std::vector<Note> notes;
    for (int pass = 0; pass < repeats; ++pass) {
        // The copy matters: each pass must begin from the score's times in steps, not from
        // converted seconds.
        for (Note note : score.notes) {
            note.start = start + (pass * score.length + note.start + swing * SwingAt(note.start)) * step;
            note.length *= step;
            notes.push_back(note);
        }
    }
    return notes;
}

SoundRecipe::Track ParseTrack(const Json& json, const Instruments& shared, double beatSeconds, double swing) {
    const Fields fields(json, {"instrument", "notes", "start", "step", "repeat", "gain", "pan"});
    return {.instrument = FindInstrument(fields.Required("instrument"), shared),
            .notes = PlaceNotes(fields, beatSeconds, swing),
            .gain = fields.Number("gain", 0, 10, 1),
            .pan = fields.Number("pan", -1, 1, 0)};
}

// The delay is given in beats, so 0.5 at tempo 120 becomes 0.25 s. Feedback stays below 1 so that
// echoes die away.
SoundRecipe::Echo ParseEcho(const Json& json, double beatSeconds) {
    const Fields fields(json, {"delay", "feedback"});
    return {static_cast<float>(fields.Number("delay", 0.01f, 2, 0.1f) * beatSeconds),
            fields.Number("feedback", 0, 0.8f, 0)};
}

// Start and length are tested separately, so a late note may still ring past the end.
void CheckNotesFit(const SoundRecipe& recipe) {
    if (recipe.seconds > LongestSeconds) throw std::invalid_argument("\"length\" is more than five minutes");
    for (std::size_t track = 0; track < recipe.tracks.size(); ++track) {
        for (const Note& note : recipe.tracks[track].notes) {
            if (note.start < recipe.seconds && note.length <= recipe.seconds) continue;
            throw std::invalid_argument(fmt::format("the notes of track {} run past \"length\"", track + 1));
        }
    }
}

}  // namespace

Instruments ParseInstruments(const Json& json) {
    Instruments instruments;
    for (const auto& [name, instrument] : json.items()) {
        try {
            instruments.emplace(name, ParseInstrument(instrument));
        } catch (const std::exception& error) {
            // Errors from Fields name only the field, so the instrument's name is added here.
            throw std::invalid_argument(fmt::format("in \"{}\", {}", name, error.what()));
        }
    }
    return instruments;
}

SoundRecipe ParseRecipe(const Json& json, const Instruments& shared) {
    const Fields fields(json, {"about", "length", "peak", "loop", "tempo", "swing", "echo", "reverb", "tracks"});
    const double beatSeconds = 60.0 / fields.Number("tempo", 20, 400, 60);
    const double swing = fields.Number("swing", 0, 0.5f, 0);
    // The length is in beats, which are seconds at the default tempo of 60. Even 1000 beats may
    // pass here, because CheckNotesFit applies the limit in seconds once the tracks are known.
    SoundRecipe recipe{.seconds = fields.Number("length", 0.02f, 1000) * beatSeconds,
                       .peak = fields.Number("peak", 0.001f, 1),
                       .loop = json.value("loop", false),
                       .echo = ParseEcho(fields.Optional("echo"), beatSeconds),
                       .reverb = fields.Number("reverb", 0, 1, 0)};
    for (const Json& track : fields.Required("tracks")) {
        recipe.tracks.push_back(ParseTrack(track, shared, beatSeconds, swing));
    }
    CheckNotesFit(recipe);
    return recipe;
}

}  // namespace lw
