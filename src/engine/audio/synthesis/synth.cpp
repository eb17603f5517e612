/*
 * Renders a recipe to a stereo clip of 16-bit frames. RenderClip mixes every track into two float
 * buffers, runs the effects on each side separately, and then scales both together. A looping clip
 * is rendered with extra room for its tail, which is folded back onto the start after the effects.
 * The effects work in place, and their order in Finish matters.
 */
#include "engine/audio/synthesis/synth.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synthesis/note_synth.hpp"
#include "engine/audio/synthesis/recipe.hpp"

namespace lw {
namespace {

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

// Sound that rings longer than this past the end of a loop is dropped.
constexpr double LoopTailSeconds = 5;
constexpr double FadeOutSeconds = 0.02;
/// Far below hearing; it keeps feedback from dying away into denormals, where arithmetic is slow.
constexpr float Bias = 1e-15f;

std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(std::llround(seconds * SampleRate));
}

// Samples beyond the end of the mix are cut off, and a start past the end adds nothing.
void AddAt(Samples& mix, std::size_t start, const Samples& samples, float gain) {
    const std::size_t end = std::min(mix.size(), start + samples.size());
    for (std::size_t i = start; i < end; ++i) mix[i] += gain * samples[i - start];
}

void AddTrack(Stereo& mix, const SoundRecipe::Track& track) {
    // Music repeats a few notes many times, so each is rendered once.
    std::map<std::tuple<float, float, double>, Samples> rendered;
    for (const Note& note : track.notes) {
        // Velocity is not in the key because notes are rendered at full velocity and scaled when
        // mixed. Nor is the instrument, so the cache must not outlive the track.
        Samples& samples = rendered[{note.pitch, note.endPitch, note.length}];
        if (samples.empty()) samples = RenderNote(track.instrument, note);
        // The squares of the two pan gains always add up to 2, which keeps the power even across
        // positions.
        AddAt(mix[0], SamplesIn(note.start), samples, track.gain * note.velocity * std::sqrt(1 - track.pan));
        AddAt(mix[1], SamplesIn(note.start), samples, track.gain * note.velocity * std::sqrt(1 + track.pan));
    }
}

void AddEcho(Samples& samples, const SoundRecipe::Echo& echo) {
    const std::size_t delay = SamplesIn(echo.delay);
    // Reading samples that already contain echoes makes them repeat: at feedback 0.5, a click
    // returns at 0.5, then 0.25.
    for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += echo.feedback * samples[i - delay] + Bias;
}

/// One wall of the room: a feedback delay that dulls the sound at each reflection.
void AddReflections(Samples& wet, const Samples& dry, std::size_t delay) {
    constexpr float SecondsToSilence = 1.3f;
    // The gain per pass is chosen so that the sound falls to a thousandth after SecondsToSilence,
    // whatever the delay. Longer delays make fewer passes and so lose more on each.
    const float feedback = std::pow(0.001f, static_cast<float>(delay) / SampleRate / SecondsToSilence);
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0, at = 0; i < dry.size(); ++i) {
        dulled += 0.55f * (line[at] - dulled);
        wet[i] += dulled;
        line[at] = dry[i] + feedback * dulled + Bias;
        if (++at == delay) at = 0;
    }
}

/// An all-pass delay, which smears separate reflections into a wash.
void Diffuse(Samples& samples, std::size_t delay) {
    Samples line(delay);
    std::size_t at = 0;
    for (float& sample : samples) {
        // Both lines must use the same 0.6, or the filter would no longer pass all frequencies
        // equally.
        const float fed = sample + 0.6f * line[at] + Bias;
        sample = line[at] - 0.6f * fed;
        line[at] = fed;
        if (++at == delay) at = 0;
    }
}

/// Each side hears a slightly different room, which is what makes the result wide.
void AddReverb(Samples& mix, float amount, std::size_t side) {
    // A separate buffer lets each wall reflect the dry mix rather than the other walls' output.
    Samples wet(mix.size());
    for (const std::size_t delay : {1051, 1249, 1453, 1637, 1867, 2053}) AddReflections(wet, mix, delay + 38 * side);
    for (const std::size_t delay : {479, 293, 127}) Diffuse(wet, delay + 14 * side);
    AddAt(mix, 0, wet, amount / 4);
}

void RemoveOffset(Samples& samples) {
    float offset = 0;
    for (float& sample : samples) {
        offset += 0.003f * (sample - offset) + Bias;
        sample -= offset;
    }
}

void WrapTail(Samples& samples, std::size_t length) {
    // The remainder lets a tail longer than the clip wrap several times: in a 2 s loop, the sound
    // at 5 s lands at 1 s. The length must not be zero.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void FadeOut(Samples& samples) {
    const std::size_t fade = std::min(samples.size(), SamplesIn(FadeOutSeconds));
    for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void Finish(Samples& samples, const SoundRecipe& recipe, std::size_t side) {
    // Echo precedes reverb so that the echoes reverberate too. A loop gets no fade, since its end
    // runs on into its start.
    if (recipe.echo.feedback > 0) AddEcho(samples, recipe.echo);
    if (recipe.reverb > 0) AddReverb(samples, recipe.reverb, side);
    RemoveOffset(samples);
    if (recipe.loop) return WrapTail(samples, SamplesIn(recipe.seconds));
    FadeOut(samples);
}

AudioClip Normalise(const Stereo& mix, float peak) {
    // The floor avoids dividing by zero when the mix is silent. One scale serves both sides, which
    // preserves the panning.
    float loudest = 1e-6f;
    for (const Samples& side : mix) {
        for (const float sample : side) loudest = std::max(loudest, std::abs(sample));
    }
    const float scale = AudioClip::Frame::FullScale * peak / loudest;
    const auto quantise = [scale](float sample) { return static_cast<std::int16_t>(std::lrint(sample * scale)); };
    AudioClip clip;
    clip.frames.reserve(mix[0].size());
    for (std::size_t i = 0; i < mix[0].size(); ++i) clip.frames.push_back({quantise(mix[0][i]), quantise(mix[1][i])});
    return clip;
}

}  // namespace

AudioClip RenderClip(const SoundRecipe& recipe) {
    Stereo mix;
    for (Samples& side : mix) side.resize(SamplesIn(recipe.seconds + (recipe.loop ? LoopTailSeconds : 0)));
    for (const auto& track : recipe.tracks) AddTrack(mix, track);
    for (std::size_t side = 0; side < mix.size(); ++side) Finish(mix[side], recipe, side);
    return Normalise(mix, recipe.peak);
}

}  // namespace lw
