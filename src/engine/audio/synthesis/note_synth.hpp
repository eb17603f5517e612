#pragma once

#include <vector>

namespace lw {

struct Instrument;
struct Note;

/// The mono samples of one note at full velocity, release included. They begin and end at zero.
std::vector<float> RenderNote(const Instrument& instrument, const Note& note);

}  // namespace lw
