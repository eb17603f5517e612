#include <fstream>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "app/project_context_installer.hpp"
#include "playtest/newcomer.hpp"
#include "playtest/virtual_desktop.hpp"

namespace lw {
namespace {

constexpr PixelSize WindowSize{360, 780};

int TimesReported(const std::filesystem::path& dataFolder, const std::string& event) {
    std::ifstream file(dataFolder / "events.jsonl");
    int times = 0;
    for (std::string line; std::getline(file, line);) times += line.find('"' + event + '"') != std::string::npos;
    return times;
}

/// The real program in a real window. A rehearsal with no display tells where the pointer has to go.
class RealWindow : public testing::Test {
protected:
    RealWindow() { rehearsal.Start(); }

    std::vector<Vec2> RehearseUntil(const std::string& event) {
        std::vector<Vec2> taps;
        Await("the rehearsal of " + event, [&] {
            if (const auto choice = Newcomer(rehearsal).Choose())
                rehearsal.Tap(taps.emplace_back(choice->area.Center()));
            rehearsal.Wait(Newcomer::ThinkSeconds);
            return TimesReported(rehearsal.DataFolder(), event) > 0;
        });
        return taps;
    }

    /// The tutorial ignores a click that comes too early, so the clicks go round until they have had their effect.
    void ClickUntil(ChildProcess& game, const std::string& event) {
        const std::vector<Vec2> taps = RehearseUntil(event);
        ASSERT_FALSE(taps.empty());
        Await(event, [&, count = 0U]() mutable {
            game.RequireRunning();
            desktop.Click(taps[count++ % taps.size()]);
            return TimesReported(data.Path(), event) > 0;
        });
    }

    VirtualDesktop desktop{WindowSize};
    TempFolder data;
    Driver rehearsal{{.size = WindowSize}};
};

TEST_F(RealWindow, IsPlayedByPointerAndGoesOnWhereItWasClosed) {
    ChildProcess first(desktop.GameCommand(data.Path()));
    ClickUntil(first, "main_scene_loaded");
    // Nothing is saved before the sixth step, which hires the first manager.
    for (int step = 1; step <= 6; ++step) ClickUntil(first, fmt::format("TutorialStep{}", step));
    ASSERT_TRUE(first.Terminate());

    desktop.Wipe();
    ChildProcess second(desktop.GameCommand(data.Path()));
    Await("the floor, with no click on the way", [&] {
        second.RequireRunning();
        return TimesReported(data.Path(), "main_scene_loaded") == 2 && !desktop.IsBlank();
    });
    ASSERT_TRUE(second.Terminate());
    EXPECT_EQ(TimesReported(data.Path(), "started_tutorial"), 1);

    Driver inspector({.dataFolder = data.Path()});
    inspector.Start();
    const GameState& saved = inspector.Game().Project().player.CurrentState();
    EXPECT_TRUE(saved.catwalkStates.front().is_active);
    EXPECT_GE(saved.catwalkStates.front().levelCount, 2);
    EXPECT_TRUE(saved.deliveryManStates.front().is_auto);
}

}  // namespace
}  // namespace lw
