#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "play/game_scenario.hpp"

namespace lw {
namespace {

using testing::StartsWith;

class Tools : public GameScenario {
protected:
    void BuyTool() {
        WatchAd("watchAdButton");
        Wait(0.5);
        DismissPopups(driver);
    }

    /// What a coin earned now adds to the rocket.
    double BuildSpeed() {
        State().buildRocketProgress.Set(20'000);
        State().IncrementMoney(1);
        return std::round(State().buildRocketProgress.Get().Standard() - 20'000);
    }
};

TEST_F(Tools, AToolRunsFromItsAdToItsEndOverARestartThoughItsScreenStaysClosed) {
    StartAs({.lines = 3});
    EXPECT_FALSE(IsVisible("toolsBadge"));
    Press("toolsBoosterButton");
    EXPECT_EQ(TextOf("speedInfoText"), "Speed x2");
    Shot("tools");
    BuyTool();
    EXPECT_EQ(TextOf("descriptionText"), "Upgrade to Diamond Tool!");
    EXPECT_FALSE(IsVisible("watchAdButton"));
    EXPECT_EQ(Reported("upgraded_tool").at(0).at("type"), "0");
    Shot("tools-locked");

    CrashAndRestart(100);
    AwaitMainScene();
    DismissPopups(driver);
    EXPECT_THAT(TextOf("toolsBadge/timerText"), StartsWith("58m"));
    Shot("tools-badge");
    const UtcTime end{std::chrono::seconds(State().toolsUpgradeFinishedAt.Get())};
    driver.clock.Set(end - std::chrono::seconds(3));
    Wait(2);
    EXPECT_EQ(BuildSpeed(), 2);
    EXPECT_FALSE(Player().IsNextToolsUpgradeAvailable().Get());
    Wait(2.1);
    EXPECT_EQ(BuildSpeed(), 1);
    EXPECT_TRUE(Player().IsNextToolsUpgradeAvailable().Get());
    EXPECT_FALSE(IsVisible("toolsBadge"));
}

TEST_F(Tools, OneThatRanOutDuringAnAbsenceDoesNotMultiplyIt) {
    StartAs({.lines = 3, .rocketStages = 8});
    const auto speedOver = [this](const std::function<void()>& absence) {
        const LargeNumber cash = State().Money();
        State().buildRocketProgress.Set(0);
        State().TryIncrementToolInfo(3600, driver.clock.UtcNow());
        absence();
        return (State().buildRocketProgress.Get() / (State().Money() - cash)).Standard();
    };
    EXPECT_NEAR(speedOver([this] { driver.Away(7200); }), 1, 0.01);
    EXPECT_NEAR(speedOver([this] { Restart(7200), AwaitMainScene(); }), 1, 0.01);
    EXPECT_NEAR(speedOver([this] { driver.Away(1800); }), 2, 0.01);
}

TEST_F(Tools, EachAdAddsALevelAndAnHourUpToTheBestTool) {
    StartAs({.lines = 6});
    Press("toolsBoosterButton");
    for (const char* speed : {"Speed x2", "Speed x3", "Speed x5", "Speed x10"}) {
        EXPECT_EQ(TextOf("speedInfoText"), speed);
        BuyTool();
    }
    EXPECT_EQ(TextOf("descriptionText"), "The Best Tool Reached!");
    EXPECT_THAT(TextOf("infoText"), StartsWith("Remaining boost time: 3h 59m"));
    EXPECT_FALSE(IsVisible("watchAdButton"));
    Shot("tools-best");

    driver.clock.Advance(std::chrono::hours(4));
    Wait(1.1);
    EXPECT_EQ(TextOf("speedInfoText"), "Speed x2");
}

TEST_F(Tools, TheUnlockedPopupStaysOnTheFloorWhileNoBottomPanelWouldLeadBack) {
    StartAs({.lines = 3, .rocketStages = 0});
    Main().hub.ShowToolsUnlockedPopup({.ToolType = 1});
    Press("ctaButton");
    EXPECT_FALSE(IsVisible("watchAdButton"));
    EXPECT_TRUE(IsTappable("upgradeButton"));
}

TEST_F(Tools, TheUnlockedPopupLeadsToTheToolsAndTellsItsOpenerOnce) {
    StartAs({.lines = 4});
    int hides = 0;
    Main().hub.ShowToolsUnlockedPopup({.ToolType = 2, .OnHide = [&hides] { ++hides; }});
    Wait(0.5);
    EXPECT_EQ(TextOf("descriptionText"), "You've unlocked Diamond Tool!");
    Shot("tools-unlocked");
    Press("ctaButton");
    EXPECT_TRUE(IsTappable("watchAdButton"));
    EXPECT_EQ(hides, 1);
}

}  // namespace
}  // namespace lw
