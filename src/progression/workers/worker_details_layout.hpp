/*
 * Handles to the parts of the worker popup that its code fills or listens to. They are plain
 * references into the tree under the given root, so they must not be used after it is gone.
 */
#pragma once

#include "progression/workers/worker_widgets.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

class AssetsProvider;
class Particles;

struct WorkerDetailsLayout {
    Label& workerName;
    Button& closeButton;
    Showcase& portrait;
    Label& workerTypeText;
    Label& workerLevel;
    CardsBar& cardsBar;
    Image& cardsImage;
    Label& description;
    StatRow& bonusProfit;
    StatRow& rocketBuildingProgress;
    StatRow& spawnChance;
    /// Holds the price too.
    BuyButton& upgradeButton;
    Particles& confetti;
};

WorkerDetailsLayout BuildWorkerDetailsLayout(Node& root, const AssetsProvider& art);

}  // namespace lw
