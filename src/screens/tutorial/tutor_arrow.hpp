#pragma once

#include "engine/ui/image.hpp"

namespace lw {

/// The side of its target on which an arrow stands.
enum class ArrowPosition { top, bottom, left, right };

/// How the tutorial's arrow stands against its target. By default its tip touches the middle of the side, and a small
/// target gets a shorter arrow.
struct ArrowStance {
    /// How far the tip reaches over the target, in canvas pixels: past an empty margin, say.
    float reach = 0;
    /// The largest the arrow may be, for words that stand close beside the target.
    float largest = 1;
};

/// An arrow that bobs towards the node's origin. The tutorial's overlay has one, and so has every hint.
class TutorArrow : public Node {
public:
    explicit TutorArrow(Stage& stage, ArrowPosition side = ArrowPosition::top);

    void SetArrowDir(ArrowPosition side);
    /// Moves the tip to the middle of that side of a rectangle on the canvas, and `reach` further in.
    void StandBeside(const Rect& target, float reach = 0);

    Image& arrow;

private:
    Vec2 edge_;
};

/// A smaller arrow with its tip at `at`, hidden until there is something to hint at.
TutorArrow& AddHint(Node& parent, const std::string& name, Vec2 at, ArrowPosition side = ArrowPosition::top);

}  // namespace lw
