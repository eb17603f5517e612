#pragma once

#include <optional>

#include "engine/scene/node.hpp"

namespace lw {

class AssetsProvider;
class HouseAdProvider;

/// Shows the house provider's breaks and its debugger over every scene. While one is up it takes all input.
class HouseAdScreens : Pinned {
public:
    /// The art follows the location that is being played.
    HouseAdScreens(HouseAdProvider& provider, Stage& stage, const AssetsProvider& art);

private:
    void FollowBreak();
    void OpenDebugger();
    Node& Open(std::optional<ScopedNode>& screen, const std::string& name);

    HouseAdProvider& provider_;
    Stage& stage_;
    const AssetsProvider& art_;
    std::optional<ScopedNode> break_;
    std::optional<ScopedNode> debugger_;
    Subscriptions subscriptions_;
};

}  // namespace lw
