/*
 * Checks that Escape closes a popup just as its own close does, and that it does nothing where
 * closing is not the player's to choose. The comparison runs each popup twice through
 * BackKey::Close, once with its own close and once with the key, and compares the two outcomes.
 * StartSettled first stops other sources of cash and sound, so that a difference can only come
 * from the closing.
 */
#include <nlohmann/json.hpp>

#include "core/game/game_controller.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

/// What closing a popup came to, as far as the player can tell.
struct Outcome {
    bool closed = false;
    int sounds = 0;
    bool interstitial = false;
    bool paid = false;

    // Compares the outcomes as a whole, so a difference in sound, ad or payment fails as much as a
    // popup left open.
    bool operator==(const Outcome&) const = default;
    friend void PrintTo(const Outcome& outcome, std::ostream* out) {
        *out << (outcome.closed ? "closed" : "open") << " with " << outcome.sounds << " sounds"
             << (outcome.interstitial ? ", an interstitial" : "") << (outcome.paid ? ", paid" : "");
    }
};

// `show` runs twice for each case, so it must be able to open the popup again after a close.
struct Case {
    const char* popup;
    std::function<void()> show;
    /// What the popup's own close is: a button, or a tap beside the panel when this is empty.
    const char* close;
};

class BackKey : public GameScenario {
protected:
    using GameScenario::GameScenario;

    /// A veteran who is shown interstitials as soon as one is due, and whose cash only popups change.
    void StartSettled() {
        StartAs({.cash = 1e6});
        Game().prefs.SaveRateUsClosed();
        Main().controller.dailyDelivery.Begin(0);
        // Deliveries would add cash on their own and pass for a payment.
        for (PorterState& man : State().deliveryManStates) man.is_auto = false;
        Wait(10);
    }

    void Open(const std::function<void()>& show) {
        // Clearing the cooldown makes an interstitial due each time, or only the first of two
        // closings could bring one.
        State().interstitialCooldownEndedAt = {};
        show();
        Wait(0.4);
    }

    void OpenEggAndWait(RarityType egg) {
        Main().hub.OpenEgg(egg);
        // Long enough for the worker to be shown, as the cross appears only then.
        Wait(6);
    }

    Outcome Close(const Case& popup, const std::function<void()>& close) {
        Open(popup.show);
        EXPECT_TRUE(IsVisible(popup.popup));
        const LargeNumber cash = State().Money();
        const int uranium = Uranium();
        const auto heard = [this] { return TimesHeard("popup_closed") + TimesHeard("buttop_tap"); };
        // Sounds are counted from here, so those of the opening are left out.
        const int sounds = heard();
        close();
        Wait(0.5);
        // Read before the ad is waited out, since nothing tells afterwards that there was one.
        Outcome outcome{.sounds = heard() - sounds, .interstitial = IsVisible("adCountdownText")};
        WaitUntilGone("adCountdownText");
        outcome.closed = !IsVisible(popup.popup);
        // Only an increase counts, in either currency, and it is read after the ad so that a later
        // payment is included.
        outcome.paid = State().Money() > cash || Uranium() > uranium;
        // The gift that follows an interstitial, among others.
        while (ScreenPresenter* top = Main().hub.stack.Top()) {
            top->OnClose();
            Wait(0.5);
        }
        return outcome;
    }
};

TEST_F(BackKey, ClosesTheTopPopupOfEachKindAsItsOwnCloseWould) {
    StartSettled();
    MainScreenNavigationSystem& hub = Main().hub;
    const std::vector<Case> cases{
        {"upgradeShopPopup", [&] { hub.ShowUpgradeShop(); }, "cancelButton"},
        {"settingsPopup", [&] { hub.ShowSettingsPopup(); }, "closeButton"},
        {"welcomeBackPopup", [&] { hub.ShowWelcomeBack({.minedOffline = 5000, .timeSpent = 7200}); }, ""},
        {"interstitialRewardPopup", [&] { hub.ShowInterstitialRewardPopup(); }, "cancelButton"},
        {"X2ForeverOfferScreen", [&] { hub.ShowX2ForeverOfferScreen(); }, "closeButton"},
        {"timeBoosterPopup", [&] { Tap("timeBoosterButton"); }, "closeButton"},
        {"cheatPopup", [&] { hub.ShowCheatPopup(); }, "closeButton"},
        // Their cross is their own, not a frame's, and comes once the worker is shown.
        {"eggIncubatorPopup", [&] { OpenEggAndWait(RarityType::Common); }, "closeButton"},
        {"blackHoleIncubatorPopup", [&] { OpenEggAndWait(RarityType::BlackHole); }, "closeButton"},
    };
    for (const Case& popup : cases) {
        SCOPED_TRACE(popup.popup);
        const Outcome own = Close(popup, [&] {
            if (*popup.close) return Tap(std::string(popup.popup) + '/' + popup.close);
            driver.Tap(Vec2{280, 1170});
        });
        // Needed besides the comparison: two popups that both stayed open would be equal as well.
        EXPECT_TRUE(own.closed);
        EXPECT_EQ(Close(popup, [&] { driver.Key("Escape"); }), own);
    }
}

TEST_F(BackKey, OnlyTheTopPopupCloses) {
    StartSettled();
    Open([this] { Main().hub.ShowSettingsPopup(); });
    Open([this] { Main().hub.ShowCheatPopup(); });
    driver.Key("Escape");
    EXPECT_FALSE(IsVisible("cheatPopup"));
    EXPECT_TRUE(IsVisible("settingsPopup"));
}

TEST_F(BackKey, LeavesAPopupAloneWhileAnAdCoversIt) {
    StartSettled();
    Open([this] { Main().hub.ShowWelcomeBack({.minedOffline = 5000, .timeSpent = 7200}); });
    const LargeNumber cash = State().Money();
    Tap("adsButton");
    WaitFor("adCountdownText", 1);
    driver.Key("Escape");
    WaitUntilGone("adCountdownText");
    Wait(0.5);
    // The ad pays 7 * 5000 = 35,000. The sum can be exact because nothing else earns, and it shows
    // that the key did not end the popup behind the ad.
    EXPECT_EQ(State().Money(), cash + 7 * 5000);
}

TEST_F(BackKey, DoesNothingOnTheFloorDuringATransitionOrOverAPopupWithoutAClose) {
    StartSettled();
    const int closings = TimesHeard("popup_closed");
    driver.Key("Escape");
    EXPECT_FALSE(Main().hub.AnyActiveScreen());

    Main().hub.ShowSettingsPopup();
    // Pressed in the same moment as the opening, before the popup has settled.
    driver.Key("Escape");
    Wait(0.5);
    EXPECT_TRUE(IsTappable("settingsPopup/closeButton"));
    Main().hub.CloseCurrentScreen();

    Main().hub.ShowSettingsPopup();
    Wait(0.5);
    Main().hub.settingsPopup.OnClose();
    // The popup is already on its way out, so the key must not close it a second time: one closing
    // sound is allowed in all.
    driver.Key("Escape");
    Wait(1);
    EXPECT_EQ(TimesHeard("popup_closed"), closings + 1);
    EXPECT_FALSE(IsVisible("adCountdownText"));

    // Its one button leads to the Moon, which the key must not choose for the player.
    Open([this] { Main().hub.ShowNewEventPopup(); });
    driver.Key("Escape");
    Wait(0.5);
    EXPECT_TRUE(IsTappable("eventStartedPopup/button"));
}

TEST_F(BackKey, LeavesTheTutorialsPopupToTheTutorial) {
    StartFresh();
    Main().hub.ShowUpgradeModelPopup(Main().mining.Generators()[0]);
    Wait(0.6);
    Press("upgradeButton");
    // The tutorial now waits for the player to close this popup, so a close by key would be most
    // likely to upset it here.
    ASSERT_EQ(State().tutorialStep.Get(), TutorialSteps::ShowCloseUpgradePopupArrow);
    driver.Key("Escape");
    Wait(0.5);
    EXPECT_TRUE(IsVisible("upgradeCatwalkPopup"));
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::ShowCloseUpgradePopupArrow);
}

// Scenario's SetUp only starts the game, so the consent is still unanswered when the test begins.
class BackKeyAtTheStart : public Scenario {};

TEST_F(BackKeyAtTheStart, LeavesTheConsentToBeAnswered) {
    WaitUntilTappable("acceptButton");
    driver.Key("Escape");
    Wait(1);
    EXPECT_TRUE(IsTappable("acceptButton"));
}

}  // namespace
}  // namespace lw
