/*
 * A property tween holds a reference to its node and reads the starting value only when it begins,
 * which gives the function that applies progress. A Sequence keeps steps sorted by start time;
 * playing it copies them into a scheduler task that adds up the seconds it is given and advances
 * the steps until all are done. A lone tween is played as a sequence of one step.
 */
#include "engine/animation/tween.hpp"

#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

template <class Value>
Tween Change(Node& node, Value Node::*field, Value target, float seconds, Ease ease) {
    return {seconds, ease, [ref = NodeRef(&node), field, target]() -> Tween::Apply {
                // Read here rather than when the tween is built, so a tween queued behind another
                // starts where that one left the field. If the node is gone, `target` merely fills
                // the place, as nothing is applied.
                const Value from = ref.Get() ? ref.Get()->*field : target;
                return [ref, field, from, target](float t) {
                    if (Node* alive = ref.Get()) alive->*field = Lerp(from, target, t);
                };
            }};
}

}  // namespace

Subscription Tween::Play(Scheduler& scheduler) const {
    return Sequence().Then(*this).Play(scheduler);
}

Tween Animate(float seconds, Tween::Apply apply, Ease ease) {
    return {seconds, ease, [apply = std::move(apply)] { return apply; }};
}

Tween MoveTo(Node& node, Vec2 position, float seconds, Ease ease) {
    return Change(node, &Node::position, position, seconds, ease);
}

Tween ResizeTo(Node& node, Vec2 size, float seconds, Ease ease) {
    return Change(node, &Node::size, size, seconds, ease);
}

Tween ScaleTo(Node& node, Vec2 scale, float seconds, Ease ease) {
    return Change(node, &Node::scale, scale, seconds, ease);
}

Tween ScaleTo(Node& node, float scale, float seconds, Ease ease) {
    return ScaleTo(node, {scale, scale}, seconds, ease);
}

Tween RotateTo(Node& node, float degrees, float seconds, Ease ease) {
    return Change(node, &Node::rotation, degrees, seconds, ease);
}

Tween FadeTo(Node& node, float alpha, float seconds, Ease ease) {
    return Change(node, &Node::alpha, alpha, seconds, ease);
}

Tween TintTo(Node& node, Color tint, float seconds, Ease ease) {
    return Change(node, &Node::tint, tint, seconds, ease);
}

bool Sequence::Step::Advance(double time) {
    if (done) return true;
    const double elapsed = time - start + Scheduler::Tolerance;
    if (elapsed < 0) return false;
    if (!apply) apply = tween.begin();
    // A step of zero seconds is done on its first advance, so the division below is not reached
    // with a zero length.
    done = elapsed >= tween.seconds;
    apply(done ? 1 : Eased(tween.ease, static_cast<float>(elapsed / tween.seconds)));
    return done;
}

Sequence& Sequence::Wait(float seconds) {
    return Then(Animate(seconds, [](float) {}));
}

Sequence& Sequence::At(float time, Tween tween) {
    lastStart_ = time;
    end_ = std::max(end_, time + tween.seconds);
    // A new step goes behind those with an equal start, so steps at the same time run in the order
    // they were added.
    steps_.insert(std::ranges::upper_bound(steps_, time, {}, &Step::start), {time, std::move(tween)});
    return *this;
}

Sequence& Sequence::At(float time, std::function<void()> action) {
    return At(time, Animate(0, [action = std::move(action)](float) { action(); }));
}

Subscription Sequence::Play(Scheduler& scheduler) const {
    return scheduler.Run([steps = steps_, time = 0.0](double seconds, const Link& link) mutable {
        time += seconds;
        bool allDone = true;
        for (Step& step : steps) {
            // An earlier step may have cancelled the sequence, and the rest must then not run.
            // Unfinished steps do not end the loop, because steps can overlap.
            if (link.IsActive()) allDone &= step.Advance(time);
        }
        return !allDone;
    });
}

}  // namespace lw
