/*
 * Scrolls a column by moving it against the offset. Drags move it at once and are summed up, and
 * Update turns that sum into a speed each frame; after the drag it coasts, glides to a goal or
 * springs back to an end.
 */
#include "engine/ui/scroll_view.hpp"

#include "engine/scene/stage.hpp"

namespace lw {
namespace {

constexpr float Friction = 3;
constexpr float Spring = 16;
constexpr float OverdragResistance = 0.35F;
constexpr float RestingSpeed = 8;

}  // namespace

ScrollView::ScrollView(Stage& stage, float gap, float padding)
    : Node(stage), content_(Add<Column>({.anchor = Anchors::Top, .pivot = Pivots::Top}, gap, padding)) {
    clipsChildren = true;
    subscriptions += Events().dragged.Subscribe([this](Vec2 offset) { Drag(-offset.y); });
    subscriptions += Events().dragEnded.Subscribe([this] { dragging_ = false; });
    // Counts from the pending goal, so that quick wheel steps add up.
    subscriptions += Events().scrolled.Subscribe([this](Vec2 offset) { GlideTo(goal_.value_or(Offset()) - offset.y); });
    subscriptions += stage.pointer.pressed.Subscribe([this] { velocity_ = 0; });
    subscriptions += stage.scheduler.EveryFrame([this](float seconds) { Update(seconds); });
}

float ScrollView::Clamped(float offset) const {
    // Content shorter than the view has no way to go, and clamp must not get an upper bound below
    // the lower.
    return std::clamp(offset, 0.0F, std::max(0.0F, content_.size.y - Bounds().height));
}

void ScrollView::JumpTo(float offset) {
    GlideTo(offset);
    content_.position.y = -*std::exchange(goal_, std::nullopt);
}

void ScrollView::GlideTo(float offset) {
    // The limits depend on the content's size, which is out of date if children have just changed.
    content_.Arrange();
    goal_ = Clamped(offset);
    velocity_ = 0;
}

float ScrollView::OffsetOf(const Node& item) const {
    return content_.ToCanvas().Inverse()(item.CanvasBounds()).y;
}

void ScrollView::Drag(float pixels) {
    dragging_ = true;
    goal_.reset();
    const float wanted = Offset() + pixels;
    const float moved = Clamped(wanted) == wanted ? pixels : pixels * OverdragResistance;
    content_.position.y -= moved;
    draggedThisFrame_ += moved;
}

void ScrollView::Update(float seconds) {
    if (seconds <= 0) return;
    const float dragged = std::exchange(draggedThisFrame_, 0.0F);
    if (dragging_) {
        // Each frame with the finger still keeps 60 % of the speed, so a pause before letting go
        // kills the fling.
        velocity_ = Lerp(velocity_, dragged / seconds, 0.4F);
        return;
    }
    const float offset = Offset() + velocity_ * seconds;
    // Within the ends and without a goal the rest is the offset itself, so only friction acts.
    const float rest = goal_.value_or(Clamped(offset));
    velocity_ *= std::exp(-(rest == offset ? Friction : 2 * Spring) * seconds);
    if (std::abs(velocity_) < RestingSpeed) velocity_ = 0;
    const bool arrived = std::abs(rest - offset) < 0.5F;
    // The distance left shrinks by the same factor over a given time, however it is split into
    // frames: to about 77 % in a sixtieth of a second.
    content_.position.y = arrived ? -rest : -Lerp(rest, offset, std::exp(-Spring * seconds));
    if (arrived) goal_.reset();
}

}  // namespace lw
