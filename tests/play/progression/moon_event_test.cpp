/*
 * Plays the weekly Moon event by the calendar: in the January used here it ends at midnight into
 * Monday the 19th and starts anew at midnight into Tuesday the 20th. Tests begin with StartAs on
 * the Earth or with StartOnTheMoon, move the clock past a midnight or close the game over it, and
 * then look at the location, the popups and the rewards. What was earned on the Moon is claimed
 * back on the Earth, where ClaimTwoTasks checks the payment. The last tests kill the game at its
 * file operations and repeat the event's end in several time zones.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/scene/stage.hpp"
#include "engine/ui/label.hpp"
#include "play/moon_scenario.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using enum LocationType;
using testing::ElementsAre;
using testing::StartsWith;

/// The ratio by which accessibility guidelines judge how well a text stands out from its ground.
double Contrast(Color text, Color ground) {
    const auto luminance = [](Color color) {
        const auto linear = [](float channel) {
            return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(color.r) + 0.7152 * linear(color.g) + 0.0722 * linear(color.b);
    };
    const double first = luminance(text);
    const double second = luminance(ground);
    // The lighter of the two is always on top, so the order of the arguments does not matter.
    // White on black gives (1 + 0.05) / (0 + 0.05) = 21, and equal colours give 1.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

class MoonEvent : public MoonScenario {
protected:
    void BuyNextLine() {
        State().playerMoney.Set(1e30);
        // Scrolls until the button is within reach; the bound of ten keeps a missing button from
        // hanging the test.
        for (int drags = 0; drags < 10 && !IsTappable("unlockButton"); ++drags) driver.Drag({280, 900}, {280, 600});
        Tap("unlockButton");
    }

    void BuyLinesUpTo(int count) {
        while (State().OpenLinesCount() < count) {
            // Popups of the previous purchase are settled before the next one, so those of the
            // last purchase are left for the caller to see.
            Settle();
            BuyNextLine();
        }
    }

    int Cards() {
        int cards = 0;
        for (const WorkerSlotData& worker : State().workerSlots) cards += worker.currentCardsAmount.Get();
        return cards;
    }

    /// The rewards that StartOnTheMoon earned.
    void ClaimTwoTasks() {
        // Both counts are taken before the claim, as the cards are already in the state when the
        // egg's popup is seen.
        const int uranium = Uranium();
        const int cards = Cards();
        AwaitPopup("eventRewardsPopup");
        EXPECT_FALSE(IsTappable("closeButton"));
        EXPECT_FALSE(IsVisible("timeLeftPanel"));
        Shot("event-claim");
        Tap("claimButton");
        EXPECT_EQ(Uranium(), uranium + 75);
        AwaitPopup("eggIncubatorPopup");
        EXPECT_GT(Cards(), cards);
        EXPECT_TRUE(Player().GetEggsToOpen().empty());
        EXPECT_EQ(TasksDone(), 0);
    }

    // Tells a button that is switched off from one that is merely out of reach, for which
    // IsTappable can be false as well. The result is also false when no node has the name.
    bool LooksDisabled(std::string_view name) {
        bool isDisabled = false;
        driver.Game().GetStage().Walk([&](Node& node, const Stage::Sight&) {
            if (node.name == name) isDisabled = !node.interactable;
            return true;
        });
        return isDisabled;
    }

    /// Of the tasks' statuses with the chips that they stand on.
    double LeastStatusContrast() {
        // 21 is the highest ratio there can be, so any status found can only lower it; with none
        // in sight the result stays 21.
        double least = 21;
        driver.Game().GetStage().Walk([&](Node& node, const Stage::Sight&) {
            const auto* status = dynamic_cast<const Label*>(&node);
            // The parents are looked at after the name has matched, since other labels may have
            // none so far up. The chip is the first child of the status's own parent.
            if (status && node.name == "status" && node.Parent()->Parent()->name == "taskRow" && node.IsShown()) {
                const Node& chip = *node.Parent()->Children().front();
                least = std::min(least, Contrast(status->Style().color, chip.tint));
            }
            return true;
        });
        return least;
    }

    /// Of the uranium and the eggs in the tasks' rows.
    std::vector<float> RewardLetterHeights() {
        std::vector<float> heights;
        for (const SeenNode& node : driver.Sight()) {
            const bool isReward = node.text.find("egg") != std::string::npos ||
                                  (!node.text.empty() && std::isdigit(static_cast<unsigned char>(node.text.front())));
            if (node.name == "title" && node.letters && isReward) heights.push_back(node.letters->height);
        }
        return heights;
    }

    bool EventIsAnnounced() {
        bool shown = false;
        // Catches a showing even if Settle has closed the popup again by the end of the rounds.
        // The callback writes to a local, so the subscription must not outlive this method.
        const Subscription watch = Main().hub.eventStartedPopup.OnShowCallback.Subscribe([&] { shown = true; });
        for (int round = 0; round < 4; ++round) Settle();
        return shown;
    }
};

TEST_F(MoonEvent, AWholeWeek) {
    StartAs({.lines = 4});
    Press("mapButton");
    EXPECT_EQ(TextOf("eventStatus"), "Not available yet");
    EXPECT_FALSE(IsTappable("moonPlanet/button"));
    EXPECT_FALSE(IsVisible("mapButtonBadge"));
    Press("buildButton");

    BuyNextLine();
    Wait(5);
    AwaitPopup("eventStartedPopup");
    Shot("event-started");
    Settle();
    EXPECT_FALSE(EventIsAnnounced());

    ComeBackOn(15);
    AwaitPopup("eventStartedPopup");
    Press("eventStartedPopup/button");
    Wait(2);
    EXPECT_FALSE(IsVisible("eventStartedPopup"));
    EXPECT_TRUE(IsVisible("mapButtonBadge"));
    EXPECT_FALSE(IsTappable("shopButton"));
    Press("mapButton");
    EXPECT_FALSE(IsTappable("earthPlanet/button"));
    // From noon on Thursday to midnight into Monday is 3 days and 12 hours, and the little time
    // already played takes it to 3d 11h.
    EXPECT_THAT(TextOf("eventTime"), StartsWith("ENDS IN:\n3d 11h"));
    Shot("event-tutor");
    TravelTo(Moon);

    EXPECT_THAT(TextOf("eventTaskButton/timeLeft"), StartsWith("3d 11h"));
    EXPECT_FALSE(IsVisible("mapButtonBadge"));
    BuyLinesUpTo(5);
    AwaitPopup("eventRewardsPopup");
    EXPECT_THAT(TextsOf("taskRow/status"),
                ElementsAre("Done", "Done", "Not Ready", "Not Ready", "Not Ready", "Not Ready"));
    EXPECT_FALSE(IsVisible("claimButton"));
    Settle();

    PassMidnightInto(19);
    AwaitMainScene();
    EXPECT_EQ(Location(), Earth);
    EXPECT_FALSE(IsVisible("eventTaskButton"));
    ClaimTwoTasks();

    PassMidnightInto(20);
    AwaitPopup("eventStartedPopup");
    EXPECT_EQ(Reported("event_task_completed").size(), 2);
    EXPECT_EQ(Reported("claimed_event_reward").size(), 1);
}

TEST_F(MoonEvent, IsViewedOnMondayAnnouncedAtMidnightAndJoinedThroughThePopup) {
    driver.clock.Set(January(19));
    StartAs({.lines = 5});
    Press("mapButton");
    EXPECT_THAT(TextOf("eventTime"), StartsWith("STARTS IN:\n11h 59m"));
    EXPECT_FALSE(IsTappable("moonPlanet/button"));
    Press("viewButton");
    EXPECT_EQ(TextOf("timeLeftTitle"), "Starts in:");
    EXPECT_EQ(TextOf("description"), "Moon Event will be back very soon.");
    EXPECT_FALSE(IsVisible("joinButton"));
    EXPECT_THAT(TextsOf("taskRow/title"), testing::IsSupersetOf({"Join Event", "Build Line 5", "25", "Rare egg",
                                                                 "2 Rare eggs", "Black Hole egg"}));
    Shot("event-view");

    PassMidnightInto(20);
    EXPECT_FALSE(IsVisible("eventStartedPopup"));
    AwaitPopup("eventStartedPopup");
    Press("eventStartedPopup/button");
    // The map now leads to the Moon itself, so the join button is there but switched off.
    EXPECT_FALSE(IsTappable("joinButton"));
    EXPECT_TRUE(LooksDisabled("joinButton"));
    EXPECT_TRUE(IsTappable("moonPlanet/button"));

    ComeBackOn(21);
    Settle();
    Press("mapButton");
    // The first press, on the map, opens the event's popup; the second one joins.
    Press("joinButton");
    EXPECT_EQ(TextOf("timeLeftTitle"), "Time left:");
    EXPECT_THAT(TextOf("timeLeft"), StartsWith("4d 11h"));
    Press("joinButton");
    AwaitMainScene();
    EXPECT_EQ(Location(), Moon);
}

TEST_F(MoonEvent, CannotBeJoinedFromAPopupThatStayedOpenPastItsEnd) {
    StartAs({.lines = 5});
    Press("mapButton");
    Press("joinButton");
    // The popup stays open through midnight and has to change under the player's eyes.
    PassMidnightInto(19);
    EXPECT_FALSE(IsVisible("joinButton"));
    EXPECT_EQ(TextOf("timeLeftTitle"), "Starts in:");
}

TEST_F(MoonEvent, IsAnnouncedOnceRightAfterTheFifthLinesToolHoweverThatPopupIsLeft) {
    for (const char* wayOut : {"cancelButton", "ctaButton"}) {
        SCOPED_TRACE(wayOut);
        StartAs({.lines = 4});
        BuyNextLine();
        Wait(5);
        AwaitPopup("toolsUnlockedPopup");
        while (!IsTappable(wayOut)) Press("closeButton");
        EXPECT_FALSE(IsVisible("eventStartedPopup"));

        Tap(wayOut);
        WaitFor("eventStartedPopup", 0.5);
        Settle();
        EXPECT_FALSE(EventIsAnnounced());
        driver.Quit();
        // The second round needs a new player, so the first one's save is removed once the game is
        // closed.
        std::filesystem::remove_all(driver.DataFolder());
    }
}

TEST_F(MoonEvent, TheArrowAtTheMoonLetsGoWhenAPopupLeadsAwayFromTheMap) {
    StartAs({.lines = 5});
    Main().hub.ShowNewEventPopup();
    Press("eventStartedPopup/button");
    Press("mapButton");
    ASSERT_TRUE(IsVisible("tutorArrow"));

    Main().hub.ShowToolsUnlockedPopup({.ToolType = 1});
    Press("ctaButton");
    EXPECT_TRUE(IsTappable("buildButton"));
}

TEST_F(MoonEvent, IsNotAnnouncedWhileThereIsNoMapButtonToLeadTo) {
    StartAs({.lines = 5, .rocketStages = 0});
    EXPECT_FALSE(EventIsAnnounced());
}

TEST_F(MoonEvent, WhileItLastsItsTasksShowTheTimeLeftAndNoClaim) {
    StartOnTheMoon();
    Press("eventTaskButton");
    EXPECT_EQ(TextsOf("eventRewardsPopup/title").front(), "EVENT REWARDS");
    EXPECT_THAT(TextsOf("taskRow/status"),
                ElementsAre("Done", "Done", "Not Ready", "Not Ready", "Not Ready", "Not Ready"));
    EXPECT_GE(LeastStatusContrast(), 4.5);
    const std::vector<float> heights = RewardLetterHeights();
    EXPECT_EQ(heights.size(), 11);
    EXPECT_THAT(heights, testing::Each(testing::FloatNear(heights.front(), 0.01F)));
    EXPECT_TRUE(IsTappable("closeButton"));
    EXPECT_EQ(TextOf("timeLeftTitle"), "Time left:");
    EXPECT_FALSE(IsVisible("description"));
    EXPECT_FALSE(IsVisible("claimButton"));
    Shot("event-tasks");
}

TEST_F(MoonEvent, ClosedOverTheEndTheGameKeepsTheMoonUntilTuesday) {
    StartOnTheMoon();
    // A game that was closed at the moment of the end comes back on the Moon and may stay there on
    // Monday; coming back on Tuesday finds it on the Earth.
    ComeBackOn(19);
    Wait(2);
    EXPECT_EQ(Location(), Moon);
    EXPECT_EQ(TextOf("eventTaskButton/timeLeft"), "Ended");
    Settle();
    Press("eventTaskButton");
    EXPECT_EQ(TextOf("timeLeftTitle"), "Starts in:");
    Settle();
    ComeBackOn(20);
    EXPECT_EQ(Location(), Earth);
    ClaimTwoTasks();
}

TEST_F(MoonEvent, AsleepOverTheEndTheGameStillEndsIt) {
    StartOnTheMoon();
    // Away moves the wall clock while the game stays loaded, unlike the closing in the test above,
    // so the running game itself has to notice the end.
    driver.Away(std::chrono::duration<double>(January(21) - driver.clock.UtcNow()).count());
    WaitUntil("the journey home", [this] { return driver.Game().GetMainScene() == nullptr; });
    AwaitMainScene();
    EXPECT_EQ(Location(), Earth);
    ClaimTwoTasks();
}

TEST_F(MoonEvent, EndingOnTheEarthDropsTheMoonAndSavesTheClaim) {
    StartOnTheMoon();
    TravelTo(Earth);
    PassMidnightInto(19);
    EXPECT_FALSE(IsVisible("mapButtonBadge"));
    EXPECT_TRUE(IsTappable("claimButton"));
    CrashAndRestart();
    AwaitMainScene();
    EXPECT_FALSE(Player().IsMoonStateExist());
    ClaimTwoTasks();
}

TEST_F(MoonEvent, UnclaimedRewardsArePaidBeforeTheNextEventIsJoined) {
    StartOnTheMoon();
    TravelTo(Earth);
    PassMidnightInto(19);
    PassMidnightInto(20);
    AwaitPopup("eventStartedPopup");
    Press("eventStartedPopup/button");
    // TapPlanet and not TravelTo, as the tap brings up the unpaid rewards instead of a journey.
    // The Moon then starts over with one line and one finished task.
    TapPlanet(Moon);
    ClaimTwoTasks();
    Settle();
    TravelTo(Moon);
    EXPECT_EQ(TasksDone(), 1);
    EXPECT_EQ(State().OpenLinesCount(), 1);
}

TEST_F(MoonEvent, ATaskIsSavedWithItsLineThoughItsPopupNeverComes) {
    StartAs({.lines = 5});
    TravelTo(Moon);
    BuyLinesUpTo(4);
    int lines = 0;
    const auto buy = [this] {
        BuyNextLine();
        EXPECT_FALSE(IsVisible("eventRewardsPopup"));
        driver.Away(0);
    };
    KillAtEveryFileOperation([this] { Settle(); }, buy,
                             [&] {
                                 lines = State().OpenLinesCount();
                                 Settle();
                                 Press("eventTaskButton");
                                 // Either outcome of a kill is fine as long as line and task
                                 // agree: five lines with Done, or four with Not Ready.
                                 EXPECT_EQ(TextsOf("taskRow/status").at(1), lines == 5 ? "Done" : "Not Ready");
                             });
    EXPECT_EQ(lines, 5);
}

TEST_F(MoonEvent, RewardsArePaidOnceWheneverTheGameIsKilled) {
    StartOnTheMoon();
    driver.Quit();
    // The event ends while the game is closed, so the claim is waiting at the next start.
    driver.clock.Set(January(20));
    int cardsBefore = 0;
    const auto prepare = [&] {
        cardsBefore = Cards();
        AwaitPopup("eventRewardsPopup");
    };
    const auto claim = [this] {
        Tap("claimButton");
        AwaitPopup("eggIncubatorPopup");
    };
    const auto check = [&] {
        // The egg is still owed if the claim is open or the egg is queued. The cards must be
        // unchanged in just those cases; anything else would mean an egg lost or one that could be
        // paid twice.
        const bool isEggOwed = Player().CanClaimEventRewards() || !Player().GetEggsToOpen().empty();
        EXPECT_EQ(Cards() == cardsBefore, isEggOwed);
        if (Player().CanClaimEventRewards()) ClaimTwoTasks();
        Settle();
        EXPECT_EQ(Uranium(), 75);
        EXPECT_GT(Cards(), cardsBefore);
    };
    EXPECT_GT(KillAtEveryFileOperation(prepare, claim, check), 4);
}

struct Zone {
    const char* name;
    // A POSIX rule, whose offset is what has to be added to local time to get UTC: AAA-14 is 14
    // hours ahead of it.
    const char* rule;
    /// What the map shows a little after noon on Wednesday.
    const char* countdown;
};

class MoonEventInZone : public MoonEvent, public testing::WithParamInterface<Zone> {
protected:
    MoonEventInZone() {
        // Copied into a string, as setenv may invalidate what getenv returned.
        if (const char* zone = std::getenv("TZ")) ownZone_ = zone;
        setenv("TZ", GetParam().rule, 1);
        tzset();
    }

    ~MoonEventInZone() override {
        // The driver belongs to the base class and outlives this body, so the game is stopped
        // here, while its zone still holds.
        driver.Kill();
        ownZone_ ? setenv("TZ", ownZone_->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

private:
    // Empty if TZ was not set at all, in which case the destructor unsets it again.
    std::optional<std::string> ownZone_;
};

TEST_P(MoonEventInZone, EndsAtLocalMidnight) {
    driver.clock.Set(January(14));
    StartOnTheMoon();
    // Noon on Wednesday to midnight into Monday is 4 days and 12 hours, shown as 4d 11h 59m a
    // moment later. Where the clocks go forward on the 17th an hour is missing, giving 4d 10h 59m,
    // and where they go back there is one more, giving 4d 12h 59m.
    EXPECT_EQ(TextOf("eventTaskButton/timeLeft"), GetParam().countdown);
    // Ten seconds before midnight: after 8 of them one or two are left, and 3.1 more carry the
    // game past the end.
    driver.clock.Set(January(19, -10s));
    Wait(8);
    EXPECT_EQ(Location(), Moon);
    EXPECT_THAT(TextOf("eventTaskButton/timeLeft"), testing::AnyOf("2s", "1s"));
    Wait(3.1);
    AwaitMainScene();
    EXPECT_EQ(Location(), Earth);
    ComeBackOn(20);
    EXPECT_TRUE(Player().CanClaimEventRewards());
}

// The clocks change on Saturday, 17 January.
INSTANTIATE_TEST_SUITE_P(, MoonEventInZone,
                         testing::Values(Zone{"FarEast", "AAA-14", "4d 11h 59m"},
                                         Zone{"FarWest", "AAA11:30", "4d 11h 59m"},
                                         Zone{"ClocksGoForward", "AAA5BBB,J17,J200", "4d 10h 59m"},
                                         Zone{"ClocksGoBack", "AAA-10BBB,J280,J17", "4d 12h 59m"}),
                         [](const auto& test) { return test.param.name; });

}  // namespace
}  // namespace lw
