/*
 * Parses the shared instruments first, as each recipe is parsed against them, then the folder's
 * other JSON files. Rendering is separate and costs time only once for each sound, in whichever
 * thread asks first.
 */
#include "engine/audio/sound_library.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/audio/synthesis/synth.hpp"

namespace lw {
namespace {

constexpr std::string_view InstrumentsFile = "instruments.json";

auto ParseFile(const std::filesystem::path& path, auto parse) {
    std::ifstream file(path);
    if (!file) throw std::runtime_error(fmt::format("The sound file {} cannot be opened", path.string()));
    // Covers both the JSON syntax and the callback, so a well-formed file with unusable content is
    // also reported by its path.
    try {
        return parse(nlohmann::json::parse(file));
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("The sound file {} is broken: {}", path.string(), error.what()));
    }
}

}  // namespace

const AudioClip& Sound::Render() {
    std::call_once(once_, [this] {
        clip_ = RenderClip(recipe_);
        // Set only after the clip is complete, so a thread that sees it true through ReadyClip can
        // read the clip. If rendering throws, it stays false and the next call tries again.
        ready_ = true;
    });
    return clip_;
}

SoundLibrary::SoundLibrary(std::filesystem::path folder) : folder_(std::move(folder)) {
    const Instruments shared = ParseFile(folder_ / InstrumentsFile, ParseInstruments);
    const auto parseRecipe = [&](const nlohmann::json& json) { return ParseRecipe(json, shared); };
    for (const std::filesystem::path& path : std::filesystem::directory_iterator(folder_)) {
        if (path.extension() != ".json" || path.filename() == InstrumentsFile) continue;
        sounds_.push_back(std::make_shared<Sound>(path.stem().string(), ParseFile(path, parseRecipe)));
    }
    std::ranges::sort(sounds_, {}, &Sound::Seconds);
}

const std::shared_ptr<Sound>& SoundLibrary::Get(std::string_view name) const {
    // The sounds are sorted by length and not by name, so the search is linear.
    const auto found = std::ranges::find(sounds_, name, &Sound::Name);
    if (found != sounds_.end()) return *found;
    throw std::runtime_error(fmt::format("There is no sound \"{0}\": add {0}.json to {1}", name, folder_.string()));
}

void SoundLibrary::RenderInBackground() {
    // The thread stays joinable after its work is done, so a second call does nothing.
    if (renderer_.joinable()) return;
    // The thread shares ownership of the sounds. Destroying the library requests a stop and joins,
    // which waits for the clip in progress but skips the rest.
    renderer_ = std::jthread([sounds = sounds_](const std::stop_token& stop) {
        for (const auto& sound : sounds) {
            if (!stop.stop_requested()) sound->Render();
        }
    });
}

}  // namespace lw
