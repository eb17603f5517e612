/*
 * Turns a rig file into data that can be drawn. Flatten first merges the file with those it
 * extends, still as JSON; RigReader then resolves names to indexes and sprites; the resting bounds
 * come last, as they need the finished bones and default skin. Bones and slots are kept in lists,
 * and skins and animations run parallel to them by index, so the order of these lists must not
 * change after reading.
 */
#include "engine/animation/rig_data.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "engine/assets/assets.hpp"
#include "engine/graphics/sprite.hpp"

namespace lw {
namespace {

using nlohmann::json;

// Bounds three kinds of chain that could go round in circles: files that extend, animations that
// are like others, and variables within sprite names.
constexpr int MaxInheritance = 8;

json::iterator FindNamed(json& list, const json& name) {
    return std::find_if(list.begin(), list.end(), [&](const json& item) { return item.at("name") == name; });
}

// An item with a known name keeps its place and takes over just the fields given. A new one goes
// in front of the item that "before" names, or at the end if there is none: "c" before "b" turns
// a, b into a, c, b. For slots this is the drawing order.
void MergeByName(json& list, const json& changes) {
    for (const json& change : changes) {
        if (const auto known = FindNamed(list, change.at("name")); known != list.end()) {
            known->update(change);
        } else {
            list.insert(FindNamed(list, change.value("before", "")), change);
        }
    }
}

/// The file's content laid over everything that it extends.
json Flatten(const std::string& text, const AssetFolder& rigs, int depth = 0) {
    if (depth > MaxInheritance) throw std::runtime_error("it extends itself");
    const json own = json::parse(text);
    json whole{{"sprites", json::object()},
               {"skins", json::object()},
               {"animations", json::object()},
               {"bones", json::array()},
               {"slots", json::array()}};
    if (own.contains("extends")) {
        // The base is flattened first and replaces the empty frame, so that this file's own
        // entries are laid on top and win.
        rigs.Read(own["extends"].get<std::string>(),
                  [&](const std::string& base) { whole = Flatten(base, rigs, depth + 1); });
    }
    // This merge is shallow: an animation or skin defined again replaces the inherited one whole,
    // while bones and slots are merged field by field.
    for (const char* key : {"sprites", "skins", "animations"}) whole[key].update(own.value(key, json::object()));
    for (const char* key : {"bones", "slots"}) MergeByName(whole[key], own.value(key, json::array()));
    return whole;
}

class RigReader {
public:
    RigReader(json file, Assets& assets) : file_(std::move(file)), assets_(assets) {}

    RigData Read(std::string_view name) {
        RigData rig{.name = std::string(name)};
        for (const json& bone : file_["bones"]) rig.bones.push_back(ReadBone(bone, rig.bones.size()));
        for (const json& slot : file_["slots"]) rig.slots.push_back(ReadSlot(slot));
        // Does nothing if the file has a default skin. Otherwise an empty one is added, which
        // ReadSkin fills with the slots' own sprites; SetRig and RestingBounds rely on its being
        // there.
        file_["skins"].emplace("default", json::object());
        for (const auto& [key, skin] : file_["skins"].items()) rig.skins[key] = ReadSkin(skin);
        for (const auto& [key, animation] : file_["animations"].items()) rig.animations[key] = ReadAnimation(animation);
        return rig;
    }

private:
    std::size_t IndexOf(const char* list, const json& name) {
        const auto found = FindNamed(file_[list], name);
        if (found == file_[list].end())
            throw std::runtime_error(fmt::format("{} is not among its {}", name.dump(), list));
        return static_cast<std::size_t>(found - file_[list].begin());
    }

    std::optional<std::size_t> BoneUnder(const json& owner, const char* key) {
        return owner.contains(key) ? std::optional(IndexOf("bones", owner[key])) : std::nullopt;
    }

    const Sprite* ReadSprite(std::string name) {
        // A variable's value may hold further variables, hence the rounds. If "tool" is
        // "axe_{kind}" and "kind" is "iron", "{tool}" becomes "axe_{kind}" in the first round and
        // "axe_iron" in the second.
        for (int round = 0; round < MaxInheritance && name.find('{') != std::string::npos; ++round) {
            for (const auto& [variable, value] : file_["sprites"].items()) {
                const std::size_t at = name.find('{' + variable + '}');
                if (at != std::string::npos) name.replace(at, variable.size() + 2, value.get<std::string>());
            }
        }
        // An empty name is a valid way to say that nothing is drawn, and gives null.
        return name.empty() ? nullptr : &assets_.sprites.Get(name);
    }

    RigData::Bone ReadBone(const json& bone, std::size_t index) {
        if (index >= RigData::MaxBones)
            throw std::runtime_error(fmt::format("it has over {} bones", RigData::MaxBones));
        const auto parent = BoneUnder(bone, "parent");
        // An empty optional compares below any index, so a bone without a parent passes. The order
        // matters because bones are placed in a single pass, here and in Rig::Draw.
        if (parent >= index) throw std::runtime_error(bone.at("name").dump() + " must come after its parent");
        // Serves as the default for both axes, so "scaleX" or "scaleY" can override it alone.
        const float scale = bone.value("scale", 1.0F);
        return {parent,
                {{bone.value("x", 0.0F), bone.value("y", 0.0F)},
                 bone.value("rotation", 0.0F),
                 {bone.value("scaleX", scale), bone.value("scaleY", scale)}}};
    }

    RigData::Slot ReadSlot(const json& slot) {
        const auto tint = Color::Parse(slot.value("tint", "#FFFFFF"));
        if (!tint) throw std::runtime_error("a tint must be written #RRGGBB");
        return {BoneUnder(slot, "bone"), tint->Faded(slot.value("alpha", 1.0F))};
    }

    RigData::Skin ReadSkin(const json& changes) {
        RigData::Skin skin;
        // Starts from each slot's own sprite, so a skin lists just what differs. The result has
        // one place per slot, null where nothing is drawn.
        for (const json& slot : file_["slots"]) skin.push_back(ReadSprite(slot.value("sprite", "")));
        for (const auto& [slot, sprite] : changes.items()) skin[IndexOf("slots", slot)] = ReadSprite(sprite);
        return skin;
    }

    RigData::SlotMotion ReadSlotMotion(const json& tracks) {
        RigData::SlotMotion motion{.alpha = Track::Parse(tracks, "alpha")};
        for (const json& key : tracks.value("sprite", json::array())) {
            // A null in the file means the sprite of the skin in use, and is kept as an empty
            // optional. An empty name is a null sprite and hides the slot.
            motion.swaps.push_back({key.at(0), key.at(1).is_null() ? std::nullopt : std::optional(ReadSprite(key[1]))});
        }
        return motion;
    }

    RigData::Animation ReadAnimation(const json& source, int depth = 0) {
        if (source.contains("like")) return ReadBorrowed(source, depth);
        RigData::Animation animation{.duration = ParseDuration(source)};
        // Sized for all bones and slots, so that drawing can index without a check. Those the
        // animation leaves out have empty tracks and stay at rest.
        animation.bones.resize(file_["bones"].size());
        animation.slots.resize(file_["slots"].size());
        // These copies need names of their own: items() refers to the object it is called on, and
        // a temporary would be gone before the loop ran.
        const json bones = source.value("bones", json::object());
        const json slots = source.value("slots", json::object());
        for (const auto& [bone, tracks] : bones.items())
            animation.bones[IndexOf("bones", bone)] = Motion::Parse(tracks);
        for (const auto& [slot, tracks] : slots.items())
            animation.slots[IndexOf("slots", slot)] = ReadSlotMotion(tracks);
        return animation;
    }

    RigData::Animation ReadBorrowed(const json& source, int depth) {
        if (depth > MaxInheritance) throw std::runtime_error("an animation is like itself");
        auto animation = ReadAnimation(file_["animations"].at(source["like"].get<std::string>()), depth + 1);
        const float duration = source.contains("duration") ? ParseDuration(source) : animation.duration;
        // Stretches the borrowed keys to the new duration without touching them. Borrowing 2
        // seconds as 4 gives a pace of 2 / 4 = 0.5, so the keys at 2 are reached after 4 seconds.
        // The pace multiplies along a chain of borrowings, and without a new duration it is
        // unchanged.
        animation.pace *= std::exchange(animation.duration, duration) / duration;
        return animation;
    }

    json file_;
    Assets& assets_;
};

Rect RestingBounds(const RigData& rig) {
    std::vector<Transform> placed;
    const auto of = [&](std::optional<std::size_t> bone) { return bone ? placed[*bone] : Transform{}; };
    // Composes the bones as Rig::Draw does, but without any animation.
    for (const auto& bone : rig.bones) placed.push_back(of(bone.parent) * bone.rest.ToTransform());
    Vec2 min;
    Vec2 max;
    const RigData::Skin& skin = rig.FindSkin("default");
    for (std::size_t i = 0; i < skin.size(); ++i) {
        // Slots that would not be drawn at rest must not widen the bounds.
        if (!skin[i] || rig.slots[i].color.a == 0) continue;
        const Rect part = of(rig.slots[i].bone)(skin[i]->bounds);
        min = {std::min(min.x, part.x), std::min(min.y, part.y)};
        max = {std::max(max.x, part.Right()), std::max(max.y, part.Bottom())};
    }
    return Rect::Between(min, max);
}

// Gives a reference into the map, not a copy, so that a Rig can hold on to its address. An unknown
// key throws an error that names the rig.
const auto& Find(const auto& map, std::string_view key, std::string_view kind, std::string_view rig) {
    const auto found = map.find(key);
    if (found == map.end()) throw AssetError(fmt::format("the rig {} has no {} \"{}\"", rig, kind, key));
    return found->second;
}

}  // namespace

RigData RigData::Parse(std::string_view name, const std::string& text, Assets& assets) {
    RigData rig = RigReader(Flatten(text, assets.rigs), assets).Read(name);
    rig.bounds = RestingBounds(rig);
    return rig;
}

const RigData::Skin& RigData::FindSkin(std::string_view skinName) const {
    return Find(skins, skinName, "skin", name);
}

const RigData::Animation& RigData::FindAnimation(std::string_view animationName) const {
    return Find(animations, animationName, "animation", name);
}

const Sprite* RigData::SlotMotion::SpriteAt(float time, const Sprite* own) const {
    if (swaps.empty()) return own;
    // The search starts at the second swap, so there is always one before the result, and the
    // first also holds ahead of its own time. With swaps at 0.2 and 0.5, time 0.1 gives the first
    // and 0.5 the second.
    const auto next =
        std::find_if(swaps.begin() + 1, swaps.end(), [time](const Swap& swap) { return swap.time > time; });
    return std::prev(next)->sprite.value_or(own);
}

}  // namespace lw
