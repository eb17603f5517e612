/*
 * Keeps a bounded history of playback requests, from which the names for one group can be picked.
 */
#include "engine/audio/silent_audio_output.hpp"

#include "engine/audio/sound_library.hpp"

namespace lw {

void SilentAudioOutput::Play(const Playback& playback) {
    constexpr std::size_t LongestHistory = 1000;
    // Dropping one before each addition keeps the size from ever passing the limit, so testing for
    // equality is enough.
    if (history_.size() == LongestHistory) history_.pop_front();
    history_.push_back(playback);
}

std::vector<std::string> SilentAudioOutput::Played(MixerGroup group) const {
    std::vector<std::string> names;
    for (const Playback& playback : history_) {
        if (playback.group == group) names.push_back(playback.sound->Name());
    }
    return names;
}

}  // namespace lw
