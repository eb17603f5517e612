/*
 * Play, Stop and SetGain only change voices and target gains; the sound itself is made in Fill,
 * which sums the voices, drops those that have ended and limits the result. One mutex guards this
 * state between the callers and the device's thread. A voice whose clip is not rendered yet stays
 * at its first frame and adds nothing.
 */
#include "engine/audio/streamed_audio_output.hpp"

#include <algorithm>
#include <cmath>

#include "engine/audio/sound_library.hpp"

namespace lw {
namespace {

constexpr std::size_t MostVoices = 32;
// 30 milliseconds, which is 1323 frames.
constexpr std::size_t RetriggerFrames = SampleRate * 30 / 1000;
// The most a gain may change in one frame: a ramp from 0 to 1 takes 20 milliseconds, or 882
// frames.
constexpr float GainStep = 1.0f / (0.02f * SampleRate);
constexpr float Ceiling = 0.95f;
constexpr float LimiterRecovery = 1.0f / (0.2f * SampleRate);

}  // namespace

void StreamedAudioOutput::Play(const Playback& playback) {
    const std::scoped_lock lock(mutex_);
    // A loop does not begin in silence, so it is faded in.
    if (Admits(playback)) voices_.push_back({.playback = playback, .gain = playback.loop ? 0 : gains_[playback.group]});
}

void StreamedAudioOutput::Stop(MixerGroup group) {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) voice.stopping |= voice.playback.group == group;
}

void StreamedAudioOutput::SetGain(MixerGroup group, float gain) {
    const std::scoped_lock lock(mutex_);
    gains_[group] = gain;
}

void StreamedAudioOutput::Fill(std::span<float> samples) {
    std::ranges::fill(samples, 0.0f);
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : voices_) Add(voice, samples);
    std::erase_if(voices_, [](const Voice& voice) { return voice.ended; });
    Limit(samples);
}

bool StreamedAudioOutput::Admits(const Playback& playback) const {
    if (playback.loop) return true;
    return voices_.size() < MostVoices && std::ranges::none_of(voices_, [&](const Voice& voice) {
               // A voice still waiting for its clip has position 0, so repeated requests for that
               // sound are turned away meanwhile.
               return voice.playback.sound == playback.sound && voice.position < RetriggerFrames && !voice.stopping;
           });
}

void StreamedAudioOutput::Add(Voice& voice, std::span<float> samples) const {
    const AudioClip* clip = voice.playback.sound->ReadyClip();
    if (!clip) return;
    const float target = voice.stopping ? 0 : gains_[voice.playback.group];
    const float scale = voice.playback.volume / AudioClip::Frame::FullScale;
    for (std::size_t i = 0; i + 1 < samples.size() && !voice.ended; i += 2) {
        // Moves by at most one step and lands exactly on the target, which the comparison with 0
        // below depends on.
        voice.gain = std::clamp(target, voice.gain - GainStep, voice.gain + GainStep);
        const AudioClip::Frame frame = clip->frames[voice.position];
        samples[i] += frame.left * scale * voice.gain;
        samples[i + 1] += frame.right * scale * voice.gain;
        // Back at 0 means that the clip has been played through: a loop goes on from there, and
        // any other voice ends.
        if (++voice.position == clip->frames.size()) voice.position = 0;
        voice.ended = (voice.position == 0 && !voice.playback.loop) || (voice.stopping && voice.gain == 0);
    }
}

void StreamedAudioOutput::Limit(std::span<float> samples) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        // Counting the ceiling as the least level keeps the gain at 1 or below for quiet frames.
        const float level = std::max({std::abs(samples[i]), std::abs(samples[i + 1]), Ceiling});
        // The gain falls at once and recovers slowly. A level of 1.9 brings it to 0.5 for that
        // very frame; after that, each frame regains 1/8820 of what is missing to 1.
        limiterGain_ = std::min(limiterGain_ + (1 - limiterGain_) * LimiterRecovery, Ceiling / level);
        samples[i] *= limiterGain_;
        samples[i + 1] *= limiterGain_;
    }
}

}  // namespace lw
