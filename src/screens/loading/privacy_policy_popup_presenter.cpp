/*
 * Puts the question of consent and acts on the answer. Each showing brings a follow-up, which is
 * kept until the player accepts. Accepting informs the mediation, stores the consent, closes the
 * popup and then runs the follow-up; declining informs the mediation and quits, leaving the stored
 * consent untouched.
 */
#include "screens/loading/privacy_policy_popup_presenter.hpp"

#include "core/player/player_prefs_helper.hpp"
#include "shell/ads/i_ad_mediation.hpp"
#include "shell/links/link_opener.hpp"
#include "shell/widgets/clicks.hpp"

namespace lw {

PrivacyPolicyPopupPresenter::PrivacyPolicyPopupPresenter(const Services& services, NavigationSystem& navigation,
                                                         Node& layer, IAdMediation& mediation, Action quit)
    : screen(navigation, layer, "privacyPolicyPopup", ScreenPresenter::Transitions::None),
      services_(services),
      mediation_(mediation),
      quit_(std::move(quit)),
      view_(BuildPrivacyPolicyLayout(screen.Root())),
      termsText_(view_.termsText, services.links) {
    // Copied, because the reference is only good during the callback while the answer comes later.
    // A new showing replaces the earlier follow-up.
    subscriptions_ += screen.OnShowCallback.Subscribe([this](const Action& then) { onAccepted_ = then; });
    subscriptions_ += Extension::ActionWithThrottle(view_.acceptButton, [this] { Accept(); });
    subscriptions_ += Extension::ActionWithThrottle(view_.declineButton, [this] { Decline(); });
    for (Button* button : {&view_.privacyButton, &view_.termsButton}) {
        subscriptions_ += Extension::ActionWithThrottle(*button, [this] { services_.links.OpenPrivacyPage(); });
    }
}

void PrivacyPolicyPopupPresenter::Accept() {
    mediation_.SetUserConsent(true);
    // Saved before the follow-up runs, since the loading screen's StartServices reads the consent
    // back from the preferences.
    services_.prefs.SavePrivacyAccepted(true);
    screen.OnClose();
    // The check matters because calling an empty std::function throws.
    if (onAccepted_) onAccepted_();
}

void PrivacyPolicyPopupPresenter::Decline() {
    mediation_.SetUserConsent(false);
    quit_();
}

}  // namespace lw
