#pragma once

#include <string_view>
#include <vector>

namespace lw {

/// One note of a score. Times are in steps, pitches in semitones with A4 at 69.
struct Note {
    double start = 0;
    double length = 1;
    float pitch = 69;
    /// The note glides here over its length.
    float endPitch = 69;
    float velocity = 1;
};

/// A sequence of notes and the steps that it lasts, closing rests included.
struct Score {
    std::vector<Note> notes;
    double length = 0;
};

/// Reads words such as `C5`, `F#4:2` (two steps), `C4+E4+G4` (a chord), `C5>G5` (a glide), `Bb4@0.5` (softer) and
/// `-:3` (a rest). `|` ends a bar, and every bar must be as long as the first. Throws std::invalid_argument.
Score ParseScore(std::string_view text);

}  // namespace lw
