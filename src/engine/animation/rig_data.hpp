#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/keyframes.hpp"
#include "engine/graphics/color.hpp"

namespace lw {

struct Assets;
struct Sprite;

/// A cut-out figure as read from assets/rigs; docs/assets.md describes the files.
struct RigData {
    static constexpr std::size_t MaxBones = 96;

    struct Bone {
        std::optional<std::size_t> parent;
        Pose rest;
    };

    struct Slot {
        std::optional<std::size_t> bone;
        Color color;
    };

    /// A sprite or none for each slot.
    using Skin = std::vector<const Sprite*>;

    struct SlotMotion {
        struct Swap {
            float time;
            /// Empty stands for the skin's own sprite, and a null sprite hides the slot.
            std::optional<const Sprite*> sprite;
        };

        const Sprite* SpriteAt(float time, const Sprite* own) const;

        std::vector<Swap> swaps;
        Track alpha;
    };

    struct Animation {
        float duration = 1;
        /// Key time per second: not 1 when the keys are borrowed from an animation of another length.
        float pace = 1;
        std::vector<Motion> bones;
        std::vector<SlotMotion> slots;
    };

    static RigData Parse(std::string_view name, const std::string& text, Assets& assets);

    /// A base is only there to be extended, and need not be complete.
    static bool IsBase(std::string_view name) { return name.starts_with("bases/"); }

    /// These throw an AssetError when there is none of that name.
    const Skin& FindSkin(std::string_view skinName) const;
    const Animation& FindAnimation(std::string_view animationName) const;

    std::string name;
    /// Parents come before their children.
    std::vector<Bone> bones;
    /// Back to front.
    std::vector<Slot> slots;
    std::map<std::string, Skin, std::less<>> skins;
    std::map<std::string, Animation, std::less<>> animations;
    /// Around the default skin at rest.
    Rect bounds;
};

}  // namespace lw
