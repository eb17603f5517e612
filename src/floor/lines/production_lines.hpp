#pragma once

#include <array>
#include <memory>

#include "core/balance/settings_so.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/lines/line_context.hpp"

namespace lw {

class FirstLineTutorial;
class FloorLayers;
class LinePresenter;
class MinerGenerator;
class MinerSystem;
class Node;

/// Keeps a view for each line that shows, and animates those that the camera sees.
class ProductionLines : Pinned {
public:
    ProductionLines(const LineContext& context, MinerSystem& mining, FloorLayers& floor);
    ~ProductionLines();

    /// It is there once the game has started.
    LinePresenter& FirstLine() const { return *views_.front(); }
    void ChangeMinionsType();

private:
    void Show(MinerGenerator& line);
    void AnimateLinesInSight();

    LineContext context_;
    Node& layer_;
    std::array<std::unique_ptr<LinePresenter>, SettingsSO::LineCount> views_;
    std::unique_ptr<FirstLineTutorial> tutorial_;
    Subscriptions subscriptions_;
};

}  // namespace lw
