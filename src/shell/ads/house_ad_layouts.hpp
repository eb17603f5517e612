#pragma once

#include "shell/ads/i_ad_mediation.hpp"

namespace lw {

class AssetsProvider;
class Button;
class Label;
class Node;
class ProgressBarHelper;

/// The game's own full-screen break, shown where an ad would be.
struct AdBreakLayout {
    Node& adPicture;
    Label& adCountdownText;
    ProgressBarHelper& adProgressBar;
    Button& adCloseButton;
};

/// The testers' view of the house provider.
struct AdDebuggerLayout {
    Label& adRewardedStateText;
    Label& adInterstitialStateText;
    Label& adConsentText;
    Label& adKeywordsText;
    Button& adDebuggerCloseButton;
};

AdBreakLayout BuildAdBreak(Node& root, AdFormat format, const AssetsProvider& art);
AdDebuggerLayout BuildAdDebugger(Node& root);

}  // namespace lw
