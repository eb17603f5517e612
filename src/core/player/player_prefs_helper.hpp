#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/time/clock.hpp"

namespace lw {

class Preferences;

/// The game's preferences by name and type. Unlike a GameState they hold for every location.
class PlayerPrefsHelper {
public:
    PlayerPrefsHelper(Preferences& store, const Clock& clock, std::string runningVersion);

    bool IsMusicEnabled() const { return Read(Music); }
    void SaveMusicEnabled(bool isEnabled) { Write(Music, isEnabled); }
    bool IsSoundEnabled() const { return Read(Sound); }
    void SaveSoundEnabled(bool isEnabled) { Write(Sound, isEnabled); }
    bool IsPrivacyAccepted() const { return Read(PolicyAccepted); }
    void SavePrivacyAccepted(bool isAccepted) { Write(PolicyAccepted, isAccepted); }

    bool IsX2ForeverPurchased() const { return Read(X2Forever); }
    void SaveX2ForeverPurchased() { Write(X2Forever, true); }
    bool IsDailyDeliveryPurchased() const { return Read(DailyDelivery); }
    void SaveDailyDeliveryPurchased(bool isPurchased) { Write(DailyDelivery, isPurchased); }
    bool IsThisMonthOfferPurchased() const { return Read(ThisMonthOffer); }
    void SaveThisMonthOfferPurchased(bool isPurchased) { Write(ThisMonthOffer, isPurchased); }

    bool IsDeliveryX10BoosterActive() const { return Read(DeliveryX10); }
    void SaveDeliveryX10BoosterActive(bool isActive) { Write(DeliveryX10, isActive); }
    bool IsDiscountUpgradeBoosterActive() const { return Read(DiscountUpgrade); }
    void SaveDiscountUpgradeBoosterActive(bool isActive) { Write(DiscountUpgrade, isActive); }

    bool CanShowRateUsPopup() const { return Read(CanShowRateUs); }
    void SaveCanShowRateUsPopup(bool canShow) { Write(CanShowRateUs, canShow); }
    bool WasRateUsShown() const { return Read(RateUsShown); }
    void SaveRateUsFirstShowed() { Write(RateUsShown, true); }
    bool IsRateUsClosed() const { return Read(RateUsClosed); }
    void SaveRateUsClosed() { Write(RateUsClosed, true); }

    /// When the rate-us popup was last dismissed; the earliest date if it never was.
    UtcTime GetWindowCloseRespawnTime() const;
    void SaveWindowCloseRespawnTime(UtcTime time);

    /// The version that the player rated; saving stores the running one.
    std::string GetAppVersion() const;
    void SaveAppVersion();
    const std::string& RunningVersion() const { return runningVersion_; }

    /// Unix seconds at which the player was last seen; the present if none was ever stored. It never moves back.
    std::int64_t GetLeaveTime() const;
    void SaveLeaveTime(std::int64_t time);

    /// Unix seconds of the last focus loss; 0 if there was none.
    std::int64_t GetLeaveLocationTime() const;
    void SaveLeaveLocationTime(std::int64_t time);

private:
    struct Flag {
        std::string_view key;
        bool whenAbsent;
    };

    static constexpr Flag Music{"music_enabled_key", true};
    static constexpr Flag Sound{"sound_enabled_key", true};
    static constexpr Flag PolicyAccepted{"is_policy_accepted", false};
    static constexpr Flag X2Forever{"is_x2_forever_purchased", false};
    static constexpr Flag DailyDelivery{"is_daily_delivery_purchased", false};
    static constexpr Flag ThisMonthOffer{"is_this_month_offer_purchased", false};
    static constexpr Flag DeliveryX10{"is_delivery_x10_booster_active", false};
    static constexpr Flag DiscountUpgrade{"is_discount_upgrade_booster_active", false};
    static constexpr Flag CanShowRateUs{"can_show_rate_us_popup", true};
    static constexpr Flag RateUsShown{"is_rate_us_first_showed", false};
    static constexpr Flag RateUsClosed{"is_rate_us_closed", false};

    bool Read(const Flag& flag) const;
    void Write(const Flag& flag, bool value);

    Preferences& store_;
    const Clock& clock_;
    std::string runningVersion_;
};

}  // namespace lw
