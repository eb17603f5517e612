/*
 * Draws a bar whose fill and optional worker follow progress_. Progress sets that value at once
 * and AnimatedProgress moves it over time; Arrange alone turns it into sizes and positions.
 */
#include "shell/widgets/progress_bar_helper.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/scene/stage.hpp"

namespace lw {
namespace {

constexpr float ChangeSeconds = 0.5F;
constexpr float SpriteHeight = 48;

}  // namespace

ProgressBarHelper::ProgressBarHelper(Stage& stage, Tone tone, Mode mode)
    : Image(stage, "ui/bar-track"),
      mode_(mode),
      window_(Add({.anchor = Anchors::Fill})),
      fill_(window_.Add<Image>({.anchor = Anchors::Left, .pivot = Pivots::Left}, Toned("ui/bar-fill", tone))) {
    size = {Theme::ContentWidth, 66};
    // When sliding, the fill keeps its full width and is pushed out to the left, so the part
    // outside must be cut off.
    window_.clipsChildren = mode == Mode::Slide;
}

ProgressBarHelper& ProgressBarHelper::AddFrontBar(Tone tone) {
    auto& front = Add<ProgressBarHelper>({.anchor = Anchors::Fill}, tone, mode_);
    // Under the Fill anchor the constructor's size would be added to this bar's.
    front.size = {};
    front.SetSprite({});
    return front;
}

Label& ProgressBarHelper::AddLabel(const std::string& labelName) {
    // Taken from the height at the time of the call, so resize the bar first; 66 gives text of 37.
    const TextStyle style = Theme::Tag.Sized(std::round(size.y * 0.56F));
    return Add<Label>({.name = labelName, .at = {0, -1}, .size = {-size.y / 2, 0}, .anchor = Anchors::Fill}, "", style);
}

Node& ProgressBarHelper::AddWorker() {
    worker_ = &Add({.anchor = Anchors::Left});
    return *worker_;
}

void ProgressBarHelper::Progress(float progress) {
    progress_ = progress;
    // A change still running would overwrite the new value.
    change_.Cancel();
}

void ProgressBarHelper::AnimatedProgress(float progress, bool isWithWorkerAnim) {
    if (progress == progress_) return change_.Cancel();
    // Starts from the value last reached, not from the first one, so the bar runs ahead of t: from
    // 0 to 1, t of 0.25 and then 0.5 give 0.25 and 0.625. At t = 1 it lands on the target.
    const auto approach = [this, progress](float t) { progress_ = Lerp(progress_, progress, t); };
    change_ = Animate(ChangeSeconds, approach).Play(GetStage().scheduler);
    if (isWithWorkerAnim && worker_) worker_->GetAnimator().Play("trot");
}

void ProgressBarHelper::Arrange() {
    const Vec2 room = Bounds().Size();
    const float reach = room.x * Clamp01(progress_);
    borderScale = fill_.borderScale = room.y / SpriteHeight;
    // Hidden at zero, where the minimum width would still show a stub.
    fill_.visible = reach > 0;
    // A fill narrower than it is high would lose its round ends.
    fill_.size = {mode_ == Mode::Width ? std::max(reach, room.y) : room.x, room.y};
    // Sliding in a room of 400 with a quarter done, the fill stands at 100 - 400 = -300, so its
    // right end is at 100.
    fill_.position.x = mode_ == Mode::Width ? 0 : reach - room.x;
    if (worker_) worker_->position.x = reach;
}

}  // namespace lw
