#pragma once

#include <vector>

#include "engine/animation/rig_data.hpp"
#include "engine/scene/node.hpp"

namespace lw {

/// An animated cut-out figure with one track. It is posed only when it is drawn, so unseen it costs nothing.
/// Without a size of its own its rectangle is that of the figure at rest.
class Rig : public Node {
public:
    enum class Repeat { Once, Loop };

    /// With an animation's name it starts looping that.
    Rig(Stage& stage, std::string_view rigName, std::string_view animation = {});

    /// Becomes another figure, at rest and in its default skin.
    void SetRig(std::string_view rigName);
    void SetSkin(std::string_view skin);
    bool HasSkin(std::string_view skin) const { return data_->skins.contains(skin); }
    std::string_view SkinName() const;

    /// Replaces what is playing and what is queued, starting `from` seconds in. Played once, it holds its last pose.
    void Play(std::string_view animation, Repeat repeat = Repeat::Loop, float from = 0);

    /// Loops from that share of the way through, so that figures side by side are out of step.
    void LoopFrom(std::string_view animation, float share) {
        Play(animation, Repeat::Loop, share * DurationOf(animation));
    }

    /// Plays `delay` seconds after the animation before it began, or by default when that one has run through once.
    void Queue(std::string_view animation, Repeat repeat = Repeat::Loop, std::optional<float> delay = {});

    /// Empty at rest.
    std::string_view CurrentAnimation() const { return Current().name; }
    /// How long the current animation has run.
    float TrackTime() const;
    /// Whether it has run through once.
    bool IsComplete() const;
    float DurationOf(std::string_view animation) const { return data_->FindAnimation(animation).duration; }

    void SetTimeScale(float factor);
    /// Figures face right; mirrored they face left.
    void SetMirrored(bool mirrored) { scale.x = mirrored ? -std::abs(scale.x) : std::abs(scale.x); }

protected:
    Rect BoundsFor(Vec2 extent) const override;
    void Draw(Painter& painter, const Brush& brush, const Rect& bounds) override;

private:
    struct Entry {
        float KeyTime(double now) const;
        Pose BoneAt(std::size_t bone, float keyTime) const;

        const RigData::Animation* animation = nullptr;
        std::string_view name;
        Repeat repeat = Repeat::Once;
        double begin = 0;
        float from = 0;
    };

    double Now() const;
    Entry MakeEntry(std::string_view animation, Repeat repeat, double begin) const;
    std::size_t CurrentIndex() const;
    const Entry& Current() const { return track_[CurrentIndex()]; }
    void ForgetEarlierEntries();

    const RigData* data_ = nullptr;
    const RigData::Skin* skin_ = nullptr;
    /// In order of beginning, and never empty. The one before the current is kept to fade from.
    std::vector<Entry> track_;
    /// Where each bone lies as the rig is drawn, kept so that a frame need not make room for the most that a rig has.
    std::vector<Transform> placed_;
    float timeScale_ = 1;
    double timeOffset_ = 0;
};

}  // namespace lw
