#pragma once

#include <vector>

namespace lw {

class AdButton;
class Button;
class Image;
class Label;
class Node;
class ProgressBarHelper;
class TextButton;
class ToolsMilestoneView;
struct Services;

struct ToolsScreenLayout {
    Image& toolIcon;
    Label& speedInfoText;
    /// Says over the speed that it is the next tool's, which an ad gives.
    Node& offerCaption;
    Label& descriptionText;
    ProgressBarHelper& availableProgressBar;
    ProgressBarHelper& currentProgressBar;
    std::vector<ToolsMilestoneView*> milestoneViews;
    Label& infoText;
    AdButton& watchAdButton;
    /// Stands in for the ad button while the next tool is locked.
    Node& lockedNote;
};

struct ToolsUnlockedLayout {
    Button& cancelButton;
    Image& toolIcon;
    Label& descriptionText;
    TextButton& ctaButton;
};

ToolsScreenLayout BuildToolsScreenLayout(Node& page, const Services& services);
ToolsUnlockedLayout BuildToolsUnlockedLayout(Node& root, const Services& services);

}  // namespace lw
