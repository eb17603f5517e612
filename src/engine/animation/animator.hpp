#pragma once

#include <string_view>

#include "engine/animation/keyframes.hpp"
#include "engine/graphics/painter.hpp"

namespace lw {

class Stage;

/// A named motion for any node, from assets/clips: "duration", "loop", the tracks of a Motion, and "alpha".
struct Clip {
    static Clip Parse(const std::string& text);

    float duration = 1;
    bool loop = false;
    Motion motion;
    Track alpha;
};

/// Plays one clip at a time on its node. The pose is worked out when the node is drawn, so unseen it costs nothing.
class Animator {
public:
    explicit Animator(Stage& stage) : stage_(stage) {}

    /// Starts this far into the clip. One that does not loop holds its last pose.
    void Play(std::string_view clipName, float from = 0);
    /// The node returns to its rest.
    void Stop() { clip_ = nullptr; }
    /// Starts the clip unless it is already playing, or stops it.
    void SetPlaying(std::string_view clipName, bool playing);
    bool IsPlaying() const;

    void Apply(Brush& brush) const;

private:
    Stage& stage_;
    const Clip* clip_ = nullptr;
    double startedAt_ = 0;
};

}  // namespace lw
