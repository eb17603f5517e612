#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/audio/audio_output.hpp"

namespace lw {

/// The output of a game without an audio device. It remembers what it was asked, for tests.
class SilentAudioOutput : public IAudioOutput {
public:
    bool IsAudible() const override { return false; }
    void Play(const Playback& playback) override;
    void Stop(MixerGroup) override {}
    void SetGain(MixerGroup group, float gain) override { gains_[group] = gain; }

    /// The latest thousand requests, oldest first.
    const std::deque<Playback>& History() const { return history_; }
    /// The names of the group's sounds in the history.
    std::vector<std::string> Played(MixerGroup group = MixerGroup::Effects) const;
    void ClearHistory() { history_.clear(); }
    float Gain(MixerGroup group) const { return gains_[group]; }

private:
    std::deque<Playback> history_;
    PerMixerGroup<float> gains_{{1, 1}};
};

}  // namespace lw
