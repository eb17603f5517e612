/*
 * Checks the parser for spawn weights, the absence of test controls in an ordinary game, and their
 * behaviour once a setting turns them on. The TestMode fixture prepares an edited settings file
 * and starts the game from that folder. Tests of the cheat popup type or choose values, close or
 * leave it, and restart the game to see what was really stored.
 */
#include <array>

#include "app/test_mode/log_console.hpp"
#include "app/test_mode/spawn_chances.hpp"
#include "play/edited_assets.hpp"
#include "play/shop_scenario.hpp"

namespace lw {
namespace {

using Weights = std::array<std::string, 4>;
using Chances = std::vector<float>;

TEST(SpawnChances, AreWholePercentsOfTheWeights) {
    // Percents are rounded down, so they need not add up to one: a weight of 1 out of 8 is 12.5
    // percent and becomes 0.12. Blanks around a number and a decimal comma are accepted, so 0.5
    // out of 0.5 + 1.5 gives 0.25.
    const auto cases = std::to_array<std::pair<Weights, Chances>>({
        {{"1", "2", "3", "4"}, {0.1F, 0.2F, 0.3F, 0.4F}},
        {{"1", "1", "2", "4"}, {0.12F, 0.12F, 0.25F, 0.5F}},
        {{"1", "1", "1", "0"}, {0.33F, 0.33F, 0.33F, 0}},
        {{" 0.5 ", "1,5", "0", "0"}, {0.25F, 0.75F, 0, 0}},
    });
    for (const auto& [weights, chances] : cases) EXPECT_EQ(ParseSpawnChances(weights).chances, chances);
}

TEST(SpawnChances, SayWhatIsWrongWithTheWeights) {
    // Only a telling word of each message is checked. 1e99 does not fit into a float and so counts
    // as no number, while 3e38 fits but the sum of two does not. A problem always comes with empty
    // chances.
    const auto cases = std::to_array<std::pair<Weights, std::string_view>>({
        {{"1", "", "3", "4"}, "number"},
        {{"1", "2x", "3", "4"}, "number"},
        {{"nan", "2", "3", "4"}, "number"},
        {{"1", "2", "3", "1e99"}, "number"},
        {{"5", "-1", "3", "4"}, "negative"},
        {{"0", "0", "0", "0"}, "zero"},
        {{"3e38", "3e38", "0", "0"}, "large"},
    });
    for (const auto& [weights, word] : cases) {
        const SpawnChances parsed = ParseSpawnChances(weights);
        EXPECT_NE(parsed.problem.find(word), std::string::npos) << weights[0] << ' ' << weights[1];
        EXPECT_TRUE(parsed.chances.empty());
    }
}

using PlayerBuild = GameScenario;

TEST_F(PlayerBuild, ShowsNothingOfTestMode) {
    StartAs();
    // The settings have to be open, or the buttons that live in them would be invisible for that
    // reason alone.
    Press("settingsButton");
    for (const char* name : {"testModeLabel", "logButton", "adDebuggerButton", "addMoneyButton", "cheatButton"})
        EXPECT_FALSE(IsVisible(name)) << name;
}

// EditedAssets comes first among the bases because bases are constructed in that order, and
// ShopScenario's options already need the path of the edited folder.
class TestMode : EditedAssets, public ShopScenario {
protected:
    TestMode()
        : EditedAssets("settings.json", R"({"isTestMode": true})"), ShopScenario({.assetsFolder = assets.Path()}) {}

    void OpenCheats() {
        // The settings may still be open from an earlier call, in which case the cheat button is
        // there already.
        if (!IsVisible("cheatButton")) Press("settingsButton");
        Press("cheatButton");
    }

    // Replaces the content of the field. The tap must give it the keyboard, because the loop ends
    // only when the backspaces have emptied it.
    void Type(std::string_view field, const std::string& text) {
        Stage& stage = driver.Game().GetStage();
        Tap(field);
        while (!TextOf(field).empty()) stage.keyPressed.Emit(EditKey::Backspace);
        stage.textTyped.Emit(text);
    }

    void ChooseTheme(MinionTheme theme) {
        Press("dropdown");
        Shot("cheat-themes");
        Press(fmt::format("dropdownOption{}", IndexOf(theme)));
    }

    // Lines come in the order of the node tree, so the front is the oldest one in sight and the
    // back the newest.
    std::vector<std::string> LogLinesInSight() {
        std::vector<std::string> lines;
        for (const SeenNode& node : driver.Tree()) {
            if (node.name == "logLine") lines.push_back(node.text);
        }
        return lines;
    }
};

TEST_F(TestMode, TheTestButtonsAddCashAndOpenTheAdDebugger) {
    StartAs({.cash = 1e12});
    Shot("test-mode");
    // The unit is evaluated before the tap, so the button is expected to add one and a half times
    // the cash held until then.
    EXPECT_NEAR(CashFromTapping("addMoneyButton", State().Money()), 1.5, 1e-3);
    Press("adDebuggerButton");
    EXPECT_EQ(TextOf("adConsentText"), "Granted");
    Press("adDebuggerCloseButton");
    EXPECT_FALSE(IsVisible("adDebugger"));

    OpenCheats();
    EXPECT_NEAR(CashFromTapping("spawnMoneyButton", State().Money()), 1.1, 1e-3);
}

TEST_F(TestMode, TheLabelAndTheConsoleLastFromTheLoadingSceneOn) {
    WriteVeteranSave(driver, {});
    driver.Start();
    EXPECT_EQ(TextOf("testModeLabel"), "Test Mode");
    driver.log.Warning("while loading");
    Tap("logButton");
    ReturnToFloor();
    driver.log.Error("in play, with a text that is far too long for a single line of the console to hold it all");
    Shot("log");
    EXPECT_TRUE(IsVisible("testModeLabel"));
    // Written before the console was opened and before the scene changed, the line must have been
    // kept and must not appear twice.
    EXPECT_EQ(std::ranges::count(LogLinesInSight(), "while loading"), 1);
    EXPECT_TRUE(LogLinesInSight().back().starts_with("in play"));
    Press("logCloseButton");
    EXPECT_FALSE(IsVisible("logConsole"));
    EXPECT_TRUE(IsTappable("logButton"));
}

TEST_F(TestMode, TheConsoleKeepsTheLatestLinesAndFollowsThemUnlessScrolledBack) {
    StartAs();
    std::size_t written = 0;
    // The counter is shared by all calls, so each line's text is its running number.
    const auto write = [&](int lines) {
        while (lines-- > 0) driver.log.Info("{}", ++written);
    };
    write(300);
    Press("logButton");
    write(50);
    EXPECT_EQ(LogLinesInSight().back(), "350");

    const Vec2 middle = Seen("logScroll").area.Center();
    // Dragging down moves back to older lines. From then on new lines must leave the view where it
    // is.
    driver.Drag(middle, middle + Vec2{0, 150});
    const auto reading = LogLinesInSight();
    EXPECT_NE(reading.back(), "350");
    write(10);
    EXPECT_EQ(LogLinesInSight(), reading);

    for (int drags = 0; drags < 20; ++drags) driver.Drag(middle, middle + Vec2{0, 400});
    Wait(1);
    // 360 lines have been written by now, so the oldest one kept is number 361 - MaxLines.
    EXPECT_EQ(LogLinesInSight().front(), std::to_string(written - LogConsole::MaxLines + 1));
}

TEST_F(TestMode, CheatWeightsAreStoredOnClosingUnlessTheyMakeNoSense) {
    StartAs();
    const Chances defaults = State().minionSpawnChances;
    OpenCheats();
    Shot("cheats");
    Type("rareChanceField", "lots");
    EXPECT_EQ(TextOf("chancesText"), "Every weight must be a number.\nNothing will be stored.");
    Shot("cheats-problem");
    Press("closeButton");
    EXPECT_FALSE(IsVisible("cheatPopup"));
    EXPECT_EQ(State().minionSpawnChances, defaults);

    OpenCheats();
    // The rejected text is gone and the stored weight is back in the field.
    EXPECT_EQ(TextOf("rareChanceField"), "20");
    EXPECT_EQ(TextOf("chancesText"), "Stored when you close this popup.");
    Type("commonChanceField", "24");
    Press("closeButton");
    Restart();
    ReturnToFloor();
    // The weights are now 24, 20, 5 and 1, which add up to 50, so 24 becomes 0.48 and 20 becomes
    // 0.4.
    EXPECT_EQ(State().minionSpawnChances, (Chances{0.48F, 0.4F, 0.1F, 0.02F}));
}

TEST_F(TestMode, AChosenThemeIsStoredWhileTheFloorKeepsItsOwn) {
    StartAs();
    OpenCheats();
    ChooseTheme(MinionTheme::Themed);
    EXPECT_TRUE(IsVisible("minionSpawnChancePanel"));
    ChooseTheme(MinionTheme::Kelmor);
    EXPECT_EQ(TextOf("dropdown"), "Kelmor");
    EXPECT_FALSE(IsVisible("minionSpawnChancePanel"));
    Shot("cheats-kelmor");
    Restart();
    ReturnToFloor();
    // Choosing a theme alone leaves the chances at the defaults of a new state.
    EXPECT_EQ(State().minionSpawnChances, GameState().minionSpawnChances);
    EXPECT_EQ(State().minionTheme, MinionTheme::Kelmor);
    // The stored choice and the theme in use are separate: even after a restart the floor stays
    // with Earth.
    EXPECT_EQ(Player().GetCurrentMinionTheme(), MinionTheme::Earth);
}

}  // namespace
}  // namespace lw
