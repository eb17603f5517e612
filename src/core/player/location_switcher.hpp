#pragma once

#include <functional>

#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"

namespace lw {

class Clock;
class PlayerData;
class PlayerPrefsHelper;

/// Something that can replace the main scene with the loading scene.
class ILoadingSceneLoader {
public:
    virtual ~ILoadingSceneLoader() = default;

    /// False if no load was started. Otherwise `onLoaded` is called once the main scene is gone, and before the loading
    /// scene's first frame.
    virtual bool LoadLoadingScene(std::function<void()> onLoaded) = 0;
};

/// Takes the player between the Earth and the Moon. The loading scene starts the main scene again once the player's
/// data is ready: on the new location, or on the old one with nothing lost if the save could not be written.
class LocationSwitcher : Pinned {
public:
    LocationSwitcher(PlayerData& playerData, ILoadingSceneLoader& scenes, PlayerPrefsHelper& prefs, const Clock& clock)
        : playerData_(playerData), scenes_(scenes), prefs_(prefs), clock_(clock) {}

    void SwitchTo(LocationType location);

private:
    void Leave(LocationType destination);
    void Arrive(bool written);

    PlayerData& playerData_;
    ILoadingSceneLoader& scenes_;
    PlayerPrefsHelper& prefs_;
    const Clock& clock_;
};

}  // namespace lw
