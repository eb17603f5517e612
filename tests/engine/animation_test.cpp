/*
 * Drives tweens, rigs, particles, noise and path agents through simulated time and checks where
 * they end up. The fixture's tests put nodes on a test stage, let time pass with Wait or a single
 * Tick, and then read the node or the list of quads drawn. The noise, easing and path tests need
 * no stage and call the code directly.
 */
#include <array>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/animation/particles.hpp"
#include "engine/animation/rig.hpp"
#include "engine/animation/tween.hpp"
#include "engine/math/noise.hpp"
#include "engine/navigation/path_agent.hpp"
#include "support/temp_folder.hpp"
#include "support/test_stage.hpp"

namespace lw {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct AnimationTest : testing::Test, TestStage {};

TEST_F(AnimationTest, ASequenceKeepsItsOrderInOneLongFrameAndMayCancelItself) {
    Node& node = stage.Canvas().Add();
    std::vector<float> seen;
    // Declared before the sequence is built, because one of its steps cancels it through this
    // variable.
    Subscription playing;
    playing = Sequence()
                  .Then(MoveTo(node, {10, 0}, 0.1F))
                  .Call([&] { seen.push_back(node.position.x); })
                  .Then(MoveTo(node, {30, 0}, 0.1F))
                  .At(0, [&] { seen.push_back(-1); })
                  .Call([&] { playing.Cancel(); })
                  .Call([&] { seen.push_back(99); })
                  .Play(scheduler);
    // One frame of 5 seconds covers both moves of 0.1 seconds. The step placed at time 0 still
    // comes first, though added later, and the first call sees x at 10 and not at 30. The cancel
    // then keeps 99 from being recorded.
    stage.Tick(5);
    EXPECT_THAT(seen, ElementsAre(-1, 10));
    EXPECT_EQ(node.position.x, 30);
}

TEST_F(AnimationTest, ATweenOutlivesItsNodeHarmlessly) {
    Node& node = stage.Canvas().Add();
    const Subscription playing = Sequence().Then(FadeTo(node, 0, 0.5F)).Then(ScaleTo(node, 2, 0.5F)).Play(scheduler);
    Wait(0.25);
    // Halfway through, a linear fade from 1 would stand at 0.5. The default easing has covered
    // three quarters by then, as 1 - 0.5 * 0.5 does.
    EXPECT_NEAR(node.alpha, 0.25, 0.01);
    node.Destroy();
    // The rest of the fade and the whole scaling, which has not begun yet, run without their node.
    // After one second in total the sequence must have ended.
    Wait(0.75);
    EXPECT_FALSE(playing.IsActive());
}

TEST(Ease, NoneJumpsAtItsEnds) {
    for (const Ease ease :
         {Ease::InOutQuad, Ease::InOutSine, Ease::InBack, Ease::OutBack, Ease::OutBounce, Ease::OutElastic}) {
        // The last step compares 0.999 with 1, so a curve that snaps to its final value is caught
        // too.
        for (int step = 0; step < 1000; ++step) {
            const auto at = [ease](int thousandths) { return Eased(ease, static_cast<float>(thousandths) / 1000); };
            ASSERT_NEAR(at(step), at(step + 1), 0.02) << static_cast<int>(ease) << " at " << step;
        }
    }
}

TEST_F(AnimationTest, ARigPlaysItsQueueInScaledTime) {
    auto& worker = stage.Canvas().Add<Rig>({}, "people/worker", "idle");
    worker.SetTimeScale(2);
    worker.Play("push", Rig::Repeat::Once);
    // The delay counts from the start of "push" in the rig's own time. After 0.4 seconds at double
    // speed the rig is at 0.8, and "push" is over but still current. After 0.6 it is at 1.2, so
    // "idle" has run for 0.2.
    worker.Queue("idle", Rig::Repeat::Loop, 1);
    Wait(0.4);
    EXPECT_EQ(worker.CurrentAnimation(), "push");
    EXPECT_TRUE(worker.IsComplete());
    Wait(0.2);
    EXPECT_EQ(worker.CurrentAnimation(), "idle");
    EXPECT_NEAR(worker.TrackTime(), 0.2, 0.001);
    EXPECT_THAT([&] { worker.Play("juggle"); },
                ThrowsMessage<AssetError>(AllOf(HasSubstr("people/worker"), HasSubstr("juggle"))));
}

TEST_F(AnimationTest, ARigMovesOnScreenAndIsNotDrawnOffIt) {
    auto& minion = stage.Canvas().Add<Rig>({}, "minions/earth-rare", "skin_1_walk");
    const Vec2 before = Draw().quads.back()[0].position;
    Wait(0.15);
    EXPECT_NE(Draw().quads.back()[0].position, before);
    minion.position.y = 9000;
    EXPECT_TRUE(Draw().quads.empty());
}

TEST_F(AnimationTest, ABrokenRigIsAnErrorThatNamesItsFileAndFault) {
    const TempFolder folder;
    // An ofstream creates no folders, so without this the rig files would not be written.
    std::filesystem::create_directory(folder.Path() / "rigs");
    const auto cases = std::to_array<std::pair<const char*, const char*>>({
        {R"({"slots": [{"name": "hat", "sprite": "no/hat"}]})", "no/hat.svg"},
        {R"({"slots": [{"name": "hat", "bone": "neck"}]})", "neck"},
        {R"({"bones": [{"name": "arm", "parent": "arm"}]})", "after its parent"},
        {R"({"extends": "odd"})", "extends itself"},
        {R"({"animations": {"run": {"like": "run"}}})", "like itself"},
        {R"({"animations": {"run": {"duration": 0}}})", "duration"},
    });
    for (const auto& [text, fault] : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the rig is loaded.
        std::ofstream(folder.Path() / "rigs/odd.json") << text;
        // New assets for each case, so that no rig kept from an earlier text can answer for the
        // rewritten file.
        Assets own(folder.Path(), font);
        EXPECT_THAT([&] { own.rigs.Get("odd"); },
                    ThrowsMessage<AssetError>(AllOf(HasSubstr("odd.json"), HasSubstr(fault))));
    }
}

TEST_F(AnimationTest, ParticlesLiveOutTheirTimeAfterTheEffectIsStopped) {
    auto& effect = stage.Canvas().Add<Particles>({}, "twinkle");
    EXPECT_TRUE(Draw().quads.empty());
    effect.Play();
    Wait(30);
    effect.Stop();
    Wait(0.3);
    EXPECT_THAT(Draw().quads.size(), AllOf(testing::Ge(1), testing::Le(5)));
    Wait(1);
    EXPECT_TRUE(Draw().quads.empty());
}

TEST(PerlinNoise, IsSmoothAndUsesItsRange) {
    std::vector<float> values;
    // Samples from -50 up to 49.99, so negative positions and the step across zero are covered
    // too.
    for (int step = -5000; step < 5000; ++step) values.push_back(PerlinNoise(3, step * 0.01));
    EXPECT_EQ(std::ranges::adjacent_find(values, [](float a, float b) { return std::abs(a - b) > 0.02F; }),
              values.end());
    EXPECT_LT(std::ranges::min(values), 0.3);
    EXPECT_GT(std::ranges::max(values), 0.7);
}

TEST(PathAgent, TakesTheNearerStairsAndGivesUpOnAnIsland) {
    const WalkMap map({{{0, 0}, {1000, 0}},
                       {{0, -100}, {1000, -100}},
                       {{100, 0}, {200, -100}},
                       {{900, 0}, {800, -100}},
                       {{0, -900}, {50, -900}}});
    // The start snaps to the floor at {750, 0}. By the right stairs the way is 150 + 141 + 300 =
    // 591 long, by the left ones 650 + 141 + 300 = 1091.
    EXPECT_THAT(map.FindPath({750, 5}, {500, -100}),
                ElementsAre(Vec2{750, 0}, Vec2{900, 0}, Vec2{800, -100}, Vec2{500, -100}));

    PathAgent agent;
    std::vector<bool> reports;
    agent.GoTo(map, {500, -100}, [&](bool reached) {
        reports.push_back(reached);
        // Gives the agent a new goal from within its own report. No segment leads to the one at y
        // = -900, so the second report is false and the agent stays where the first walk ended.
        agent.GoTo(map, {20, -900}, [&](bool again) { reports.push_back(again); });
    });
    for (int frame = 0; frame < 600; ++frame) agent.Update(1.0F / 60);
    EXPECT_THAT(reports, ElementsAre(true, false));
    EXPECT_EQ(agent.position, (Vec2{500, -100}));
}

}  // namespace
}  // namespace lw
