/*
 * Keeps a clip and the scheduler time at which it began, and samples the clip by the time since
 * then whenever a brush is applied. Nothing advances between frames.
 */
#include "engine/animation/animator.hpp"

#include <nlohmann/json.hpp>

#include "engine/scene/stage.hpp"

namespace lw {

Clip Clip::Parse(const std::string& text) {
    const auto json = nlohmann::json::parse(text);
    return {ParseDuration(json), json.value("loop", false), Motion::Parse(json), Track::Parse(json, "alpha")};
}

void Animator::Play(std::string_view clipName, float from) {
    clip_ = &stage_.assets.clips.Get(clipName);
    // Starting 0.5 seconds in at time 10 stores 9.5, so the elapsed time reads 0.5 at once.
    startedAt_ = stage_.scheduler.Time() - from;
}

void Animator::SetPlaying(std::string_view clipName, bool playing) {
    if (!playing) return Stop();
    // A clip that does not loop and has run out counts as not playing, so asking again restarts
    // it.
    if (!IsPlaying() || clip_ != &stage_.assets.clips.Get(clipName)) Play(clipName);
}

bool Animator::IsPlaying() const {
    return clip_ && (clip_->loop || stage_.scheduler.Time() - startedAt_ < clip_->duration);
}

void Animator::Apply(Brush& brush) const {
    if (!clip_) return;
    const double elapsed = stage_.scheduler.Time() - startedAt_;
    const auto time = static_cast<float>(clip_->loop ? std::fmod(elapsed, clip_->duration) : elapsed);
    brush.transform = brush.transform * clip_->motion.At(time).ToTransform();
    brush.color.a *= clip_->alpha.At(time, 1);
}

}  // namespace lw
