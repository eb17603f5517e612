#pragma once

#include <array>
#include <vector>

#include "core/state/enums.hpp"
#include "engine/ui/image.hpp"

namespace lw {

class AssetsProvider;
class Particles;

/// The machine in which an egg shakes, cracks and bursts. It is decoration: the workers who come out are a
/// CardReveal's. Its origin is the middle of the cushion.
class Hatchery : public Node {
public:
    enum class Kind { Dome, Vortex };

    /// Seconds from the start to the burst.
    static constexpr float BurstTime = 0.4F;

    /// Where it stands in its parent, and how large.
    struct Framing {
        Vec2 at;
        float scale = 1;
    };

    /// It is seen close up while the egg is whole, and then draws back to make room for the cards.
    Hatchery(Stage& stage, const AssetsProvider& art, Kind kind, Framing closeUp, Framing rest);

    /// Starts over with a whole egg. `light` is the colour that comes out of it.
    void Hatch(RarityType egg, Color light);
    const Node& Egg() const { return *egg_; }

private:
    Node& AddRays(Vec2 at);
    void BuildDome();
    void BuildVortex();
    void BuildEgg(Vec2 at, float eggScale);
    void Reset(RarityType egg, Color light);
    void Crack(int count);
    void Burst();

    const AssetsProvider& art_;
    Framing closeUp_;
    Framing rest_;
    /// What lights up at the burst.
    std::vector<Node*> glows_;
    /// What flies off at the burst, and the clip that it does so with.
    std::vector<std::pair<Node*, const char*>> debris_;
    std::vector<Particles*> bursts_;
    std::array<Node*, 3> lights_{};
    /// The sprite of the whole egg, after which its halves are named.
    std::string shell_;
    Node* egg_ = nullptr;
    Image* bottom_ = nullptr;
    Image* top_ = nullptr;
    Image* cracks_ = nullptr;
    Subscription hatching_;
};

}  // namespace lw
