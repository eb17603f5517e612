/*
 * Moves the view up and down the world by drag, fling, wheel and programmed glide, and aims the
 * stage's camera late in each frame. Drags act at once through Push and are summed up for Update,
 * which measures the fling while the finger is down and coasts once it is up. The position is kept
 * as a distance from home, and SetY holds it to the limits plus the soft zone.
 */
#include "floor/camera/drag_camera.hpp"

#include <utility>

#include "core/state/game_state.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"
#include "floor/camera/camera_shake.hpp"
#include "floor/floor_geometry.hpp"

namespace lw {
namespace {

/// Past a limit a drag slows down over this distance, and stops at the world's very end.
constexpr float SoftZone = MainCameraHelper::Margin;
constexpr float GlideSeconds = 0.6F;
constexpr float MaxSpeed = 14000;
// A fling slower than this stops, rather than creeping on.
constexpr float RestSpeed = 12;

// Rates, per second.
constexpr float RubberBand = 20;
constexpr float Friction = 2.6F;
constexpr float WheelDampening = 16;
constexpr float FlingTracking = 30;

/// The part of the way that an exponential approach covers in that time.
float Share(float rate, float seconds) {
    // Two half steps cover as much as one whole, so motion does not depend on the frame rate. A
    // rate of 16 covers about 23 % in a sixtieth of a second.
    return 1 - std::exp(-rate * seconds);
}

bool PointsAtSurfaceManager(TutorialSteps step) {
    return step == TutorialSteps::ShowShopManagerArrow || step == TutorialSteps::ShowElevatorManagerArrow;
}

}  // namespace

DragCamera::DragCamera(Node& world, const GameState& state, const CameraShake& shake)
    : stage_(world.GetStage()), shake_(shake), limits_(stage_, state) {
    subscriptions_ += world.Events().dragged.Subscribe([this](Vec2 offset) { Drag(-offset.y); });
    subscriptions_ += world.Events().dragEnded.Subscribe([this] { isDragging_ = false; });
    subscriptions_ += world.Events().scrolled.Subscribe([this](Vec2 offset) { Scroll(-offset.y); });
    subscriptions_ += stage_.pointer.pressed.Subscribe([this] { Stop(); });
    subscriptions_ += stage_.scheduler.EveryLateFrame([this](float seconds) { Update(seconds); });
    // The tutorial's overlay takes all drags, so a player who had scrolled away could never reach what it points at.
    subscriptions_ += state.tutorialStep.Changed().Subscribe([this](TutorialSteps step) {
        if (PointsAtSurfaceManager(step)) ReturnHome();
    });
    // Gives the stage its camera before the first frame.
    Aim();
}

void DragCamera::MoveToPosition(Vec2 center) {
    BlockFingerInput();
    // Update goes on coasting during the glide, so a leftover fling or wheel move would push
    // against it.
    Stop();
    // The limits are asked at every step, so the glide heeds them if they move meanwhile.
    const auto travel = [this, from = Y(), to = center.y](float t) { SetY(Lerp(from, WithinLimits(to), t)); };
    glide_ = Animate(GlideSeconds, travel, Ease::InOutSine).Play(stage_.scheduler);
}

void DragCamera::BlockFingerInput() {
    isBlocked_ = true;
    isDragging_ = false;
}

float DragCamera::WithinLimits(float y) const {
    return std::clamp(y, limits_.GetTopLimit(), limits_.GetBottomLimit());
}

void DragCamera::SetY(float y) {
    fromHome_ =
        std::clamp(y, limits_.GetTopLimit() - SoftZone, limits_.GetBottomLimit() + SoftZone) - limits_.GetHome();
}

void DragCamera::Stop() {
    velocity_ = draggedThisFrame_ = remainingDelta_ = 0;
}

void DragCamera::ReturnHome() {
    // Otherwise the drag under way could carry the camera off again.
    if (isDragging_) stage_.pointer.Cancel();
    Stop();
    fromHome_ = 0;
    Aim();
}

void DragCamera::Drag(float pixels) {
    if (!TakesInput()) return;
    isDragging_ = true;
    draggedThisFrame_ += pixels;
    Push(pixels);
}

void DragCamera::Scroll(float pixels) {
    if (!TakesInput() || isDragging_) return;
    velocity_ = 0;
    // The wheel's remaining way is cut at the limit: with 100 to go, 80 pending and 50 more make
    // 100. Turning back then takes effect at once.
    remainingDelta_ = WithinLimits(Y() + remainingDelta_ + pixels) - Y();
}

void DragCamera::Push(float pixels) {
    const float target = Y() + pixels;
    const float limit = WithinLimits(target);
    // True within the limits, and beyond them for a move back inwards, which meets no resistance.
    if ((target - limit) * pixels <= 0) return SetY(target);
    // The resistance is summed up over the move, so the result does not depend on how finely it is reported.
    const float outward = std::copysign(1.0F, pixels);
    const float overBefore = std::max(0.0F, (Y() - limit) * outward);
    // Only the part of the move that lies beyond the limit is resisted.
    const float pushedOver = (target - limit) * outward - overBefore;
    // The rest of the zone shrinks exponentially: a push of one zone's length from the limit gets
    // 63 % into it, and no push gets past its end.
    SetY(limit + outward * (SoftZone - (SoftZone - overBefore) * std::exp(-pushedOver / SoftZone)));
}

void DragCamera::Update(float seconds) {
    isDragging_ ? MeasureFling(seconds) : Coast(seconds);
    Aim();
}

void DragCamera::MeasureFling(float seconds) {
    // Leaves the dragged distance for the next frame and avoids dividing by zero.
    if (seconds <= 0) return;
    // A resting finger counts as speed zero, so holding still before letting go wears the fling
    // down.
    const float speed = std::clamp(std::exchange(draggedThisFrame_, 0) / seconds, -MaxSpeed, MaxSpeed);
    velocity_ = Lerp(velocity_, speed, Share(FlingTracking, seconds));
}

void DragCamera::Coast(float seconds) {
    if (const float back = WithinLimits(Y()) - Y(); back != 0) {
        velocity_ = 0;
        // A third of the way back in a sixtieth of a second. The last unit is taken whole, as
        // shares alone would never arrive.
        SetY(Y() + back * (std::abs(back) < 1 ? 1 : Clamp01(seconds * RubberBand)));
    }
    const float wheeled = remainingDelta_ * (std::abs(remainingDelta_) < 1 ? 1 : Share(WheelDampening, seconds));
    remainingDelta_ -= wheeled;
    velocity_ *= std::abs(velocity_) < RestSpeed ? 0 : 1 - Share(Friction, seconds);
    // Going through Push, a fling past the limit is slowed like a drag; the next frame ends it and
    // starts the way back.
    if (const float step = wheeled + velocity_ * seconds; step != 0) Push(step);
}

void DragCamera::Aim() {
    const CameraShake::Jolt jolt = shake_.Current(stage_.Size());
    // The jolt is added only to the aim, never to the stored position, so a shake leaves no drift.
    stage_.SetCamera(Vec2{FloorGeometry::Width / 2, Y()} + jolt.offset, jolt.degrees, jolt.zoom);
}

}  // namespace lw
