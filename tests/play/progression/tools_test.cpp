/*
 * Follows the tools, which multiply what earned cash adds to the rocket for a limited time, from
 * the ad that grants them to their end. Each ad raises the level and adds an hour, and when the
 * time runs out the level falls back to the start. The fixture measures this from outside, by
 * earning a coin and by reading the ring on the floor's badge. Tests move the clock to just before
 * and just after the end, with the game running, away or restarted.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "play/game_scenario.hpp"
#include "shell/widgets/progress_bar_helper.hpp"

namespace lw {
namespace {

using testing::StartsWith;

class Tools : public GameScenario {
protected:
    // Expects the tools screen to be open, and dismisses what comes up after the ad so that the
    // next reading sees the screen itself.
    void BuyTool() {
        WatchAd("watchAdButton");
        Wait(0.5);
        DismissPopups(driver);
    }

    /// How much of the badge's ring is filled.
    float BadgeFill() {
        // A std::function, since a lambda can't call itself by name through auto. It searches
        // depth first and returns the first "progressBar"; a node of that name that isn't an Image
        // makes the cast throw.
        const std::function<const Image*(const Node&)> ringIn = [&](const Node& node) -> const Image* {
            if (node.name == "progressBar") return &dynamic_cast<const Image&>(node);
            for (const auto& child : node.Children()) {
                if (const Image* ring = ringIn(*child)) return ring;
            }
            return nullptr;
        };
        const Image* ring = ringIn(NodeNamed("toolsBadge"));
        // A missing ring gives -1, which no real fill can match.
        return ring ? ring->fillAmount : -1;
    }

    /// What a coin earned now adds to the rocket.
    double BuildSpeed() {
        // Overwrites the rocket's progress, so call it where that progress no longer matters. With
        // an x2 tool one coin takes 20000 to 20002, and the result is 2.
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
    // Each tool after the first needs one more line than the one before.
    for (int tool = 0; tool <= 4; ++tool) EXPECT_EQ(IsVisible(fmt::format("lockedIcon{}", tool)), tool > 1) << tool;
    Shot("tools");
    BuyTool();
    EXPECT_EQ(TextOf("descriptionText"), "Upgrade to Diamond Tool!");
    EXPECT_FALSE(IsVisible("watchAdButton"));
    EXPECT_EQ(Reported("upgraded_tool").at(0).at("type"), "0");
    EXPECT_EQ(Reported("video_ads_started").back()["placement"], "get_tool");
    Shot("tools-locked");

    // The hour less 100 seconds leaves 58 minutes and 20 seconds on the badge.
    CrashAndRestart(100);
    AwaitMainScene();
    DismissPopups(driver);
    EXPECT_THAT(TextOf("toolsBadge/timerText"), StartsWith("58m"));
    Shot("tools-badge");
    const UtcTime end{std::chrono::seconds(State().toolsUpgradeFinishedAt.Get())};
    // Two seconds on, one is left and the tool must still work; a further 2.1 end it. The tools
    // screen isn't opened after the restart, so the end can't depend on it.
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
    // Grants an hour of tool and divides the rocket's gain by the cash gained during the absence,
    // which gives the multiplier that was applied. Two hours away must give 1, not the 1.5 of a
    // tool counted for its first half; half an hour away gives the full 2.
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
    struct Level {
        std::string speed;
        float currentBar, availableBar;
    };
    // Each level moves both bars by a quarter, the offered one a step ahead of the current. At the
    // last level no speed is offered and both bars are full.
    const auto levels = std::to_array<Level>({{"Speed x2", 0, 0.25F},
                                              {"Speed x3", 0.25F, 0.5F},
                                              {"Speed x5", 0.5F, 0.75F},
                                              {"Speed x10", 0.75F, 1},
                                              {"", 1, 1}});
    // The cells' tags: the tool that works now, and the one that the ad offers.
    const auto marks = [this] {
        std::string seen;
        for (int cell = 0; cell <= 4; ++cell) {
            const std::string mark = fmt::format("toolMark{}", cell);
            seen += IsVisible(mark) ? TextOf(mark + "/markText") : "-";
        }
        return seen;
    };
    StartAs({.lines = 6});
    Press("toolsBoosterButton");
    for (std::size_t level = 0; level < levels.size(); ++level) {
        EXPECT_EQ(NodeNamed<Label>("speedInfoText").Text(), levels[level].speed) << "level " << level;
        EXPECT_EQ(IsVisible("offerCaption"), !levels[level].speed.empty());
        // Level 1 expects "-NowNext--" and level 4 "----Now", always five cells. The condition on
        // the trailing dashes matters: level is unsigned, so 3 - 4 would wrap to a huge length.
        EXPECT_EQ(marks(), std::string(level, '-') + (level < 4 ? "NowNext" : "Now") +
                               std::string(level < 4 ? 3 - level : 0, '-'));
        EXPECT_FLOAT_EQ(NodeNamed<ProgressBarHelper>("currentProgressBar").Value(), levels[level].currentBar);
        EXPECT_FLOAT_EQ(NodeNamed<ProgressBarHelper>("availableProgressBar").Value(), levels[level].availableBar);
        if (level + 1 < levels.size()) BuyTool();
    }
    EXPECT_EQ(TextOf("descriptionText"), "The Best Tool Reached!");
    // Four ads give four hours, less the moments that passed while watching them.
    EXPECT_THAT(TextOf("infoText"), StartsWith("Remaining boost time: 3h 59m"));
    EXPECT_FALSE(IsVisible("watchAdButton"));
    Shot("tools-best");

    // Four hours of the best tool, of which two are left.
    driver.clock.Advance(std::chrono::hours(2));
    Wait(1.1);
    EXPECT_NEAR(BadgeFill(), 0.5, 0.01);
    driver.clock.Advance(std::chrono::hours(2));
    Wait(1.1);
    // The end drops all levels at once, not one by one: the first tool is on offer again.
    EXPECT_EQ(TextOf("speedInfoText"), "Speed x2");
    EXPECT_EQ(marks(), "NowNext---");
}

TEST_F(Tools, TheUnlockedPopupStaysOnTheFloorWhileNoBottomPanelWouldLeadBack) {
    // With no rocket stage built there is no bottom panel, so the button must close the popup and
    // leave the player on the floor.
    StartAs({.lines = 3, .rocketStages = 0});
    Main().hub.ShowToolsUnlockedPopup({.ToolType = 1});
    Press("ctaButton");
    EXPECT_FALSE(IsVisible("watchAdButton"));
    EXPECT_TRUE(IsTappable("upgradeButton"));
}

TEST_F(Tools, TheUnlockedPopupLeadsToTheToolsAndTellsItsOpenerOnce) {
    StartAs({.lines = 4});
    int hides = 0;
    // Counts the calls, so a callback that is skipped and one that runs twice both fail the check.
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
