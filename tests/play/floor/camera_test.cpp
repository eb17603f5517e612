/*
 * Drives the camera with a synthetic finger and wheel, lets frames pass and checks which band of
 * the world is on screen. Swipe leaves the finger down and stores its last place in the fixture;
 * Lift releases it there, so a Swipe has to come first. Whether time passes between the two
 * decides between a plain drag and a fling.
 */
#include "app/project_context_installer.hpp"
#include "floor/floor_geometry.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

class Camera : public GameScenario {
protected:
    Stage& GetStage() { return driver.Game().Project().stage; }
    /// The world's height at the top and the bottom edge of the screen.
    float Top() { return GetStage().CameraCenter().y - GetStage().Size().y / 2; }
    float Bottom() { return Top() + GetStage().Size().y; }

    /// Moves the finger up the shaft in ten frames, and leaves it down.
    void Swipe(float pixels) {
        const Vec2 start{1100, 1300};
        GetStage().pointer.Down(start);
        for (int step = 1; step <= 10; ++step) {
            const auto frame = static_cast<float>(step);
            // A positive distance moves the finger up and so the view down: Swipe(600) goes 60
            // pixels a frame from (1100, 1300) to (1020, 700).
            GetStage().pointer.Move(finger = start + Vec2{-frame * 8, -pixels * frame / 10});
            driver.Frame();
        }
    }
    void Lift() { GetStage().pointer.Up(finger); }

    Vec2 finger;
};

TEST_F(Camera, SticksToTheFingerCoastsWhenFlungAndStopsAtATouch) {
    StartAs();
    Swipe(600);
    // Holding the finger still lets its speed die away, so the lift leaves Top at the dragged 600.
    // The second swipe is let go at once and has to coast more than 500 beyond 1200.
    Wait(0.3);
    Lift();
    Wait(1);
    EXPECT_NEAR(Top(), 600, 1);
    EXPECT_EQ(GetStage().CameraCenter().x, FloorGeometry::Width / 2);

    Swipe(600);
    Lift();
    Wait(0.3);
    EXPECT_GT(Top(), 1700);
    GetStage().pointer.Down({1100, 1300});
    const float caught = Top();
    Wait(1);
    EXPECT_EQ(Top(), caught);
}

TEST_F(Camera, NeverLeavesTheWorldAndItsLimitsFollowTheWindow) {
    StartAs();
    Swipe(-5000);
    EXPECT_GE(Top(), FloorGeometry::TopY - 0.01F);
    EXPECT_LT(Top(), FloorGeometry::TopY + 50);
    Lift();
    Wait(0.5);
    // A held drag may pull the view closer to the edge, but once released it comes to rest 200
    // inside.
    EXPECT_NEAR(Top(), FloorGeometry::TopY + 200, 0.01);

    GetStage().SetHeight(Stage::MinHeight);
    GetStage().pointer.Wheel({1100, 1300}, -500);
    Wait(1.5);
    EXPECT_NEAR(Bottom(), FloorGeometry::BottomY - 200, 0.1);
    GetStage().SetHeight(Stage::MaxHeight);
    Wait(0.5);
    EXPECT_NEAR(Bottom(), FloorGeometry::BottomY - 200, 0.1);
}

TEST_F(Camera, ReachesTheCaveWithOneLineOpen) {
    StartAs({.lines = 1});
    for (int fling = 0; fling < 12; ++fling) {
        Swipe(1200);
        Lift();
    }
    Wait(3);
    EXPECT_NEAR(Bottom(), FloorGeometry::BottomY - 200, 0.1);
    for (const char* creature : {"leftAlligator", "rightAlligator", "swimmingAlligator"}) {
        EXPECT_TRUE(IsTappable(creature)) << creature;
    }
}

TEST_F(Camera, StaysAtHomeInTheOpeningWithAllItNeedsInSight) {
    StartFresh();
    Main().floor.world.Events().dragged.Emit({0, -500});
    for (const float height : {Stage::MinHeight, Stage::DefaultHeight, Stage::MaxHeight}) {
        GetStage().SetHeight(height);
        Wait(0.2);
        constexpr float managersHeads = 590;
        constexpr float questPanelBottom = 310;
        // Subtracting Top turns a world height into a screen height: the heads stay below the
        // panel while Top is under 280.
        EXPECT_GT(managersHeads - Top(), questPanelBottom);
        EXPECT_GT(Bottom(), FloorGeometry::LineOrigin(1).y - 100) << "the second line's unlock button";
    }
}

}  // namespace
}  // namespace lw
