#pragma once

#include "engine/audio/clip.hpp"

namespace lw {

struct SoundRecipe;

/// The same recipe always gives the same clip. Any thread may call it.
AudioClip RenderClip(const SoundRecipe& recipe);

}  // namespace lw
