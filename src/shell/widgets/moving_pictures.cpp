/*
 * Adds pictures that move from the moment they are added: a sprite playing an animator clip, or
 * particles, which are not handed back to the caller.
 */
#include "shell/widgets/moving_pictures.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"

namespace lw {

Image& AddMoving(Node& parent, const Place& place, std::string_view sprite, std::string_view clip, float from) {
    auto& image = parent.Add<Image>(place, sprite);
    image.GetAnimator().Play(clip, from);
    return image;
}

void AddTwinkle(Node& parent, const Place& place) {
    parent.Add<Particles>(place, "twinkle").Play();
}

}  // namespace lw
