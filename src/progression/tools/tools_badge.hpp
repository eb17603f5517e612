#pragma once

#include <cstdint>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"

namespace lw {

class Node;
class PlayerData;
class RoundBadge;
class TabBarScreensNavigationSystem;
class ToolsScreenPresenter;

/// Shows on the main screen how long the tool still runs, and leads to the tools tab.
class ToolsBadge : Pinned {
public:
    ToolsBadge(const PlayerData& player, Node& badges, TabBarScreensNavigationSystem& tabs,
               const ToolsScreenPresenter& toolsScreen);

private:
    void ShowTimeLeft(std::int64_t seconds, int level);

    RoundBadge& badge_;
    Subscriptions subscriptions_;
};

}  // namespace lw
