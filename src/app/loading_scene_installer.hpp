/*
 * Lets the application create the loading scene without knowing its concrete type.
 */
#pragma once

#include <functional>
#include <memory>

namespace lw {

class Scene;
struct ProjectContextInstaller;

std::unique_ptr<Scene> InstallLoadingScene(ProjectContextInstaller& project, std::function<void()> quit);

}  // namespace lw
