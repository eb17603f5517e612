/*
 * Plays the tutorial the way a newcomer would, by tapping what the screen offers, and checks that
 * it leads to the first rocket stage. The Opening tests share one loop that runs frames, taps
 * after a pause for thought and calls back at each new moment, where a test may take a picture,
 * kill the game or save first. Another test keeps a log of where the arrow points and which hints
 * are out. The later tests begin halfway or at the first step and disturb the tutorial with
 * scrolling, popups, stray presses and changes of the window.
 */
#include <array>
#include <set>

#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "engine/scene/stage.hpp"
#include "play/game_scenario.hpp"
#include "playtest/newcomer.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {
namespace {

// 108,000 frames, after which a run counts as stuck. The loop that goes by acts instead of frames
// turns this into seconds before it compares.
constexpr int PatienceFrames = 30 * 60 * 60;

/// A newcomer's first game, in a window of the given height.
class Opening : public GameScenario, public testing::WithParamInterface<int> {
protected:
    static constexpr int Width = 562;
    using Moment = std::tuple<TutorialSteps, int, QuestType>;

    Opening() : GameScenario({.size = {Width, GetParam()}}) {}

    // The step alone is too coarse: a new phase or quest within the same step also counts as a new
    // moment.
    Moment Now() { return {State().tutorialStep.Get(), State().tutorialPhase, State().questState.questType}; }

    /// Calls back on the first frame of each step and each quest, but not when they come round again.
    void PlayToFirstRocketStage(const std::function<void()>& onNewMoment) {
        // Outlives the restarts that a callback makes. A kill can throw the game back to an
        // earlier moment, and calling back there again would kill it again and might never let it
        // get ahead.
        std::set<Moment> seen;
        // The first counter limits the whole run, the second measures the time since the last tap.
        // Time that a callback spends waiting goes into neither.
        for (int frame = 0, thought = 0; !State().isFirstRocketStageBuilt; ++frame, ++thought) {
            if (frame > PatienceFrames) return ReportStuck();
            // The set starts empty, so the moment in which the game opens also calls back, before
            // any tap.
            if (seen.insert(Now()).second) onNewMoment();
            if (thought * Driver::FrameSeconds >= Newcomer::ThinkSeconds) {
                thought = 0;
                TapWhatANewcomerWould();
            } else {
                driver.Frame();
            }
        }
    }

    void TapWhatANewcomerWould() {
        const auto choice = newcomer.Choose();
        // Nothing to tap is no failure, as the newcomer may be waiting for a carrier. The pause
        // for thought starts over and the limit on frames catches a real dead end.
        if (!choice) return;
        ExpectArrowAndTargetInFullView(*choice);
        driver.Tap(choice->area.Center());
    }

    void ReportStuck() {
        // The picture comes first because FAIL returns from the function at once. That return is
        // also why this must be a void function.
        Shot("stuck");
        FAIL() << "stuck at " << NameOf(State().tutorialStep.Get()) << ", " << NameOf(State().questState.questType);
    }

    void ExpectArrowAndTargetInFullView(const SeenNode& target) {
        const auto arrow = driver.Find("tutorArrow");
        if (!arrow) return;
        // The bar's height is in stage units while the areas seen are in window pixels, so it is
        // scaled by the ratio of the two widths.
        const float walletEdge = Theme::TopBarHeight * Width / Stage::Width;
        const auto questPanel = driver.Find("questPanel");
        for (const Rect& area : {target.area, arrow->area}) {
            EXPECT_TRUE(area.x >= 0 && area.Right() <= Width && area.y >= walletEdge &&
                        area.Bottom() <= static_cast<float>(GetParam()))
                << target.name;
            // The quest panel is not out at every step, and without it there is nothing to
            // overlap.
            EXPECT_FALSE(questPanel && questPanel->area.Overlaps(area)) << target.name;
        }
        ExpectNoWordsUnder(arrow->area, target);
    }

    /// The words of the target itself may lie under its arrow, but no others: a title, a sign or a line's number.
    void ExpectNoWordsUnder(const Rect& arrow, const SeenNode& target) {
        std::vector<SeenNode> inSight = driver.Sight();
        // What lies behind a popup's shade does not count.
        NavigationSystem& navigation = driver.Game().Project().navigation;
        if (navigation.AnyActiveScreen()) {
            const std::string& popup = navigation.GetLastScreen().Root().name;
            // Relies on the nodes in sight being listed from back to front: what comes before the
            // popup's root lies behind it and is dropped. If the root is not in sight, the whole
            // list stays and the check is only stricter.
            const auto root = std::ranges::find(inSight, popup, &SeenNode::name);
            if (root != inSight.end()) inSight.erase(inSight.begin(), root);
        }
        for (const SeenNode& node : inSight) {
            // Words that lie wholly inside the target intersect it in exactly their own rectangle,
            // which is how they are told from words that merely touch it.
            if (!node.letters || target.area.Intersection(*node.letters) == *node.letters) continue;
            const Rect hidden = arrow.Intersection(*node.letters);
            // An overlap of up to one pixel in either direction is let pass, so touching edges do
            // not count as hiding.
            EXPECT_FALSE(hidden.width > 1 && hidden.height > 1)
                << "the arrow at " << target.name << " hides \"" << node.text << "\" of " << node.name;
        }
    }

    Newcomer newcomer{driver};
};

TEST_P(Opening, GoesOnFromAnOldSaveThatHasBothCarriersManagersButNoRecordOfTheTutorial) {
    StartAs({.lines = 1, .rocketStages = 0, .cash = 2000, .adjust = [](GameState& state) {
                 // Clears the manager of the first line along with the flag for the finished
                 // tutorial. With the step and phase wiped too, the game has to work out where to
                 // go on from the managers alone.
                 state.catwalkStates.front().is_auto = state.isTutorialFinished = false;
                 state.tutorialPhase = 0;
                 state.tutorialStep.Set(TutorialSteps::None);
             }});
    PlayToFirstRocketStage([] {});
    EXPECT_TRUE(State().IsTutorialFinished());
}

TEST_P(Opening, LeadsToTheFirstRocketStageByTapsAlone) {
    StartFresh();
    int shots = 0;
    std::vector<std::string> quests;
    PlayToFirstRocketStage([&] {
        // Gives the new step time to bring out its arrow and panel before the picture is taken and
        // the quest is read.
        Wait(0.6);
        Shot(fmt::format("opening-{}-{:02}-{}", GetParam(), ++shots, NameOf(State().tutorialStep.Get())));
        const std::string quest = driver.Find("questPanel") ? TextOf("currentQuestField") : "";
        // Several steps can share one quest, so a title is noted only when it differs from the
        // last one. A quest that came back after another would be listed twice and fail the match.
        if (!quest.empty() && (quests.empty() || quests.back() != quest)) quests.push_back(quest);
    });
    RecordProperty("seconds", static_cast<int>(Game().scheduler.Time()));
    EXPECT_THAT(quests, testing::ElementsAre("Produce Minion", "Deliver Minion to the Warehouse",
                                             "Deliver Minion to the Rocket", "Upgrade Conveyer", "Collect 60 Cash",
                                             "Hire Warehouse Manager", "Collect 100 Cash", "Hire Elevator Manager",
                                             "Collect 300 Cash", "Hire Conveyer Manager", "Collect 1300 Cash",
                                             "Unlock Conveyer #2", "Build Rocket Stage #1"));

    for (int action = 1; action <= 9; ++action) {
        EXPECT_EQ(Reported(fmt::format("TutorialStep{}", action)).size(), 1) << action;
    }
    EXPECT_EQ(Reported("finished_tutorial").size(), 1);
    EXPECT_EQ(Reported("hired_manager").size(), 3);
}

TEST_P(Opening, SurvivesAKillAsEachStepBegins) {
    StartFresh();
    PlayToFirstRocketStage([this] {
        // Nothing is saved by the test here, so the game comes back with whatever it had stored on
        // its own, possibly from before this step.
        CrashAndRestart();
        AwaitMainScene();
    });
}

TEST_P(Opening, SurvivesAKillOnceEachStepIsSaved) {
    StartFresh();
    PlayToFirstRocketStage([this] {
        // Saves the step just begun, so the restart must resume exactly there, and after time away
        // in which the carriers may have moved on.
        Player().SaveCurrentData();
        driver.Frame();
        CrashAndRestart(600);
        AwaitMainScene();
    });
}

TEST_P(Opening, SurvivesAKillWhileEachStepIsUnderWay) {
    StartFresh();
    PlayToFirstRocketStage([this] {
        // Fourteen acts carry the game into the middle of the step, with carriers under way or a
        // popup open, before it is killed.
        for (int turn = 0; turn < 14; ++turn) newcomer.Act();
        CrashAndRestart(30);
        AwaitMainScene();
    });
}

/// What a step shows the newcomer: what the arrow points at and from which side, and the hints that are out.
struct Sighting {
    TutorialSteps step;
    std::string target;
    std::string side;
    std::set<std::string> shown;

    friend bool operator==(const Sighting&, const Sighting&) = default;
    // GoogleTest finds this by its name and argument types and prints a readable line for each
    // sighting when the lists differ.
    friend void PrintTo(const Sighting& sighting, std::ostream* out) {
        *out << NameOf(sighting.step) << ": " << (sighting.target.empty() ? "no arrow" : sighting.target) << " "
             << sighting.side << " {" << fmt::format("{}", fmt::join(sighting.shown, ", ")) << "}";
    }
};

/// The side of the target on which the arrow stands, as the eye sees it: an upright arrow is above or below.
std::string SideOf(const Rect& arrow, const Rect& target) {
    // y grows downwards, so a negative difference means above. An upright arrow centred at y 50
    // over a target centred at y 120 gives -70 and thus "top".
    const Vec2 away = arrow.Center() - target.Center();
    if (arrow.height > arrow.width) return away.y < 0 ? "top" : "bottom";
    return away.x < 0 ? "left" : "right";
}

TEST_P(Opening, PointsAtEachTargetFromItsSideAndHintsAsTheStepSays) {
    // The multipliers stand for themselves: the lesson of the upgrade popup hides nothing.
    static constexpr std::array Watched{"produceMinionReminder", "hireManagerReminder", "elevatorTutorialReminder",
                                        "buttonX1"};
    const auto look = [this] {
        // Lets the arrow and the hints settle, so that a sighting does not catch them halfway.
        Wait(1.2);
        Sighting sighting{.step = State().tutorialStep.Get()};
        if (const auto arrow = driver.Find("tutorArrow")) {
            // With the arrow out there has to be something to tap; if there is nothing, value()
            // throws and the test fails.
            const SeenNode target = newcomer.Choose().value();
            sighting.target = target.name;
            sighting.side = SideOf(arrow->area, target.area);
        }
        for (const char* name : Watched) {
            if (IsVisible(name)) sighting.shown.insert(name);
        }
        return sighting;
    };
    StartFresh();
    std::vector<Sighting> seen;
    // The popup's state belongs to the key because a button in a popup can have the same name as
    // one on the floor.
    std::optional<std::pair<std::string, bool>> lastTarget;
    for (int act = 0; !State().IsTutorialFinished(); ++act) {
        // One act stands for one pause for thought, so the acts are turned into seconds to compare
        // with the limit.
        if (act * Newcomer::ThinkSeconds > PatienceFrames * Driver::FrameSeconds) return ReportStuck();
        const auto arrow = driver.Find("tutorArrow");
        const bool inPopup = driver.Game().Project().navigation.AnyActiveScreen();
        const std::pair target{arrow ? newcomer.Choose().value_or(SeenNode{}).name : "", inPopup};
        // Looks again when the step changes or the arrow moves to another target. An arrow that
        // merely goes away, as it does while a carrier works, adds nothing. This is why
        // upgradeButton appears twice in the list below: first on the floor, then in the popup.
        if (seen.empty() || seen.back().step != State().tutorialStep.Get() || (arrow && target != lastTarget)) {
            seen.push_back(look());
            if (seen.back().step == TutorialSteps::UnlockCatwalkManager) {
                // Earns the manager's price at once, because the second hint comes out when the
                // manager can be paid. The step stays the same, so the second look has to be taken
                // here.
                State().IncrementMoney(Main().mining.Generators().front().Settings().ManagerPrice());
                seen.push_back(look());
            }
            // Read after the look, not before it, since the arrow may have moved on while the look
            // waited.
            lastTarget = {seen.back().target, driver.Game().Project().navigation.AnyActiveScreen()};
        }
        newcomer.Act();
    }

    using enum TutorialSteps;
    const std::set<std::string> none;
    const std::set<std::string> multipliers{"buttonX1"};
    const std::set<std::string> tapHint{"produceMinionReminder"};
    EXPECT_THAT(seen, testing::ElementsAreArray(std::vector<Sighting>{
                          {UnlockFirstLine, "unlockButton", "top", none},
                          {ActivateFirstLine, "activateCatwalkButton", "top", none},
                          {ActivateElevator, "elevator", "top", none},
                          {ActivateCourier, "deliveryMan", "top", none},
                          {ShowUpgradeButtonArrow, "upgradeButton", "top", none},
                          {ShowUpgradeButtonArrow, "upgradeButton", "top", multipliers},
                          {ShowCloseUpgradePopupArrow, "cancelButton", "left", multipliers},
                          {ActivateFirstLineV2, "activateCatwalkButton", "top", none},
                          {ActivateElevatorV2, "elevator", "top", none},
                          {ActivateCourierV2, "deliveryMan", "top", none},
                          {ShowShopManagerArrow, "shopManagerPresenter", "left", none},
                          {ShowHireButtonArrow, "hireButton", "bottom", none},
                          {HardFirstPartFinish, "", "", tapHint},
                          {ShowElevatorManagerArrow, "warehouseManagerPresenter", "left", none},
                          {ShowHireButtonArrow, "hireButton", "bottom", none},
                          {UnlockCatwalkManager, "", "", tapHint},
                          // The worker's hint stays beside the manager's.
                          {UnlockCatwalkManager, "", "", {"produceMinionReminder", "hireManagerReminder"}},
                      }));
}

// Both window heights run the whole suite, and the height becomes the ending of each test's name.
INSTANTIATE_TEST_SUITE_P(ShortAndTall, Opening, testing::Values(1000, 1311), testing::PrintToStringParamName());

/// The first line is open and the shop has its manager.
Veteran HalfwayThroughTheTutorial() {
    return {.lines = 1, .rocketStages = 0, .adjust = [](GameState& state) {
                state.isTutorialFinished = state.porterState.is_auto = state.catwalkStates[0].is_auto = false;
                state.tutorialPhase = 1;
                state.tutorialStep.Set(TutorialSteps::HardFirstPartFinish);
            }};
}

using Tutorial = GameScenario;

TEST_F(Tutorial, HintsAtAnElevatorThatCameHomeWhileThePlayerWasAway) {
    StartAs(HalfwayThroughTheTutorial());
    Press("elevator");
    // The elevator is sent off first and the line gets its goods afterwards, so the trip ends
    // during the time away and the hint has to come from the loaded state, not from an arrival
    // that the player sees.
    State().catwalkStates[0].IncrementMoney(30);
    Restart(60);
    AwaitMainScene();
    WaitFor("elevatorTutorialReminder", 2);
    Shot("elevator-hint");
}

TEST_F(Tutorial, ReachesAPlayerWhoHasScrolledAwayOrOpenedAPopup) {
    StartAs(HalfwayThroughTheTutorial());
    driver.Drag({280, 900}, {280, 500});
    Press("upgradeButton");
    // The money makes the next manager affordable while the upgrade popup is open and the floor is
    // scrolled. The press that follows works only if the tutorial has closed the one and undone
    // the other.
    State().IncrementMoney(100);
    Press("warehouseManagerPresenter");
    // The player cannot back out before hiring.
    EXPECT_FALSE(IsTappable("cancelButton"));
    Press("hireButton");
    EXPECT_TRUE(State().porterState.is_auto);
    EXPECT_TRUE(IsTappable("managerPresenter"));
}

TEST_F(Tutorial, BringsTheCameraHomeFromDeepDownEvenUnderAFinger) {
    for (const auto& [manager, hasShopManager] :
         {std::pair{"shopManagerPresenter", false}, {"warehouseManagerPresenter", true}}) {
        Veteran veteran = HalfwayThroughTheTutorial();
        // Keeps a copy of the old function inside the new one. Calling veteran.adjust from within
        // would call itself without end.
        veteran.adjust = [halfway = veteran.adjust, isHired = hasShopManager](GameState& state) {
            halfway(state);
            state.deliveryManStates.front().is_auto = isHired;
            if (!isHired) state.DeliveryState.IncrementMoney(1);
        };
        StartAs(veteran);
        Stage& stage = driver.Game().GetStage();
        const float home = stage.CameraCenter().y;
        // The finger stays down from here until after the money comes, so the camera has to go
        // home against a drag that is still going on.
        stage.pointer.Down({1100, 2200});
        stage.pointer.Move({1100, 400});
        Wait(0.1);
        // Proves that the drag really left the shop behind; otherwise the camera would be home
        // already and the check below would mean nothing.
        ASSERT_FALSE(IsVisible("shopOwner"));

        State().IncrementMoney(100);
        stage.pointer.Move({1100, 200});
        stage.pointer.Up({1100, 200});
        Wait(1);
        EXPECT_NEAR(stage.CameraCenter().y, home, 0.1);
        Press(manager);
        EXPECT_TRUE(IsTappable("hireButton"));
        // Ends this game before the loop starts the second one.
        driver.Quit();
    }
}

using TutorialOverlay = GameScenario;

TEST_F(TutorialOverlay, SwallowsStrayPressesAndServesEachStepOnce) {
    StartFresh();
    Wait(1);
    const LargeNumber cash = State().Money();
    driver.Tap(Vec2{280, 400});
    driver.Drag({280, 600}, {280, 200});
    EXPECT_EQ(State().tutorialStep.Get(), TutorialSteps::UnlockFirstLine);

    // The place is noted once, so the second and third taps land on the same spot even if the
    // button has gone by then.
    const Vec2 unlockButton = Seen("unlockButton").area.Center();
    for (int press = 0; press < 3; ++press) driver.Tap(unlockButton);
    EXPECT_EQ(Reported("unlocked_new_line").size(), 1);
    // Three taps cost 10 once, not 30.
    EXPECT_EQ(State().Money(), cash - 10);
    EXPECT_FALSE(IsTappable("upgradeButton"));

    for (int press = 0; press < 3; ++press) driver.Tap("activateCatwalkButton");
    EXPECT_EQ(Reported("worker_clicked").size(), 1);
    // While the worker is busy there is nothing to point at, yet the rest of the floor must stay
    // closed to taps.
    EXPECT_FALSE(IsVisible("tutorArrow"));
    EXPECT_FALSE(IsTappable("upgradeButton"));
}

TEST_F(TutorialOverlay, KeepsItsArrowOnTheTargetWhenTheWindowChanges) {
    StartFresh();
    for (const float height : {Stage::MinHeight, Stage::MaxHeight}) {
        driver.Game().GetStage().SetHeight(height);
        Wait(0.1);
        // Measured after the height has changed: the arrow's tip has to meet the top of the button
        // within two pixels, so an arrow left at its old place fails.
        EXPECT_NEAR(Seen("tutorArrow").area.Bottom(), Seen("unlockButton").area.y, 2);
    }
}

}  // namespace
}  // namespace lw
