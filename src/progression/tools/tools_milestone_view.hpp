#pragma once

#include "core/state/enums.hpp"
#include "engine/ui/image.hpp"

namespace lw {

class Label;

/// One tool level on the tools screen: its tool or a lock, over its multiplier.
class ToolsMilestoneView : public Image {
public:
    /// A tag on the cell's top edge: the tool that works now, or the one that an ad would give.
    enum class Mark { None, Now, Next };

    ToolsMilestoneView(Stage& stage, int level);

    void SetMilestoneState(ToolMilestoneState state);
    void SetMark(Mark mark);

private:
    Image& toolIcon_;
    Image& lockedIcon_;
    Label& multiplierText_;
    Image& tag_;
    Label& tagText_;
};

}  // namespace lw
