#pragma once

#include "core/state/enums.hpp"
#include "engine/ui/image.hpp"

namespace lw {

class Label;

/// One tool level on the tools screen: its tool or a lock, over its multiplier.
class ToolsMilestoneView : public Image {
public:
    ToolsMilestoneView(Stage& stage, int level);

    void SetMilestoneState(ToolMilestoneState state);

private:
    Image& toolIcon_;
    Image& lockedIcon_;
    Label& multiplierText_;
};

}  // namespace lw
