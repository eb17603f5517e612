#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/animation/ease.hpp"
#include "engine/math/geometry.hpp"

namespace lw {

/// One number over time, written `[[time, value], [time, value, "ease"], ...]`. A key's ease leads to the next key.
class Track {
public:
    /// The track under this key of a JSON object; empty when there is none.
    static Track Parse(const nlohmann::json& owner, const char* key);

    /// Outside the keys the nearest one holds. An empty track gives `rest`.
    float At(float time, float rest) const;

private:
    struct Key {
        float time;
        float value;
        Ease ease;
    };

    std::vector<Key> keys_;
};

/// An offset from a resting place.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};

    Transform ToTransform() const { return Transform::Of(position, rotation, scale); }
    Pose Plus(const Pose& offset) const {
        return {position + offset.position, rotation + offset.rotation, scale * offset.scale};
    }
    Pose Towards(const Pose& other, float t) const {
        return {Lerp(position, other.position, t), Lerp(rotation, other.rotation, t), Lerp(scale, other.scale, t)};
    }
};

/// A pose over time: the tracks "x", "y", "rotation", and "scale" or "scaleX" and "scaleY".
struct Motion {
    static Motion Parse(const nlohmann::json& tracks);
    Pose At(float time) const;

    Track x;
    Track y;
    Track rotation;
    Track scaleX;
    Track scaleY;
};

/// The "duration" of an animation or clip, which must be above zero.
float ParseDuration(const nlohmann::json& owner);

}  // namespace lw
