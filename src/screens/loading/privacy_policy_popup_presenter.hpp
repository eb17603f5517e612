#pragma once

#include "screens/loading/loading_layout.hpp"
#include "screens/navigation/screen_presenter.hpp"
#include "shell/services.hpp"
#include "shell/widgets/terms_text_behavior.hpp"

namespace lw {

class IAdMediation;

/// Asks for consent. Accepting stores it; declining ends the game.
class PrivacyPolicyPopupPresenter : Pinned {
public:
    using Action = std::function<void()>;

    PrivacyPolicyPopupPresenter(const Services& services, NavigationSystem& navigation, Node& layer,
                                IAdMediation& mediation, Action quit);

    /// Shown with what is to follow the acceptance.
    Screen<Action> screen;

private:
    void Accept();
    void Decline();

    const Services& services_;
    IAdMediation& mediation_;
    Action quit_;
    Action onAccepted_;
    PrivacyPolicyPopupView view_;
    TermsTextBehavior termsText_;
    Subscriptions subscriptions_;
};

}  // namespace lw
