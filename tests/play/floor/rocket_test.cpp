/*
 * Plays the building of the rocket through the running game. A test starts from a save with a
 * chosen number of stages, moves the build progress directly or earns money towards it, and lets
 * frames pass. It then compares the labels, the sounds heard, the reported events, the open popups
 * and the saved state with what a finished stage should bring. Restarts in the middle of a stage's
 * show, or over a stretch of time away, check that the show is neither lost nor doubled.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "floor/floor_geometry.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

class Rocket : public GameScenario {
protected:
    Stage& GetStage() { return driver.Game().Project().stage; }
    // Stages count from zero here but from one on the labels, so Milestone(0) completes "Stage
    // #1". A milestone is a running total, not the price of one stage: the share within a stage is
    // measured from the milestone before it.
    LargeNumber Milestone(int stage) { return Player().CurrentGameSettings().rocketStagesMilestones.at(stage); }

    // Takes the four corners of the canvas back into the world's coordinates and checks x alone,
    // so a gap at either side fails but one above or below does not. The hundredth of slack
    // absorbs float rounding.
    bool WorldFillsTheScreen() {
        const Node& world = Main().floor.world;
        return std::ranges::all_of(std::array<Vec2, 4>{{{0, 0}, {1, 0}, {0, 1}, {1, 1}}}, [&](Vec2 corner) {
            const float x = world.ToCanvas().Inverse()(GetStage().Size() * corner).x;
            return x > -0.01F && x < FloorGeometry::Width + 0.01F;
        });
    }
};

TEST_F(Rocket, AFinishedStageTakesTheScreenOnceAndOpensTheMainScreen) {
    StartAs({.rocketStages = 0});
    State().buildRocketProgress.Set(Milestone(0) / 2);
    driver.Frame();
    EXPECT_EQ(TextOf("currentQuestField"), "Build Rocket Stage #1");
    EXPECT_EQ(TextOf("currentAmountField"), "81.23%");
    Shot("rocket-half");
    // The player is scrolled away and has a popup open when the stage completes, so the show has
    // to bring the view back and close the popup by itself.
    GetStage().pointer.Wheel({1100, 1300}, -40);
    Wait(1);
    Main().hub.ShowSettingsPopup();
    Wait(0.4);

    // Money and scrolling keep coming for twenty frames, each time a whole first milestone. The
    // counts of one below therefore also prove that surplus money does not start the show again.
    for (int frame = 0; frame < 20; ++frame) {
        State().IncrementMoney(Milestone(0));
        GetStage().pointer.Wheel({1100, 1300}, -1);
        driver.Frame();
    }
    EXPECT_FALSE(Main().hub.AnyActiveScreen());
    EXPECT_FALSE(Player().IsBottomPanelAvailable().Get());
    for (int frame = 0; frame < 70; ++frame) {
        driver.Frame();
        ASSERT_TRUE(WorldFillsTheScreen());
        if (frame == 36) {
            Shot("rocket-burst");
            EXPECT_EQ(TextOf("stageBannerText"), "Stage #1 Complete!");
        }
    }
    Shot("rocket-fireworks");
    Wait(0.5);
    EXPECT_NEAR(Seen("rocketStage1").area.Center().y, 1218 / 2.0, 1);
    EXPECT_TRUE(IsVisible("rocketStage2"));
    EXPECT_EQ(TextOf("currentQuestField"), "Build Rocket Stage #2");
    EXPECT_EQ(TimesHeard("complete_quest"), 1);
    EXPECT_EQ(TimesHeard("rocket_stage_build"), 1);
    EXPECT_TRUE(Player().IsTutorialFinishedAndBottomPanelAvailable().Get());
    EXPECT_EQ(Reported("stage_build"), std::vector<nlohmann::json>(1, {{"stage_number", 1}, {"world", "earth"}}));
}

TEST_F(Rocket, EachStageFillsInAsItIsBuiltAndTheScaffoldRisesEveryOtherStage) {
    struct Case {
        int stage;
        /// Of the way from the stage before to this one.
        double share;
        // Equals the share, but never less than 0.1: a share of 0.05 or 0 still gives 0.1, so the
        // stage being built can be seen from the start.
        float opacity;
        // One scaffold at stage 0 and one more at each odd stage up to 7, where the fifth is the
        // last: stages 5 and 6 have four, 7 to 9 have five.
        int scaffolds;
    };
    // From the top down, so that no milestone is passed and the quest for the last stage stays unfinished.
    const auto cases = std::to_array<Case>({{9, 0.5, 0.5F, 5},
                                            {8, 0.25, 0.25F, 5},
                                            {7, 0.8, 0.8F, 5},
                                            {6, 0.05, 0.1F, 4},
                                            {5, 0.6, 0.6F, 4},
                                            {4, 0, 0.1F, 3},
                                            {3, 0.4, 0.4F, 3},
                                            {2, 0.7, 0.7F, 2},
                                            {1, 0.3, 0.3F, 2},
                                            {0, 0, 0.1F, 1}});
    StartAs({.rocketStages = 9});
    for (const Case& c : cases) {
        const LargeNumber previous = c.stage > 0 ? Milestone(c.stage - 1) : LargeNumber();
        // With a share of 0 the progress sits exactly on the previous milestone, which must still
        // show the next stage as the one under way.
        State().buildRocketProgress.Set(previous + (Milestone(c.stage) - previous) * c.share);
        driver.Frame();
        const auto stages = OpacityOf("rocketStage");
        ASSERT_EQ(stages.size(), c.stage + 1) << "stage " << c.stage;
        for (int built = 1; built <= c.stage; ++built) EXPECT_EQ(stages.at(fmt::format("rocketStage{}", built)), 1);
        EXPECT_NEAR(stages.at(fmt::format("rocketStage{}", c.stage + 1)), c.opacity, 1e-3) << "stage " << c.stage;
        EXPECT_EQ(OpacityOf("rocketBuildingStairs").size(), c.scaffolds) << "stage " << c.stage;
        EXPECT_TRUE(IsVisible("rocketStroke"));
        EXPECT_EQ(State().rocketStageCount, c.stage);
    }
}

TEST_F(Rocket, TheFirstStageAsksForARatingThreeSecondsAfterItsShow) {
    StartAs({.lines = 3, .rocketStages = 0});
    Game().prefs.SaveCanShowRateUsPopup(true);
    State().IncrementMoney(Milestone(0));
    WaitUntil("the stage's show", [&] { return TimesHeard("rocket_stage_build") == 1; });
    // 2.9 seconds and then 0.2 more bracket the three-second delay, counted from the sound of the
    // show and not from the money.
    Wait(2.9);
    EXPECT_FALSE(Main().hub.rateUsPopup.IsOpen());
    Wait(0.2);
    EXPECT_TRUE(Main().hub.rateUsPopup.IsOpen());
}

TEST_F(Rocket, ALaterStageAlsoCountsAsTheFirst) {
    // Three stages stand while the flag says that none was built, so the bottom panel must open on
    // the flag and not on the stage number.
    StartAs({.rocketStages = 3, .adjust = [](GameState& state) { state.isFirstRocketStageBuilt = false; }});
    State().IncrementMoney(Milestone(3));
    Wait(1);
    EXPECT_TRUE(Player().IsBottomPanelAvailable().Get());
}

TEST_F(Rocket, AStageFinishedWhileAwayLeavesTheWelcomeBackOpen) {
    StartAs();
    // Stops 1000 short of the milestone, so that the earnings of the time away complete the stage
    // and its show meets the welcome-back popup.
    State().buildRocketProgress.Set(Milestone(1) - 1000);
    Wait(5);
    Restart(3600);
    AwaitMainScene();
    Wait(2);
    EXPECT_EQ(TimesHeard("rocket_stage_build"), 1);
    EXPECT_TRUE(Main().hub.welcomeBackPopup.IsOpen());
}

TEST_F(Rocket, TheLastStageEndsTheQuestsEvenIfTheGameClosesDuringItsShow) {
    StartAs({.rocketStages = 9});
    State().IncrementMoney(Milestone(9));
    // Long enough for the stage to complete, too short for its show to end before the restart.
    Wait(0.1);
    Restart();
    AwaitMainScene();
    DismissPopups(driver);
    Wait(1);
    Shot("rocket-complete");
    EXPECT_EQ(TextOf("stageBannerText"), "Rocket Complete!");
    EXPECT_EQ(TimesHeard("rocket_stage_build"), 1);

    Restart();
    AwaitMainScene();
    Wait(1);
    EXPECT_FALSE(IsVisible("questPanel"));
    EXPECT_FALSE(IsVisible("rocketStroke"));
    // -1 stands for a complete rocket. It is not a count, so the stages are checked by name
    // instead.
    EXPECT_EQ(State().rocketStageCount, -1);
    for (int stage = 1; stage <= 10; ++stage) EXPECT_TRUE(IsVisible("rocketStage" + std::to_string(stage))) << stage;
}

}  // namespace
}  // namespace lw
