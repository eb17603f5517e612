/*
 * Starts the game through the driver and gives tests short ways to tap, wait and look inside it.
 * StartFresh or StartAs comes first, as the accessors below go through the driver to the running
 * game. They fetch their objects anew at a call, so a helper holds nothing over from before a
 * restart.
 */
#include "play/game_scenario.hpp"

#include <fstream>

#include <nlohmann/json.hpp>

#include "app/project_context_installer.hpp"
#include "engine/audio/silent_audio_output.hpp"

namespace lw {

void GameScenario::StartFresh() {
    driver.Start();
    AwaitMainScene();
}

void GameScenario::StartAs(const Veteran& veteran) {
    // The save is written before the driver starts, so that the game finds it when it loads.
    WriteVeteranSave(driver, veteran);
    StartFresh();
    DismissPopups(driver);
}

void GameScenario::Press(std::string_view name) {
    WaitUntilTappable(name);
    Tap(name);
    Wait(0.35);
}

void GameScenario::WatchAd(std::string_view buttonName) {
    WaitUntilTappable(buttonName);
    Tap(buttonName);
    WaitFor("adCountdownText", 1);
    WaitUntilGone("adCountdownText");
}

void GameScenario::RunOutOfAds() {
    // Loads are made to fail first, or the loop below could find fresh ads in place of those it
    // uses up.
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) AdProvider().FailLoads(format, 1000);
    WaitUntil("an ad", [&] { return Game().ads.IsAnyAdReady(); });
    while (Game().ads.IsAnyAdReady()) {
        Game().ads.ShowAds(EventKeys::ufo, [] {}).Cancel();
        Wait(6);
        DismissPopups(driver);
    }
}

MainScene& GameScenario::Main() {
    MainScene* scene = driver.Game().GetMainScene();
    if (!scene) throw DriverError("the main scene is not shown");
    return *scene;
}

const Services& GameScenario::Game() {
    return driver.Game().Project().services;
}

HouseAdProvider& GameScenario::AdProvider() {
    return driver.Game().Project().adProvider;
}

int GameScenario::TimesHeard(std::string_view sound) {
    // The cast is to a reference, so another kind of output throws std::bad_cast instead of
    // counting zero.
    const auto& output = dynamic_cast<SilentAudioOutput&>(*driver.Game().Project().audioOutput);
    return static_cast<int>(std::ranges::count(output.Played(MixerGroup::Effects), sound) +
                            std::ranges::count(output.Played(MixerGroup::Music), sound));
}

std::vector<nlohmann::json> GameScenario::Reported(std::string_view event) {
    // Pending file work ends first, so that the latest events are in the file when it is read.
    driver.Game().FinishFileWork();
    std::vector<nlohmann::json> found;
    std::ifstream file(driver.DataFolder() / "events.jsonl");
    for (std::string line; std::getline(file, line);) {
        const auto entry = nlohmann::json::parse(line);
        if (entry.at("event") == event) found.push_back(entry.value("parameters", nlohmann::json::object()));
    }
    return found;
}

std::map<std::string, float, std::less<>> GameScenario::OpacityOf(std::string_view namePrefix) {
    std::map<std::string, float, std::less<>> drawn;
    Main().project.stage.Walk([&](Node& node, const Stage::Sight& sight) {
        // Nodes that share a name share one entry, and the one walked last sets it.
        if (node.name.starts_with(namePrefix)) drawn[node.name] = sight.alpha;
        return true;
    });
    return drawn;
}

}  // namespace lw
