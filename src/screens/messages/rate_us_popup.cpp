/*
 * Reports each showing and then turns the player's answer into stored preferences and an analytics
 * event. Yes goes through Rate, while "Not Now" and the close button go through Postpone, which
 * stores the time. Both end in Conclude, which records the closing, reports the answer and closes
 * the popup.
 */
#include "screens/messages/rate_us_popup.hpp"

#include "core/player/player_prefs_helper.hpp"
#include "engine/ui/button.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/links/link_opener.hpp"

namespace lw {

RateUsPopup::RateUsPopup(const Services& services, MainScreenNavigationSystem& hub)
    : services_(services), screen_(hub.rateUsPopup), view_(BuildRateUsLayout(screen_.Root(), services.art)) {
    subscriptions_ += hub.rateUsPopup.OnShowCallback.Subscribe([this](RateUsReason reason) {
        // Kept for Conclude, which reports the reason together with the answer.
        showReason_ = reason;
        services_.reporter.ReportEvent(EventKeys::rate_us_viewed);
    });
    subscriptions_ += view_.yesButton.clicked.Subscribe([this] { Rate(); });
    subscriptions_ += view_.noButton.clicked.Subscribe([this] { Postpone(Answer::No); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { Postpone(Answer::Closed); });
}

void RateUsPopup::Rate() {
    services_.prefs.SaveAppVersion();
    services_.prefs.SaveCanShowRateUsPopup(false);
    Conclude(Answer::Yes);
    // Left for last, so that the answer is stored and reported before the player is sent out to
    // the store.
    services_.links.OpenStorePage();
}

void RateUsPopup::Postpone(Answer answer) {
    services_.prefs.SaveWindowCloseRespawnTime(services_.clock.UtcNow());
    Conclude(answer);
}

void RateUsPopup::Conclude(Answer answer) {
    services_.prefs.SaveRateUsClosed();
    // The enum's number is what is sent: 5 for a yes, 1 for "Not Now", 0 for the close button.
    services_.reporter.ReportRateUsEvent(NameOf(showReason_), static_cast<int>(answer));
    screen_.OnClose();
}

}  // namespace lw
