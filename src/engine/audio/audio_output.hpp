#pragma once

#include <array>
#include <memory>

namespace lw {

class Sound;

enum class MixerGroup { Music, Effects };

/// One value for each mixer group.
template <class T>
struct PerMixerGroup {
    T& operator[](MixerGroup group) { return values[static_cast<std::size_t>(group)]; }
    const T& operator[](MixerGroup group) const { return values[static_cast<std::size_t>(group)]; }

    std::array<T, 2> values;
};

/// A request to play one sound. The volume is a factor and may be above 1.
struct Playback {
    std::shared_ptr<const Sound> sound;
    MixerGroup group = MixerGroup::Effects;
    float volume = 1;
    bool loop = false;
};

/// Where the mixer's sounds go: a device, or nowhere.
class IAudioOutput {
public:
    virtual ~IAudioOutput() = default;

    /// Clips are rendered only for an output that can be heard.
    virtual bool IsAudible() const = 0;
    /// A sound that is still being rendered starts when it is ready.
    virtual void Play(const Playback& playback) = 0;
    virtual void Stop(MixerGroup group) = 0;
    /// Also applies to what is already playing.
    virtual void SetGain(MixerGroup group, float gain) = 0;
};

}  // namespace lw
