#pragma once

#include "shell/widgets/kit.hpp"

namespace lw {

class AdsManager;

/// A spinner that turns, and breathes by filling and emptying its ring.
class LoadingCircle : public Image {
public:
    explicit LoadingCircle(Stage& stage);

protected:
    void Restyle(Brush& brush) override;
};

/// A button that offers something for watching an ad. Its presenter gives it an AdsButtonHelper.
class AdButton : public TextButton {
public:
    AdButton(Stage& stage, std::string_view text, Tone tone = Tone::Purple);

    /// With no ad at hand the button is grey, takes no taps, and shows the spinner in place of its icon.
    void SetAvailable(bool available);
    /// Grey as well, but with no spinner: the ad is withheld, and nothing is on its way.
    void Withhold();
    void Arrange() override;

private:
    LoadingCircle& loader_;
};

/// Keeps an ad button's look in step with the ad service.
class AdsButtonHelper : Pinned {
public:
    AdsButtonHelper(AdButton& adsButton, const AdsManager& ads);

    void ConfigureAdsButtonView();

private:
    AdButton& adsButton_;
    const AdsManager& ads_;
    Subscription following_;
};

}  // namespace lw
