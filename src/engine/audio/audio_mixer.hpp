#pragma once

#include <string_view>

#include "engine/audio/audio_output.hpp"

namespace lw {

class SoundLibrary;

/// Plays a library's sounds by name in two groups, each with its own level. Main thread only; it never waits.
class AudioMixer {
public:
    /// At this level and below, a group is not heard at all.
    static constexpr float SilentDecibels = -80;

    /// Starts rendering the library in the background if the output can be heard.
    AudioMixer(SoundLibrary& library, IAudioOutput& output);

    /// Throws, as does Seconds, if there is no sound of that name.
    void Play(std::string_view name, MixerGroup group, float volume = 1, bool loop = false);
    float Seconds(std::string_view name) const;
    void Stop(MixerGroup group) { output_.Stop(group); }
    void SetLevel(MixerGroup group, float decibels);
    /// Silences both groups and keeps their levels, for a window that is not in use.
    void SetMuted(bool muted);

private:
    void ApplyLevels();

    SoundLibrary& library_;
    IAudioOutput& output_;
    PerMixerGroup<float> decibels_{};
    bool muted_ = false;
};

}  // namespace lw
