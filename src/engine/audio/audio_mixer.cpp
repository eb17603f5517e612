/*
 * Looks up sounds by name for the output to play, and turns the stored levels and the mute flag
 * into gains, which are sent for both groups after each change.
 */
#include "engine/audio/audio_mixer.hpp"

#include <cmath>

#include "engine/audio/sound_library.hpp"

namespace lw {

AudioMixer::AudioMixer(SoundLibrary& library, IAudioOutput& output) : library_(library), output_(output) {
    if (output.IsAudible()) library.RenderInBackground();
}

void AudioMixer::Play(std::string_view name, MixerGroup group, float volume, bool loop) {
    output_.Play({library_.Get(name), group, volume, loop});
}

float AudioMixer::Seconds(std::string_view name) const {
    return static_cast<float>(library_.Get(name)->Seconds());
}

void AudioMixer::SetLevel(MixerGroup group, float decibels) {
    decibels_[group] = decibels;
    ApplyLevels();
}

void AudioMixer::SetMuted(bool muted) {
    muted_ = muted;
    ApplyLevels();
}

void AudioMixer::ApplyLevels() {
    for (const MixerGroup group : {MixerGroup::Music, MixerGroup::Effects}) {
        const bool heard = !muted_ && decibels_[group] > SilentDecibels;
        // 0 decibels give a gain of 1, and -20 give 0.1. At -80 the formula would still give
        // 0.0001, hence the explicit 0.
        output_.SetGain(group, heard ? std::pow(10.0f, decibels_[group] / 20) : 0);
    }
}

}  // namespace lw
