/*
 * Changes scenes in two steps: LoadScene only stores a request, and CompleteLoad later removes the
 * old scene, builds the new one and runs the callback.
 */
#include "shell/scenes/my_scene_manager.hpp"

#include "engine/scene/stage.hpp"

namespace lw {

bool MySceneManager::LoadScene(Scenes scene, std::function<void()> onLoaded) {
    if (request_ || scene == active_) return false;
    request_ = {scene, std::move(onLoaded)};
    return true;
}

bool MySceneManager::LoadLoadingScene(std::function<void()> onLoaded) {
    return LoadScene(Scenes::LoadingScene, std::move(onLoaded));
}

void MySceneManager::CompleteLoad(const Builder& build) {
    if (!request_) return;
    Unload();
    // Taking the request out first lets the builder or onLoaded file the next one.
    const Request request = *std::exchange(request_, std::nullopt);
    active_ = request.scene;
    scene_ = build(request.scene);
    if (request.onLoaded) request.onLoaded();
}

void MySceneManager::Unload() {
    stage_.pointer.Cancel();
    scene_.reset();
    active_.reset();
    // Comes last, so that nodes given up by the scene's destruction go too.
    stage_.DeleteDestroyedNodes();
}

}  // namespace lw
