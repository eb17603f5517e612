#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/synthesis/score.hpp"

namespace lw {

/// The timbre of a note. Times are in seconds; a decay is the time to fall to 1/e, and 0 means no decay.
struct Instrument {
    enum class Wave { Sine, Triangle, Saw, Noise };

    /// One oscillator, tuned to a multiple of the note and optionally frequency-modulated by a sine.
    struct Partial {
        Wave wave;
        float ratio;
        float gain;
        float decay;
        float fmRatio;
        float fmDepth;
        float fmDecay;
    };

    /// A resonant filter that sweeps over the note's length. Two low-pass filters in a row make a vowel.
    struct Filter {
        enum class Type { LowPass, BandPass, HighPass };

        Type type;
        float fromHertz;
        float toHertz;
        float resonance;
    };

    /// A slow wobble: semitones of pitch, or a share of the loudness.
    struct Wobble {
        float hertz;
        float depth;
    };

    std::vector<Partial> partials;
    std::vector<Filter> filters;
    float attack;
    float release;
    /// Each note starts this many semitones away and settles on its pitch.
    float bend;
    float bendDecay;
    Wobble vibrato;
    Wobble tremolo;
};

using Instruments = std::map<std::string, Instrument, std::less<>>;

/// All that the synthesiser needs to render one clip. docs/sound.md describes its JSON form.
struct SoundRecipe {
    /// A score played by one instrument. The notes' times are in seconds.
    struct Track {
        Instrument instrument;
        std::vector<Note> notes;
        float gain;
        float pan;
    };

    struct Echo {
        float delay;
        float feedback;
    };

    std::vector<Track> tracks;
    double seconds;
    /// The clip is scaled so that its loudest sample has this level.
    float peak;
    /// What rings past the end of a looping clip is heard at its start.
    bool loop;
    Echo echo;
    float reverb;
};

/// Both throw a std::exception that names the field at fault.
Instruments ParseInstruments(const nlohmann::json& json);
SoundRecipe ParseRecipe(const nlohmann::json& json, const Instruments& shared);

}  // namespace lw
