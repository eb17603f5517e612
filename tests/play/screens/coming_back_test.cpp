/*
 * Plays the player's return after an absence, whether the game was closed, killed or only out of
 * focus, and follows the popups and payments that result. StartSettled silences the usual offers,
 * so that a test sees only the popups it asks for. Payments are measured by stopping the
 * deliveries, noting the cash and dividing the gain by the expected amount. CloseEveryPopup then
 * walks through the queue and gives the order in which the popups came. Several tests tap twice,
 * kill the game or end the scene to show that a reward is paid once and not lost.
 */
#include <set>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "core/money/money_text.hpp"
#include "core/player/location_switcher.hpp"
#include "play/game_scenario.hpp"
#include "screens/messages/info_popup.hpp"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;

constexpr double Hour = 3600;

class ComingBack : public GameScenario {
protected:
    using GameScenario::GameScenario;

    /// A veteran who has answered the rating question, and so is shown interstitials, and who is offered nothing.
    void StartSettled(const Veteran& veteran = {}) {
        StartAs(veteran);
        Game().prefs.SaveRateUsClosed();
        Game().prefs.SaveX2ForeverPurchased();
        Game().prefs.SaveThisMonthOfferPurchased(true);
        Main().controller.dailyDelivery.Begin(0);
    }

    // Leaves the popups open, since they are what the tests look at. The short wait lets the first
    // one appear.
    void ComeBackAfter(double seconds) {
        Restart(seconds);
        AwaitMainScene();
        Wait(0.4);
    }

    /// Gives what the popup was shown with.
    WelcomeBackData LeaveTheWindowFor(double seconds) {
        // Declared before the subscription, which writes into it by reference and so has to end
        // first. If no welcome falls due, it is returned with its default values.
        WelcomeBackData shown;
        const auto listening = Main().controller.welcomeBackDue.Subscribe([&](const auto& data) { shown = data; });
        driver.Away(seconds);
        Wait(0.4);
        return shown;
    }

    /// Takes the delivery men off the job, so that only popups change the cash.
    void StopDeliveries() {
        for (PorterState& man : State().deliveryManStates) man.is_auto = false;
        // Gives trips already under way the time to end and pay.
        Wait(10);
    }

    // The gain as a multiple of the unit, so that huge amounts compare as plain numbers: 1 for a
    // simple payment, 7 for the sevenfold one. The unit must not be zero.
    double CashGainedSince(LargeNumber before, LargeNumber unit) {
        return ((State().Money() - before) / unit).Standard();
    }

    /// Closes one popup after another and names them. Two at once fail the test.
    std::vector<std::string> CloseEveryPopup() {
        std::vector<std::string> names;
        // The limit of twenty names ends the loop if popups keep coming back, and the caller's
        // comparison then fails.
        while (Main().hub.AnyActiveScreen() && names.size() < 20) {
            Wait(1);
            ScreenPresenter& popup = Main().hub.GetLastScreenPresenter();
            names.push_back(popup.Root().name);
            // The last child is drawn over its siblings. A popup that opened on top of the current
            // one would take that place and be reported here.
            EXPECT_EQ(popup.Root().Parent()->Children().back().get(), &popup.Root()) << names.back() << " is covered";
            popup.OnClose();
            // Lets the closing popup go and the next in the queue open, before the loop asks again
            // whether one is active.
            Wait(0.5);
        }
        return names;
    }
};

// The absences of 200 seconds in other tests bring the popup; these 100 are paid without one.
TEST_F(ComingBack, AShortAbsenceIsPaidInSilence) {
    StartSettled();
    const LargeNumber before = State().Money();
    ComeBackAfter(100);
    EXPECT_GT(State().Money(), before);
    EXPECT_THAT(CloseEveryPopup(), IsEmpty());
}

// The restarts fall 24, 25, 49, 50 and 122 hours after the start, which is on days 1, 1, 2, 2 and
// 5. That gives the RR events for days 1, 2 and 5 and three further days of play, while the gap
// before day 5 breaks the row after two.
TEST_F(ComingBack, EachDayOfPlayIsReportedOnceHoweverTheLastVisitEnded) {
    StartSettled();
    for (const double hours : {24, 1, 24, 1}) {
        CrashAndRestart(hours * Hour);
        AwaitMainScene();
        // Puts on disk what this visit reported. The crash in the next round would otherwise take
        // it along, and the day could be reported twice.
        driver.Game().FinishFileWork();
    }
    ComeBackAfter(72 * Hour);
    for (const char* event : {"RR1", "RR2", "RR5", "Day_spend1", "Day_spend2", "Day_spend3", "Day_row1", "Day_row2"})
        EXPECT_THAT(Reported(event), ElementsAre(nlohmann::json{{"world", "earth"}})) << event;
    EXPECT_THAT(Reported("Day_row3"), IsEmpty());
}

TEST_F(ComingBack, CollectPaysOnceAndOutlastsAKill) {
    StartSettled();
    const LargeNumber mined = LeaveTheWindowFor(200).minedOffline;
    ASSERT_GT(mined, 0);
    EXPECT_EQ(TextOf("timeSpentText"), "3m 20s");
    EXPECT_EQ(TextOf("earningAmountText"), Utils::LNToString(mined));
    EXPECT_EQ(TextOf("earningAdsAmountText"), Utils::LNToString(mined * 7));
    EXPECT_EQ(Reported("claimed_offline").at(0).at("offline_time"), "200");
    Shot("welcome-back");

    // Stopped before the cash is noted, so that the popup is the only thing that can raise it.
    StopDeliveries();
    const LargeNumber before = State().Money();
    Tap("actionButton");
    // The second tap arrives while the popup is closing and must not pay again.
    driver.Tap("actionButton");
    // The kill saves nothing more, so the payment has to be on disk by now.
    driver.Game().FinishFileWork();
    CrashAndRestart();
    AwaitMainScene();
    EXPECT_NEAR(CashGainedSince(before, mined), 1, 1e-6);
}

TEST_F(ComingBack, WritesThatFailedAtTheFocusLossAreMadeUpForAtTheCloseAndTheAbsenceIsStillOwed) {
    StartAs();
    // From here on the changes live only in memory, and the save at the focus loss fails. Only the
    // save at the close, after the disk has healed, can keep them.
    driver.disk.FailEvery(FaultyFileSystem::Operation::Write);
    Player().IncrementRocketCoins(77);
    const int uranium = Uranium();
    Game().prefs.SaveX2ForeverPurchased();
    driver.Game().SetFocus(false);
    driver.disk.Heal();
    driver.clock.Advance(std::chrono::hours(1));
    ComeBackAfter(0);
    EXPECT_EQ(Uranium(), uranium);
    EXPECT_TRUE(Game().prefs.IsX2ForeverPurchased());
    // The hour lies between the focus loss and the close, as the restart itself takes no time. The
    // late save must therefore keep the moment of the focus loss as the start of the absence.
    EXPECT_NEAR(Main().mining.LastTimeSkip(), Hour, 5);
}

TEST_F(ComingBack, AfterFiveHoursTheAdPaysSevenfoldAndItsGiftFollows) {
    StartSettled();
    const LargeNumber mined = LeaveTheWindowFor(5 * Hour).minedOffline;
    EXPECT_EQ(TextOf("timeSpentText"), "5h 0m 0s");
    StopDeliveries();
    const LargeNumber before = State().Money();
    Press("adsButton");
    // Nothing is paid while the ad is still running; the sevenfold amount comes only after its
    // countdown.
    EXPECT_EQ(CashGainedSince(before, mined), 0);
    WaitUntilGone("adCountdownText");
    Wait(1);
    Shot("sevenfold");
    EXPECT_NEAR(CashGainedSince(before, mined), 7, 1e-6);
    EXPECT_THAT(CloseEveryPopup(), ElementsAre("interstitialRewardPopup"));
}

TEST_F(ComingBack, TheBackgroundPaysNothingNorDoesAnAdThatFailedAndCameLater) {
    StartSettled();
    const LargeNumber mined = LeaveTheWindowFor(200).minedOffline;
    StopDeliveries();
    const LargeNumber before = State().Money();
    // The one ad that the button asks for fails, which leaves the popup with its loader until the
    // tap on the background closes it.
    AdProvider().FailDisplays(AdFormat::Interstitial, 1);
    Tap("adsButton");
    EXPECT_TRUE(IsVisible("loader"));
    driver.Tap(Vec2{280, 1100});
    Wait(2);
    EXPECT_FALSE(IsVisible("welcomeBackPopup"));

    Press("settingsButton");
    // Closing the settings brings an interstitial of its own. It must not redeem the promise of
    // the earlier popup, although it is the ad that popup was waiting for.
    WatchAd("closeButton");
    EXPECT_EQ(CashGainedSince(before, mined), 0);
}

TEST_F(ComingBack, TheSevenfoldButtonDoesNotSeemToLoadWhileInterstitialsAreWithheld) {
    StartAs();
    LeaveTheWindowFor(200);
    EXPECT_FALSE(IsTappable("adsButton"));
    // A loader would promise an ad that is not coming, as the unanswered rating question is what
    // holds it back. Once that is answered, the open popup frees its button by itself.
    EXPECT_FALSE(IsVisible("adsButton/loader"));
    Game().prefs.SaveRateUsClosed();
    Wait(0.1);
    EXPECT_TRUE(IsTappable("adsButton"));
}

TEST_F(ComingBack, TheStartPopupsComeOneAtATimeHoweverOftenThePlayerIsWelcomed) {
    StartAs({.lines = 5});
    Game().prefs.SaveCanShowRateUsPopup(true);
    Game().prefs.SaveX2ForeverPurchased();
    Main().controller.dailyDelivery.Begin(0);
    Player().AddEggToOpen(RarityType::BlackHole);
    Player().AddEggToOpen(RarityType::Rare);

    ComeBackAfter(48 * Hour);
    // The first welcome is still open at this point, so the second has to wait its turn. That is
    // why the name stands twice in the list below.
    LeaveTheWindowFor(200);
    // The uranium is not paid on the return, but only as the queue is worked through; 400 are
    // there at its end.
    EXPECT_EQ(Uranium(), 0);
    EXPECT_THAT(CloseEveryPopup(), ElementsAre("welcomeBackPopup", "welcomeBackPopup", "successPurchasePopup",
                                               "rateUsPopup", "thisMonthOfferScreen", "blackHoleIncubatorPopup",
                                               "eggIncubatorPopup", "eventStartedPopup"));
    EXPECT_EQ(Uranium(), 400);
    EXPECT_THAT(Player().GetEggsToOpen(), IsEmpty());
}

TEST_F(ComingBack, ARatingQuestionThatIsWithheldDoesNotStallTheQueue) {
    StartSettled();
    Game().prefs.SaveCanShowRateUsPopup(true);
    Player().AddEggToOpen(RarityType::Epic);
    // Whoever has finished the rocket is no longer asked.
    State().rocketStageCount = -1;
    // Reaching the last milestone finishes the rocket, so the question stays away although the
    // flag above allows it. The queue must pass over it and go on to the egg.
    State().buildRocketProgress.Set(Player().CurrentGameSettings().rocketStagesMilestones.back());
    State().questState = {};
    ComeBackAfter(0);
    EXPECT_THAT(CloseEveryPopup(), ElementsAre("eggIncubatorPopup"));
}

TEST_F(ComingBack, TheEventsEggsFollowItsRewardsAndOpenOnceEach) {
    StartSettled({.lines = 5});
    Game().locationSwitcher.SwitchTo(LocationType::Moon);
    Wait(3);
    DismissPopups(driver);
    for (const int lineId : {4, 18}) Player().TryToCompleteEventBuildLineTask(lineId);
    Game().locationSwitcher.SwitchTo(LocationType::Earth);
    Wait(3);
    Player().RemoveMoonState();

    ComeBackAfter(0);
    Press("claimButton");
    // Announces the closing of the rewards a second time. Each egg must still open only once.
    Main().hub.eventRewardsPopup.OnHideCallback.Emit();
    EXPECT_THAT(CloseEveryPopup(), ElementsAre("eggIncubatorPopup", "blackHoleIncubatorPopup", "eventStartedPopup"));
    EXPECT_THAT(Player().GetEggsToOpen(), IsEmpty());
}

TEST_F(ComingBack, AnEventThatOpensBehindAPopupIsAnnouncedAfterItOnce) {
    StartSettled({.lines = 4});
    Press("settingsButton");
    // Index 4 is the fifth line, and opening it starts the event while the settings are on screen.
    Main().mining.Generators()[4].Open();
    Wait(3);
    EXPECT_THAT(CloseEveryPopup(), ElementsAre("settingsPopup", "eventStartedPopup"));
    Wait(3);
    EXPECT_FALSE(Main().hub.AnyActiveScreen());
}

TEST_F(ComingBack, OnTheMoonTheBonusIsPaidInMoonCash) {
    StartSettled({.lines = 5});
    Game().locationSwitcher.SwitchTo(LocationType::Moon);
    Wait(3);
    DismissPopups(driver);
    const LargeNumber onEarth = Player().MainLocation().Money();
    const LargeNumber bonus(987.6, 12);
    Main().hub.ShowWelcomeBack({bonus, 9'999'999});
    Wait(0.6);
    Shot("moon-welcome-back");
    Press("actionButton");
    // At least the bonus and not exactly, because the moon's own lines may earn meanwhile. The
    // cash on earth must not move at all.
    EXPECT_GE(State().Money(), bonus);
    EXPECT_EQ(Player().MainLocation().Money(), onEarth);
}

TEST_F(ComingBack, TheRatingIsAskedAgainAfterThreeDaysAndNeverAfterAYes) {
    StartSettled();
    Game().prefs.SaveCanShowRateUsPopup(true);
    ComeBackAfter(0);
    Shot("rate-us");
    // A tap on the background is no answer: the popup stays, and the button pressed next is still
    // there.
    driver.Tap(Vec2{280, 1100});
    Press("noButton");

    // 71 hours are one short of three days. The hour that follows completes the 72 and brings the
    // question back.
    ComeBackAfter(71 * Hour);
    EXPECT_THAT(CloseEveryPopup(), testing::Not(testing::Contains("rateUsPopup")));
    ComeBackAfter(Hour);
    Press("actionButton");
    Press("yesButton");
    EXPECT_THAT(driver.browser.Opened(), ElementsAre(EndsWith("store.html")));
    ComeBackAfter(100 * Hour);
    EXPECT_THAT(CloseEveryPopup(), testing::Not(testing::Contains("rateUsPopup")));

    std::vector<std::string> answers;
    for (const auto& event : Reported("rate_us"))
        answers.push_back(event["show_reason"].dump() + event["rate_result"].dump());
    EXPECT_THAT(answers, ElementsAre(R"("first_show"1)", R"("time_to_next_show_is_over"5)"));
}

TEST_F(ComingBack, EitherButtonPaysTheInterstitialsGiftOnce) {
    StartSettled();
    StopDeliveries();
    const LargeNumber perSecond = Main().mining.CalculateLinesAmountPerSecond();
    // Holds the uranium gained at each showing. A zero stands for a gift in cash, so counting the
    // zeros counts the cash gifts.
    std::multiset<int> uraniumGifts;
    for (int showing = 0; showing < 150; ++showing) {
        const LargeNumber cash = State().Money();
        const int uranium = Uranium();
        Main().hub.ShowInterstitialRewardPopup();
        Wait(0.4);
        const std::string shown = TextOf("amount");
        if (showing < 4) Shot("gift-" + std::to_string(showing));
        const char* button = showing % 2 == 0 ? "closeButton" : "cancelButton";
        Tap(button);
        // The second tap hits a popup that has already paid.
        driver.Tap(button);
        Wait(0.3);
        const int gained = Uranium() - uranium;
        uraniumGifts.insert(gained);
        ASSERT_EQ(shown, gained > 0 ? std::to_string(gained) : Utils::LNToString(perSecond));
        // The gift is one or the other: uranium leaves the cash as it was, and a cash gift is
        // worth one second of the lines' income.
        ASSERT_NEAR(CashGainedSince(cash, perSecond), gained > 0 ? 0 : 1, 1e-6);
    }
    EXPECT_THAT(std::set(uraniumGifts.begin(), uraniumGifts.end()), ElementsAre(0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14));
    // Even odds: a share of a third or of two thirds would be some four deviations away.
    EXPECT_NEAR(static_cast<double>(uraniumGifts.count(0)), 75, 16);
}

TEST_F(ComingBack, TheGiftSurvivesAClosingPopupAForcedCloseAndAQuit) {
    StartSettled();
    StopDeliveries();
    const LargeNumber cash = State().Money();
    Press("settingsButton");
    Main().hub.settingsPopup.OnClose();
    Main().hub.ShowInterstitialRewardPopup();
    Wait(1);
    // A forced close does not take the gift away, as it has not been paid yet.
    Main().hub.CloseCurrentScreen();
    EXPECT_TRUE(IsVisible("amount"));
    ComeBackAfter(0);
    // True when exactly one of the two has grown, whichever kind of gift was drawn. Both or
    // neither would fail.
    EXPECT_NE(State().Money() > cash, Uranium() > 0);
}

TEST_F(ComingBack, TheGiftIsPaidWhenTheSceneEndsBeneathIt) {
    StartSettled();
    StopDeliveries();
    const LargeNumber cash = State().Money();
    Main().hub.ShowInterstitialRewardPopup();
    Wait(0.4);
    // The player is already on earth, so this only ends the scene and builds it again. The gift
    // has to be paid on the way out.
    Game().locationSwitcher.SwitchTo(LocationType::Earth);
    Wait(2);
    EXPECT_NE(State().Money() > cash, Uranium() > 0);
}

TEST_F(ComingBack, AnInfoPopupRunsItsActionOnceByTheButtonOrTheBackground) {
    StartAs();
    InfoPopup info(Game().sounds, Main().hub.stack, Main().layers.popups);
    int runs = 0;
    const auto show = [&](std::function<void()> action) {
        Main().hub.stack.ShowOrWait(
            info.screen,
            {"Good to Know", "Managers keep your lines running while you are away.", "Got It", std::move(action)});
        Wait(0.4);
    };
    show([&] { ++runs; });
    Shot("info");
    EXPECT_EQ(TextOf("cta"), "Got It");
    Press("button");
    show([&] { runs += 10; });
    driver.Tap(Vec2{280, 1100});
    // Comes while the popup is closing. If it ran the action again, the sum would be 21 instead of
    // 1 + 10.
    driver.Tap(Vec2{280, 1100});
    Wait(0.4);
    // An empty action must be skipped, since calling an empty std::function throws.
    show({});
    Press("button");
    EXPECT_EQ(runs, 11);
    EXPECT_FALSE(IsVisible("infoPopup"));
}

}  // namespace
}  // namespace lw
