/*
 * Renders one note as a single channel of samples. The pitch curve comes first and its length, the
 * note plus its release, fixes the number of samples. The partials are summed along that curve,
 * each filter then works on the result of the one before, and the envelope comes last so that
 * whatever the filters leave ringing is faded out too.
 */
#include "engine/audio/synthesis/note_synth.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/audio/clip.hpp"
#include "engine/audio/synthesis/recipe.hpp"
#include "engine/base/random.hpp"

namespace lw {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float SampleSeconds = 1.0f / SampleRate;
/// In cycles a sample. A partial above it would fold back as an unrelated tone.
constexpr float HighestRate = 0.42f;

float Sine(float cycles) {
    return std::sin(2 * Pi * cycles);
}

float Fraction(float cycles) {
    return cycles - std::floor(cycles);
}

// A smooth step that is level at both ends: 0.25 gives 0.15625, and 0.5 gives 0.5. Shares outside
// 0 to 1 are clamped, which callers use to hold the end values.
float Ease(float share) {
    share = std::clamp(share, 0.0f, 1.0f);
    return share * share * (3 - 2 * share);
}

// The decay is the time in which the value falls to about 0.37. A decay of 0 or less means that it
// stays at 1.
float Decayed(float seconds, float decay) {
    // The floor keeps the tail out of the denormal range, where arithmetic is slow.
    return decay > 0 ? std::exp(std::max(-seconds / decay, -30.0f)) : 1;
}

float SecondsAt(std::size_t sample) {
    return static_cast<float>(sample) * SampleSeconds;
}

// Stays at 1 through the release, so glides and filter sweeps rest at their end values there.
float Progress(const Note& note, float seconds) {
    return std::min(seconds / static_cast<float>(note.length), 1.0f);
}

/// The jump is rounded over two samples, which removes most of its aliasing.
float Saw(float phase, float rate) {
    // Each term acts only within one sample of the jump and reaches 1 at it. The wave thus passes
    // through 0 there instead of leaping from 1 to -1.
    const float after = std::max(1 - phase / rate, 0.0f);
    const float before = std::max(1 - (1 - phase) / rate, 0.0f);
    return 2 * phase - 1 + after * after - before * before;
}

float Oscillate(Instrument::Wave wave, float phase, float rate, Random& noise) {
    // The offsets make triangle and saw start at 0 and rise, as the sine does: at phase 0.25 the
    // triangle is 4 * |0 - 0.5| - 1 = 1. Fraction is needed because modulation can push the phase
    // outside 0 to 1.
    switch (wave) {
        case Instrument::Wave::Sine: return Sine(phase);
        case Instrument::Wave::Triangle: return 4 * std::abs(Fraction(phase + 0.75f) - 0.5f) - 1;
        case Instrument::Wave::Saw: return Saw(Fraction(phase + 0.5f), rate);
        case Instrument::Wave::Noise: return noise.Range(-1.0f, 1.0f);
    }
    return 0;
}

/// The note's frequency at each sample, in cycles a sample.
std::vector<float> PitchCurve(const Instrument& instrument, const Note& note) {
    std::vector<float> rates(static_cast<std::size_t>((note.length + instrument.release) * SampleRate));
    for (std::size_t i = 0; i < rates.size(); ++i) {
        const float seconds = SecondsAt(i);
        const float pitch = std::lerp(note.pitch, note.endPitch, Ease(Progress(note, seconds))) +
                            instrument.bend * Decayed(seconds, instrument.bendDecay) +
                            instrument.vibrato.depth * Sine(instrument.vibrato.hertz * seconds);
        // Pitch counts semitones, with 69 at 440 Hz. 12 more double it, so 81 gives 880 Hz, or
        // about 0.02 cycles a sample.
        rates[i] = 440 * std::exp2((pitch - 69) / 12) * SampleSeconds;
    }
    return rates;
}

void AddPartial(std::span<float> samples, std::span<const float> rates, const Instrument::Partial& partial) {
    Random noise(samples.size());
    float phase = 0;
    float fmPhase = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = SecondsAt(i);
        const float rate = rates[i] * partial.ratio;
        // A partial sounds in full up to a rate of 0.37, at half gain at 0.395 and not at all from
        // 0.42. As this is worked out for each sample, a rising glide fades out rather than being
        // cut off.
        const float gain = partial.gain * Decayed(seconds, partial.decay) * Ease((HighestRate - rate) * 20);
        const float fm = partial.fmDepth > 0 ? partial.fmDepth * Decayed(seconds, partial.fmDecay) * Sine(fmPhase) : 0;
        // The modulation depth is in radians, while phases are in cycles.
        samples[i] += gain * Oscillate(partial.wave, phase + fm / (2 * Pi), rate, noise);
        // Adding up the rate keeps the wave continuous while the pitch moves, and wrapping keeps
        // the phase small, where a float is most precise.
        phase = Fraction(phase + rate);
        fmPhase = Fraction(fmPhase + rate * partial.fmRatio);
    }
}

/// A state-variable filter with trapezoidal integrators, which stays stable while it sweeps.
void ApplyFilter(std::span<float> samples, const Instrument::Filter& filter, const Note& note) {
    using enum Instrument::Filter::Type;
    const float damping = 1 / filter.resonance;
    // The sweep is even in octaves: from 200 to 800 Hz it passes 400 halfway. Both frequencies
    // must be above 0.
    const float octaves = std::log2(filter.toHertz / filter.fromHertz);
    float bandState = 0;
    float lowState = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float hertz = filter.fromHertz * std::exp2(octaves * Progress(note, SecondsAt(i)));
        // The tangent places the cutoff exactly, but grows without bound towards half the sample
        // rate, so the frequency must stay below that.
        const float slope = std::tan(Pi * hertz * SampleSeconds);
        const float band = (bandState + slope * (samples[i] - lowState)) / (1 + slope * (slope + damping));
        const float low = lowState + slope * band;
        const float high = samples[i] - damping * band - low;
        // Both states change only now, since the two outputs above need the values from the
        // previous sample.
        bandState = 2 * band - bandState;
        lowState = 2 * low - lowState;
        // The band output peaks at the resonance, so multiplying by the damping, its inverse,
        // brings the peak back to 1.
        samples[i] = filter.type == LowPass ? low : filter.type == BandPass ? damping * band : high;
    }
}

void ApplyEnvelope(std::span<float> samples, const Instrument& instrument) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const float seconds = SecondsAt(i);
        // Counted back from the end, so the last sample is exactly 0.
        const float release = Ease(SecondsAt(samples.size() - 1 - i) / instrument.release);
        // Squaring makes the sine dip twice a cycle, hence half the rate: at 6 hertz, a 3 hertz
        // sine gives 6 dips a second.
        const float dip = Sine(instrument.tremolo.hertz * seconds / 2);
        samples[i] *=
            Ease(seconds / instrument.attack) * release * release * (1 - instrument.tremolo.depth * dip * dip);
    }
}

}  // namespace

std::vector<float> RenderNote(const Instrument& instrument, const Note& note) {
    const std::vector<float> rates = PitchCurve(instrument, note);
    std::vector<float> samples(rates.size());
    for (const auto& partial : instrument.partials) AddPartial(samples, rates, partial);
    for (const auto& filter : instrument.filters) ApplyFilter(samples, filter, note);
    ApplyEnvelope(samples, instrument);
    return samples;
}

}  // namespace lw
