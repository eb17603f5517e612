#pragma once

#include <memory>
#include <optional>

#include "core/player/location_switcher.hpp"

namespace lw {

class Stage;

enum class Scenes { LoadingScene, MainScene };

/// Owns all that lives as long as one scene is shown.
class Scene : Pinned {
public:
    virtual ~Scene() = default;
};

/// Replaces the scene, always between two frames.
class MySceneManager final : public ILoadingSceneLoader, Pinned {
public:
    using Builder = std::function<std::unique_ptr<Scene>(Scenes)>;

    explicit MySceneManager(Stage& stage) : stage_(stage) {}

    /// Refuses the scene that is shown, and any request while another waits.
    bool LoadScene(Scenes scene, std::function<void()> onLoaded = {});
    bool LoadLoadingScene(std::function<void()> onLoaded) override;

    /// Carries out the request that waits, if any. The old scene is gone before the new one is built.
    void CompleteLoad(const Builder& build);
    void Unload();

    Scene* ActiveScene() const { return scene_.get(); }

private:
    struct Request {
        Scenes scene;
        std::function<void()> onLoaded;
    };

    Stage& stage_;
    std::optional<Request> request_;
    std::optional<Scenes> active_;
    std::unique_ptr<Scene> scene_;
};

}  // namespace lw
