#pragma once

#include "engine/ui/image.hpp"

namespace lw {

/// The side of its target on which an arrow stands.
enum class ArrowPosition { top, bottom, left, right };

/// An arrow that bobs towards the node's origin. The tutorial's overlay has one, and so has every hint.
class TutorArrow : public Node {
public:
    explicit TutorArrow(Stage& stage, ArrowPosition side = ArrowPosition::top);

    void SetArrowDir(ArrowPosition side);
    /// Moves the tip to the middle of that side of a rectangle on the canvas.
    void StandBeside(const Rect& target);

    Image& arrow;

private:
    Vec2 edge_;
};

/// A smaller arrow with its tip at `at`, hidden until there is something to hint at.
TutorArrow& AddHint(Node& parent, const std::string& name, Vec2 at, ArrowPosition side = ArrowPosition::top);

}  // namespace lw
