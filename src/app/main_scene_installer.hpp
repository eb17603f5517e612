#pragma once

#include "core/delivery/delivery_system.hpp"
#include "core/game/game_controller.hpp"
#include "core/mining/miner_system.hpp"
#include "floor/floor_layers.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/scenes/my_scene_manager.hpp"

namespace lw {

class MinionSpawner;
struct ProjectContextInstaller;

/// What all views of the main scene stand on. It is built before them and outlives them.
class MainScene : public Scene {
public:
    explicit MainScene(ProjectContextInstaller& scope);

    virtual MinionSpawner& WorldMinions() = 0;

    ProjectContextInstaller& project;
    const Services& services;
    const CoreContext core;
    MinerSystem mining{core};
    DeliverySystem delivery{core};
    GameController controller{core, mining, delivery};
    FloorLayers floor;
    MainSceneLayers layers;
    MainScreenNavigationSystem hub;
};

/// Builds the main scene with all its views and sets it running. The player's data must be ready.
std::unique_ptr<Scene> InstallMainScene(ProjectContextInstaller& project);

}  // namespace lw
