#pragma once

#include "engine/ui/image.hpp"

namespace lw {

/// A sprite that plays a clip from the start, beginning `from` seconds into it.
Image& AddMoving(Node& parent, const Place& place, std::string_view sprite, std::string_view clip, float from = 0);

/// The stars that sparkle around something precious.
void AddTwinkle(Node& parent, const Place& place = {});

}  // namespace lw
