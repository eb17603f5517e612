#pragma once

#include <map>

#include <fmt/core.h>

#include "app/main_scene_installer.hpp"
#include "app/project_context_installer.hpp"
#include "core/player/player_data.hpp"
#include "core/player/player_prefs_helper.hpp"
#include "play/scenario.hpp"
#include "playtest/veteran.hpp"

namespace lw {

class HouseAdProvider;

/// A scenario on the main scene. The test starts the game itself, as a newcomer or as a veteran.
class GameScenario : public Scenario {
protected:
    using Scenario::Scenario;

    void SetUp() override {}

    void StartFresh();
    /// Ends on the floor, with the start popups closed.
    void StartAs(const Veteran& veteran = {});
    /// After Restart or a location switch: waits for the main scene, and leaves its popups alone.
    void AwaitMainScene() { EnterMainScene(driver); }

    /// Taps the node once it can be tapped, then lets any transition finish.
    void Press(std::string_view name);
    /// Taps the ad button once it can be tapped, and sits through the break.
    void WatchAd(std::string_view buttonName);
    /// Uses up the ads that are loaded, and lets no more load.
    void RunOutOfAds();

    // A restart or a location switch ends whatever these gave.
    MainScene& Main();
    const Services& Game();
    PlayerData& Player() { return Game().player; }
    GameState& State() { return Player().CurrentState(); }
    int Uranium() { return Player().RocketCoins().Get(); }
    HouseAdProvider& AdProvider();

    /// How often this run of the game has played the sound of that name.
    int TimesHeard(std::string_view sound);
    /// The parameters of each analytics event of that name, over all runs.
    std::vector<nlohmann::json> Reported(std::string_view event);

    /// Also finds what is off screen, though not what is hidden.
    template <class T = Node>
    T& NodeNamed(std::string_view name) {
        Node* found = nullptr;
        Main().project.stage.Walk([&](Node& node, const Stage::Sight&) {
            if (node.name == name) found = &node;
            return true;
        });
        if (!found) throw DriverError(fmt::format("nothing is named {}", name));
        return dynamic_cast<T&>(*found);
    }
    /// How opaque each node is drawn whose name begins so, on screen or off it. What is hidden is left out.
    std::map<std::string, float, std::less<>> OpacityOf(std::string_view namePrefix);
};

}  // namespace lw
