#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_output.hpp"

namespace lw {

/// Sums the playing sounds into a stream that a device pulls from its own thread. Changes of gain are ramped and
/// the sum is limited, so that nothing clicks or clips.
class StreamedAudioOutput : public IAudioOutput {
public:
    bool IsAudible() const override { return true; }
    /// A sound that has only just started is not started again, as the two would be heard as one loud one.
    void Play(const Playback& playback) override;
    void Stop(MixerGroup group) override;
    void SetGain(MixerGroup group, float gain) override;

    /// Writes the next stretch of the stream, left and right samples in turn.
    void Fill(std::span<float> samples);

private:
    struct Voice {
        Playback playback;
        std::size_t position = 0;
        float gain = 0;
        bool stopping = false;
        bool ended = false;
    };

    bool Admits(const Playback& playback) const;
    void Add(Voice& voice, std::span<float> samples) const;
    void Limit(std::span<float> samples);

    std::mutex mutex_;
    std::vector<Voice> voices_;
    PerMixerGroup<float> gains_{{1, 1}};
    float limiterGain_ = 1;
};

}  // namespace lw
