/*
 * Reads keyed tracks from JSON and samples them at a time. A Motion bundles five tracks into one
 * pose, with rest values of 0 for offsets and 1 for scales, so a missing track changes nothing.
 */
#include "engine/animation/keyframes.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace lw {

Track Track::Parse(const nlohmann::json& owner, const char* key) {
    Track track;
    if (!owner.contains(key)) return track;
    for (const auto& entry : owner.at(key)) {
        const Ease ease = entry.size() > 2 ? ParseEase(entry[2].get<std::string>()) : Ease::InOutSine;
        track.keys_.push_back({entry.at(0).get<float>(), entry.at(1).get<float>(), ease});
    }
    // At takes the first later key as the end of its span, so it relies on this order. Two keys at
    // the same time are allowed and make a jump.
    if (!std::ranges::is_sorted(track.keys_, {}, &Key::time)) {
        throw std::runtime_error(fmt::format("the keys of \"{}\" must be in order of time", key));
    }
    return track;
}

float Track::At(float time, float rest) const {
    if (keys_.empty()) return rest;
    const auto next = std::ranges::find_if(keys_, [time](const Key& key) { return key.time > time; });
    if (next == keys_.begin()) return next->value;
    const Key& key = *std::prev(next);
    if (next == keys_.end()) return key.value;
    // The divisor is above zero, since key.time <= time < next->time. Linear keys (0, 10) and (2,
    // 20) at time 0.5 give progress 0.25 and the value 12.5.
    return Lerp(key.value, next->value, Eased(key.ease, (time - key.time) / (next->time - key.time)));
}

Motion Motion::Parse(const nlohmann::json& tracks) {
    // Each axis falls back to "scale" by itself, so a file can give "scale" and override just one
    // axis.
    const auto axis = [&](const char* key) { return Track::Parse(tracks, tracks.contains(key) ? key : "scale"); };
    return {Track::Parse(tracks, "x"), Track::Parse(tracks, "y"), Track::Parse(tracks, "rotation"), axis("scaleX"),
            axis("scaleY")};
}

Pose Motion::At(float time) const {
    return {{x.At(time, 0), y.At(time, 0)}, rotation.At(time, 0), {scaleX.At(time, 1), scaleY.At(time, 1)}};
}

float ParseDuration(const nlohmann::json& owner) {
    const float duration = owner.at("duration");
    if (duration <= 0) throw std::runtime_error("\"duration\" must be above zero");
    return duration;
}

}  // namespace lw
