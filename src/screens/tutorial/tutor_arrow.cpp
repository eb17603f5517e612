/*
 * Turns and places an arrow so that its tip meets a chosen side of a target. SetArrowDir has to
 * come before StandBeside, which uses the edge it stored.
 */
#include "screens/tutorial/tutor_arrow.hpp"

#include <array>

#include "engine/animation/animator.hpp"

namespace lw {

TutorArrow::TutorArrow(Stage& stage, ArrowPosition side) : Node(stage), arrow(Add<Image>({}, "tutorial/arrow")) {
    SetArrowDir(side);
}

void TutorArrow::SetArrowDir(ArrowPosition side) {
    struct Stance {
        Vec2 edge;
        float rotation;
    };
    // Listed in the order of ArrowPosition, whose value is the index.
    static constexpr std::array<Stance, 4> Stances{
        {{Pivots::Top, 0}, {Pivots::Bottom, 180}, {Pivots::Left, -90}, {Pivots::Right, 90}}};
    const Stance& stance = Stances.at(static_cast<std::size_t>(side));
    edge_ = stance.edge;
    arrow.rotation = stance.rotation;
    arrow.GetAnimator().Play("point");
}

void TutorArrow::StandBeside(const Rect& target, float reach) {
    // Doubling the half-size step gives a length of 1: from the top it is (0, 1), so a reach of 10
    // moves the tip 10 down.
    const Vec2 inwards = (Pivots::Center - edge_) * 2;
    position = target.At(edge_) + inwards * reach;
}

TutorArrow& AddHint(Node& parent, const std::string& name, Vec2 at, ArrowPosition side) {
    auto& hint = parent.Add<TutorArrow>({.at = at, .scale = 0.66F, .visible = false}, side);
    // The name goes to the picture inside, not to the node that is returned.
    hint.arrow.name = name;
    return hint;
}

}  // namespace lw
