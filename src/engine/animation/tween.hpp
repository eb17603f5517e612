#pragma once

#include <functional>
#include <vector>

#include "engine/animation/ease.hpp"
#include "engine/scene/node.hpp"

namespace lw {

class Scheduler;

/// A change over time. It does nothing until it is played, alone or in a Sequence.
struct Tween {
    using Apply = std::function<void(float)>;

    Subscription Play(Scheduler& scheduler) const;

    float seconds = 0;
    Ease ease = Ease::Linear;
    /// Called when the tween begins, so that it can start from the value of that moment.
    std::function<Apply()> begin;
};

/// Calls `apply` with the eased progress on every frame, the last time with exactly 1.
Tween Animate(float seconds, Tween::Apply apply, Ease ease = Ease::Linear);

/// These do nothing once their node is gone.
Tween MoveTo(Node& node, Vec2 position, float seconds, Ease ease = Ease::OutQuad);
Tween ResizeTo(Node& node, Vec2 size, float seconds, Ease ease = Ease::OutQuad);
Tween ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease = Ease::OutQuad);
Tween ScaleTo(Node& node, float scale, float seconds, Ease ease = Ease::OutQuad);
Tween RotateTo(Node& node, float degrees, float seconds, Ease ease = Ease::OutQuad);
Tween FadeTo(Node& node, float alpha, float seconds, Ease ease = Ease::OutQuad);
Tween TintTo(Node& node, Color tint, float seconds, Ease ease = Ease::OutQuad);

/// Tweens and calls on one time line:
///
///     motion_ = Sequence().Then(FadeTo(panel, 1, 0.3F)).With(ScaleTo(panel, 1, 0.3F)).Call(done).Play(scheduler);
///
/// Steps run in order of time, also when one frame passes several. A call may cancel its own sequence.
class Sequence {
public:
    /// After everything so far.
    Sequence& Then(Tween tween) { return At(end_, std::move(tween)); }
    /// Together with the step added last.
    Sequence& With(Tween tween) { return At(lastStart_, std::move(tween)); }
    Sequence& Wait(float seconds);
    Sequence& Call(std::function<void()> action) { return At(end_, std::move(action)); }

    /// At a time counted from the start of the sequence.
    Sequence& At(float time, Tween tween);
    Sequence& At(float time, std::function<void()> action);

    /// The first step is taken on the next frame.
    Subscription Play(Scheduler& scheduler) const;

private:
    struct Step {
        /// False until the step has been applied at its end.
        bool Advance(double time);

        float start = 0;
        Tween tween;
        Tween::Apply apply;
        bool done = false;
    };

    /// In order of their starts.
    std::vector<Step> steps_;
    float lastStart_ = 0;
    float end_ = 0;
};

}  // namespace lw
