#pragma once

#include "shell/widgets/kit.hpp"

namespace lw {

/// A round button for the sides of the main screen: a medal with a timer on its rim, over a caption on a dark pill.
class RoundBadge : public Button {
public:
    RoundBadge(Stage& stage, Tone tone, std::string_view iconSprite);

    /// It springs up when it was hidden.
    void SetShown(bool shown);
    /// The share of the rim that is lit.
    void SetProgress(float share) { progressBar.fillAmount = Clamp01(share); }
    /// Shows the red mark, and makes the icon wiggle.
    void SetAlert(bool on);

    Medal& medal;
    Image& progressBar;
    Label& timerText;
    Image& alert;
};

}  // namespace lw
