#pragma once

#include <array>
#include <cstdint>
#include <limits>

#include "engine/animation/keyframes.hpp"
#include "engine/scene/node.hpp"

namespace lw {

struct Assets;

/// A particle effect as read from assets/particles; docs/assets.md describes the files.
struct ParticleRecipe {
    /// Each particle draws its own value between the two ends.
    struct Range {
        float low = 0;
        float high = 0;
    };

    struct Emitter {
        std::vector<const Sprite*> sprites;
        std::vector<Color> colors;
        /// Without a count the emitter runs until it is stopped.
        std::optional<int> count;
        /// Particles a second; at zero they all start together.
        float rate = 0;
        Range lifetime;
        Range x;
        Range y;
        Range angle;
        Range speed;
        Range rotation;
        Range spin;
        Range size;
        float gravity = 0;
        float drag = 0;
        /// Over a particle's life, from 0 to 1.
        Track scale;
        Track alpha;
    };

    static ParticleRecipe Parse(const std::string& text, Assets& assets);

    std::vector<Emitter> emitters;
};

/// Shows a particle effect. Each particle's place follows from its number and its age, so nothing is kept or
/// updated between frames, and the game's random source is left alone.
class Particles : public Node {
public:
    Particles(Stage& stage, std::string_view recipeName);

    void SetRecipe(std::string_view recipeName);

    /// Starts afresh. The particles of the run before live out their time, as they do after Stop.
    void Play();
    void Stop();

protected:
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override;

private:
    struct Run {
        double startedAt = 0;
        double stoppedAt = std::numeric_limits<double>::infinity();
        std::uint64_t seed = 0;
    };

    const ParticleRecipe* recipe_ = nullptr;
    /// The run before, and the latest.
    std::array<std::optional<Run>, 2> runs_;
};

}  // namespace lw
