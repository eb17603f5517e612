#pragma once

#include <optional>

#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/rocket/rocket_site_layout.hpp"
#include "shell/services.hpp"

namespace lw {

class CameraShake;
class GameController;
class MinionSpawner;

/// The building site: the rocket and its scaffolds grow with the progress, and a finished stage is celebrated.
/// Stages count from 0.
class PlaygroundPresenter : Pinned {
public:
    PlaygroundPresenter(const Services& services, const RocketSiteLayout& view, MinionSpawner& minions,
                        CameraShake& shake, GameController& controller);

    /// The stage that the current quest asks for, if it asks for one.
    std::optional<std::size_t> GetCurrentStageNumber() const;
    /// In world pixels.
    Vec2 GetRocketStagePosition(std::size_t stage) const;

    /// Holds a stage back whatever the progress says, or lets it show again. Beyond the last it does nothing.
    void ShowOrHideRocketStage(std::size_t stage, bool show);
    void PlayStageCompleteEffect();

    /// Dresses the minions on the site in the current theme.
    void ChangeMinionsType();

private:
    void ConfigureView();
    void RecordStage(std::optional<std::size_t> stage);
    void ShowConstruction(std::size_t stage);
    void ActivateRocketBuildingStairs(std::size_t stage);
    void Celebrate(std::size_t stage);
    void OpenMainScreen();

    const Services& services_;
    const RocketSiteLayout& view_;
    MinionSpawner& minions_;
    CameraShake& shake_;
    GameController& controller_;
    Subscription celebration_;
    Subscriptions subscriptions_;
};

}  // namespace lw
