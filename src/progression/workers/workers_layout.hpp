/*
 * References into the workers page and into a single slot of it, through which the presenters
 * fill, show and move nodes that belong to the page's tree.
 */
#pragma once

#include "progression/workers/worker_widgets.hpp"

namespace lw {

class AssetsProvider;
class Button;

struct WorkersLayout {
    Node& eggList;
    Button& moreEggsButton;
    Node& workerList;
};

struct WorkerSlotLayout {
    Node& root;
    Node& emptySlot;
    /// The whole look of an open slot.
    Button& workerbutton;
    Label& levelText;
    CardsBar& cardsBar;
    Node& levelUpBadge;
};

WorkersLayout BuildWorkersLayout(Node& page, const AssetsProvider& art);
WorkerSlotLayout BuildWorkerSlotLayout(Node& list, const WorkerSlotData& worker, const AssetsProvider& art);

}  // namespace lw
