/*
 * Plays the animations of a rig on a short timeline of entries, each with its own start. Play and
 * Queue write entries; the current one is found from the rig's clock whenever it is needed, so no
 * update step exists. Draw poses the bones from the current entry, fades from the one before it,
 * and then draws the slots in their order. The clock is the scheduler's time, scaled and shifted.
 */
#include "engine/animation/rig.hpp"

#include <array>

#include "engine/scene/stage.hpp"

namespace lw {
namespace {

constexpr double FadeSeconds = 0.12;

/// Limbs and tools swing beyond the resting figure, but not by more than half of it.
Rect Reach(const Rect& rest) {
    return Rect::Between(rest.At({-0.5F, -0.5F}), rest.At({1.5F, 1.5F}));
}

}  // namespace

float Rig::Entry::KeyTime(double now) const {
    if (!animation) return 0;
    const double time = now - begin + from;
    const double duration = animation->duration;
    // Looping and holding work in playing seconds, and the pace then converts to the time of the
    // keys. With duration 2 and pace 0.5, a loop 3 seconds in wraps to 1 and reads the keys at
    // 0.5.
    return static_cast<float>(repeat == Repeat::Loop ? std::fmod(time, duration) : std::min(time, duration)) *
           animation->pace;
}

Pose Rig::Entry::BoneAt(std::size_t bone, float keyTime) const {
    return animation ? animation->bones[bone].At(keyTime) : Pose{};
}

Rig::Rig(Stage& stage, std::string_view rigName, std::string_view animation) : Node(stage) {
    SetRig(rigName);
    if (!animation.empty()) Play(animation);
}

void Rig::SetRig(std::string_view rigName) {
    data_ = &GetStage().assets.rigs.Get(rigName);
    // The skin and the entries point into the rig's data, so both must be replaced once data_ has
    // changed.
    SetSkin("default");
    track_.assign(1, {.begin = Now()});
}

void Rig::SetSkin(std::string_view skin) {
    skin_ = &data_->FindSkin(skin);
}

std::string_view Rig::SkinName() const {
    for (const auto& [name, skin] : data_->skins) {
        if (&skin == skin_) return name;
    }
    return {};
}

double Rig::Now() const {
    return timeOffset_ + GetStage().scheduler.Time() * timeScale_;
}

void Rig::SetTimeScale(float factor) {
    // Shifts the offset so that the clock does not jump. Going from factor 1 to 0.5 at time 10
    // adds 5, and 5 + 10 * 0.5 is still 10.
    timeOffset_ += GetStage().scheduler.Time() * (static_cast<double>(timeScale_) - factor);
    timeScale_ = factor;
}

Rig::Entry Rig::MakeEntry(std::string_view animation, Repeat repeat, double begin) const {
    const RigData::Animation& found = data_->FindAnimation(animation);
    // The name is viewed in the map's key, not in the argument, whose text may be gone before the
    // entry is.
    return {&found, data_->animations.find(animation)->first, repeat, begin};
}

std::size_t Rig::CurrentIndex() const {
    std::size_t index = 0;
    while (index + 1 < track_.size() && track_[index + 1].begin <= Now() + Scheduler::Tolerance) ++index;
    return index;
}

void Rig::ForgetEarlierEntries() {
    while (CurrentIndex() > 1) track_.erase(track_.begin());
}

void Rig::Play(std::string_view animation, Repeat repeat, float from) {
    // Just the current entry stays, to fade from; the queued ones go.
    track_ = {Current(), MakeEntry(animation, repeat, Now())};
    track_.back().from = from;
}

void Rig::Queue(std::string_view animation, Repeat repeat, std::optional<float> delay) {
    ForgetEarlierEntries();
    const Entry& last = track_.back();
    const float wait = delay.value_or(last.animation ? last.animation->duration - last.from : 0);
    // An animation of 2 seconds started 0.5 in leaves a wait of 1.5. If that moment has passed,
    // the new entry begins now, so that its fade is still seen.
    track_.push_back(MakeEntry(animation, repeat, std::max(last.begin + wait, Now())));
}

float Rig::TrackTime() const {
    return static_cast<float>(Now() - Current().begin) + Current().from;
}

bool Rig::IsComplete() const {
    return !Current().animation || TrackTime() + Scheduler::Tolerance >= Current().animation->duration;
}

Rect Rig::BoundsFor(Vec2 extent) const {
    return extent == Vec2{} ? data_->bounds : Node::BoundsFor(extent);
}

void Rig::Draw(Painter& painter, const Brush& brush, const Rect& /*bounds*/) {
    if (!painter.Clip().Overlaps(brush.transform(Reach(data_->bounds)))) return;
    const double now = Now();
    const std::size_t index = CurrentIndex();
    const Entry& entry = track_[index];
    const Entry& before = track_[index > 0 ? index - 1 : 0];
    const float time = entry.KeyTime(now);
    // Falls from 1 to 0: 0.03 seconds in it is 0.75, so the pose is still three quarters the old
    // one. Leaving the rest pose has no fade.
    const float fade =
        index > 0 && before.animation ? Clamp01(static_cast<float>(1 - (now - entry.begin) / FadeSeconds)) : 0;

    std::vector<Transform>& placed = placed_;
    placed.resize(data_->bones.size());
    const auto of = [&](std::optional<std::size_t> bone) -> const Transform& {
        return bone ? placed[*bone] : brush.transform;
    };
    // Parents come before their children in the list, so a parent is already placed when its child
    // asks for it.
    for (std::size_t i = 0; i < data_->bones.size(); ++i) {
        Pose offset = entry.BoneAt(i, time);
        if (fade > 0) offset = offset.Towards(before.BoneAt(i, before.KeyTime(now)), fade);
        placed[i] = of(data_->bones[i].parent) * data_->bones[i].rest.Plus(offset).ToTransform();
    }
    for (std::size_t i = 0; i < data_->slots.size(); ++i) {
        const RigData::SlotMotion* motion = entry.animation ? &entry.animation->slots[i] : nullptr;
        // Sprites and opacity follow the new animation at once; the fade covers the bones alone.
        const Sprite* sprite = motion ? motion->SpriteAt(time, (*skin_)[i]) : (*skin_)[i];
        const Color color = (brush.color * data_->slots[i].color).Faded(motion ? motion->alpha.At(time, 1) : 1);
        if (sprite && color.a > 0) painter.DrawSprite(*sprite, {of(data_->slots[i].bone), color});
    }
}

}  // namespace lw
