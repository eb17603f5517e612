/*
 * Drives a real game through a Driver, directly or by text commands given to RunScript, and checks
 * what comes back. Answers runs a whole script and parses one JSON value from each output line;
 * the script's end also closes the game, so a test uses the running stage before that call or
 * starts the driver again after it. Buttons are laid on the stage's overlay in canvas units, while
 * the tree, taps and drags count in window pixels. The other tests cover the two clocks, focus,
 * what a kill or a quit leaves on disk, and whether equal seeds replay alike.
 */
#include <sstream>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/label.hpp"
#include "playtest/driver.hpp"
#include "playtest/script.hpp"
#include "playtest/tree_json.hpp"

namespace lw {
namespace {

using namespace std::chrono_literals;
using Json = nlohmann::json;

std::vector<Json> Answers(Driver& driver, const std::string& script) {
    std::istringstream commands(script);
    std::stringstream output;
    RunScript(driver, commands, output);
    std::vector<Json> answers;
    for (std::string line; std::getline(output, line);) answers.push_back(Json::parse(line));
    return answers;
}

/// The window is wide, so the canvas is drawn at 0.4 of its size, 275 pixels from the left.
class Playtest : public testing::Test {
protected:
    Playtest() { driver.Start(); }

    Node& Overlay() { return driver.Game().GetStage().Overlay(); }

    // Buttons are placed by their centre, so {500, 250} with a size of 200 by 100 spans 400 to 600
    // across. The counter is held by reference and must outlive the last click; the subscription
    // is kept in the button itself.
    Button& AddButton(const std::string& name, Vec2 at, int& clicks) {
        auto& button = Overlay().Add<Button>({.name = name, .at = at, .size = {200, 100}, .anchor = Anchors::TopLeft});
        button.subscriptions += button.clicked.Subscribe([&clicks] { ++clicks; });
        return button;
    }

    Driver driver{{.size = {1000, 800}}};
};

TEST_F(Playtest, AnswersEachBadCommandWithAnErrorAndGoesOn) {
    const UtcTime start = driver.clock.UtcNow();
    // The bytes FF FE are not valid UTF-8, yet the error about them has to be valid JSON, because
    // Answers parses every line.
    const std::vector<std::string> bad{
        "dance",      "wait",       "wait soon",     "wait -1",    "wait nan",
        "wait 1 2",   "away 1e300", "tap",           "tap ghost",  "tap 1 up",
        "drag 1 2 3", "tree now",   "shot",          "\xFF\xFE 1", "shot /no/such/folder/a.png",
        "key",        "key Tab",    "key Escape now"};
    std::string script;
    for (const std::string& line : bad) script += line + '\n';
    // Adds an empty line, then a state command with a leading space and a carriage return. The
    // empty line gets no answer, hence one answer more than there are bad commands.
    const auto answers = Answers(driver, script + "\n state\r\n");
    ASSERT_EQ(answers.size(), bad.size() + 1);
    for (std::size_t i = 0; i < bad.size(); ++i) EXPECT_TRUE(answers[i].contains("error")) << bad[i];
    EXPECT_TRUE(answers.back().contains("save") && answers.back().contains("prefs"));
    EXPECT_EQ(driver.clock.UtcNow(), start);
}

TEST_F(Playtest, StateKeepsTheKeysInTheOrderOfTheSaveFile) {
    std::istringstream commands("state");
    std::ostringstream answer;
    RunScript(driver, commands, answer);
    // Compares the raw text, as Json sorts its keys and would hide a wrong order.
    EXPECT_THAT(answer.str(), testing::StartsWith(R"({"save":{"gameStates":[{"locationType":0,"playerMoney":)"));
}

TEST_F(Playtest, WaitMovesBothClocksAndAwayOnlyTheWallClock) {
    const UtcTime start = driver.clock.UtcNow();
    Scheduler& scheduler = driver.Game().GetStage().scheduler;
    // Two hundred steps of 0.005 make one second. The wall clock must hit it exactly, so the small
    // steps may not lose fractions on the way.
    for (int i = 0; i < 200; ++i) driver.Wait(0.005);
    EXPECT_EQ(driver.clock.UtcNow(), start + 1s);
    EXPECT_NEAR(scheduler.Time(), 1, 1e-6);

    std::vector<std::pair<bool, UtcTime>> focus;
    const auto watching =
        scheduler.hasFocus.Subscribe([&](bool has) { focus.emplace_back(has, driver.clock.UtcNow()); });
    focus.clear();
    // One second past start, less 61, gives start - 60s. Focus goes before the clock jumps and
    // returns after it, and the jump may lead backwards.
    driver.Away(-61);
    EXPECT_THAT(focus, testing::ElementsAre(std::pair(false, start + 1s), std::pair(true, start - 60s)));
    EXPECT_NEAR(scheduler.Time(), 1, 1e-6);
}

TEST_F(Playtest, TreeListsWhatIsInSightInWindowPixels) {
    int clicks = 0;
    AddButton("probe", {500, 250}, clicks).Add<Label>({}, "<color=#FF0000>Go</color>", TextStyle{});
    AddButton("probe", {500, -900}, clicks);
    AddButton("probe", {500, 500}, clicks).visible = false;
    AddButton("probe", {500, 750}, clicks).interactable = false;
    Json probes = Answers(driver, "tree").at(0)["nodes"];
    std::erase_if(probes.get_ref<Json::array_t&>(), [](const Json& node) { return node["name"] != "probe"; });
    // The first x is 275 + 0.4 * (500 - 100) = 435 and its y is 0.4 * (250 - 50) = 80. The button
    // at -900 lies above the window and another is hidden, so two of the four remain; the one that
    // is not interactable is listed but not tappable.
    EXPECT_EQ(probes, Json::parse(R"([
        {"name": "probe", "text": "Go", "x": 435, "y": 80, "w": 80, "h": 40, "tappable": true, "catches": true},
        {"name": "probe", "text": "", "x": 435, "y": 280, "w": 80, "h": 40, "tappable": false, "catches": true}])"));
}

TEST_F(Playtest, TreeSaysWhereLettersStandAndWhatTakesTheTapsMeantForAControl) {
    int clicks = 0;
    Button& button = AddButton("probe", {500, 250}, clicks);
    button.Add<Label>({.name = "caption", .size = {200, 100}}, "Go", TextStyle{.size = 50});
    Overlay().Add({.at = {610, 250}, .size = {100, 100}, .anchor = Anchors::TopLeft}).BlockInput();
    const auto tree = driver.Sight();
    const auto named = [&](std::string_view name) {
        return *std::ranges::find_if(tree, [&](const SeenNode& node) { return node.name == name; });
    };
    const SeenNode probe = named("probe");
    ASSERT_TRUE(probe.coveredBy && probe.coveredBy->node);
    // The blocker begins at 275 + 0.4 * 560 = 499 and the probe ends at 515, so a strip of 16
    // pixels is covered while the centre at 475 stays free.
    EXPECT_EQ(tree.at(*probe.coveredBy->node).area, (Rect{499, 80, 40, 40}));
    EXPECT_EQ(probe.coveredBy->points, 3);
    EXPECT_FALSE(probe.coveredBy->takesTheCentre);

    const SeenNode caption = named("caption");
    EXPECT_EQ(tree.at(*caption.parent).name, "probe");
    ASSERT_TRUE(caption.letters);
    EXPECT_TRUE(probe.area.Contains(caption.letters->Center()));
    EXPECT_LT(caption.letters->width, probe.area.width / 2);
    EXPECT_LT(caption.letters->height, 20);

    const nlohmann::ordered_json json = TreeJson(tree);
    EXPECT_EQ(TreeJson(TreeFromJson(json)), json);
}

TEST_F(Playtest, TapByNameTakesTheTopmostTappableAndGoesThroughThePointer) {
    std::array<int, 4> clicks{};
    AddButton("probe", {200, 200}, clicks[0]);
    AddButton("probe", {200, 400}, clicks[1]);
    AddButton("probe", {200, 600}, clicks[2]).interactable = false;
    AddButton("covered", {200, 800}, clicks[3]);
    Overlay().Add({.at = {200, 800}, .size = {300, 200}, .anchor = Anchors::TopLeft}).BlockInput();
    // The third probe comes last but is not interactable, so both taps by name reach the second.
    // Canvas {200, 200} is pixel {355, 80}, where the first button takes the plain tap; the drag
    // starts there too but counts as no click.
    Answers(driver, "tap probe\ntap probe\ntap covered\ntap 355 80\ndrag 355 80 355 400");
    EXPECT_THAT(clicks, testing::ElementsAre(1, 2, 0, 0));
}

TEST_F(Playtest, QuitAndTheEndOfInputLoseFocusButKillDoesNot) {
    for (const auto& [script, closes] : {std::pair{"quit\ntree", true}, {"wait 0", true}, {"kill\ntree", false}}) {
        // Each round ends the game, so the later ones need a new start.
        if (!driver.IsRunning()) driver.Start();
        bool focused = true;
        const auto watching = driver.Game().GetStage().scheduler.hasFocus.Subscribe([&](bool has) { focused = has; });
        EXPECT_EQ(Answers(driver, script).size(), 1U) << script;
        EXPECT_EQ(focused, !closes) << script;
        EXPECT_FALSE(driver.IsRunning());
    }
}

TEST_F(Playtest, KillLeavesTheFolderUntouchedAndQuitSaves) {
    const auto contents = [&] {
        std::map<std::string, std::optional<std::string>> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(driver.DataFolder())) {
            if (entry.is_regular_file()) files[entry.path()] = DiskFileSystem().Read(entry.path());
        }
        return files;
    };
    driver.Tap("acceptButton");
    driver.Wait(8);
    auto before = contents();
    driver.Kill();
    EXPECT_TRUE(contents() == before);

    driver.Start();
    driver.Wait(8);
    before = contents();
    driver.Quit();
    EXPECT_FALSE(contents() == before);
}

TEST(PlaytestRuns, TheSameScriptAndSeedGiveTheSameResult) {
    const auto play = [] {
        Driver driver({.seed = 7});
        driver.Start();
        driver.Tap("acceptButton");
        driver.Wait(8);
        driver.Tap({281, 750});
        driver.Drag({281, 900}, {281, 600});
        driver.Away(4000);
        driver.Wait(3);
        // Taken before the script, whose end closes the game.
        const Bitmap picture = driver.Capture();
        return std::pair(Answers(driver, "tree\nstate"), picture.pixels);
    };
    const auto first = play();
    const auto second = play();
    EXPECT_EQ(first.first, second.first);
    EXPECT_TRUE(first.second == second.second) << "the pictures differ";
}

}  // namespace
}  // namespace lw
