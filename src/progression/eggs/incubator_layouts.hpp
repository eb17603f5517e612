#pragma once

#include "progression/eggs/hatchery.hpp"
#include "progression/workers/worker_widgets.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {

/// One worker and the cards that it has received.
struct CardRevealLayout {
    /// Carries the worker's picture from the `egg` to `workerRest`.
    Node& workerIcon;
    Image& workerImage;
    Image& background;
    Label& levelText;
    CardsBar& cardsProgress;
    /// Carries the cards' picture from `cardsStartX` to `cardsFinalPosX`.
    Node& cardsIcon;
    Image& cardsImage;
    Particles& sparks;
    Label& cardsAmountText;
    const Node& egg;
    Vec2 workerRest;
    float cardsStartX;
    float cardsFinalPosX;
};

/// What both incubators have around their cards.
struct IncubatorLayout {
    Hatchery& hatchery;
    /// Where the cards go.
    Node& cards;
    /// To the worker's details, or to claim.
    Button& mainButton;
    Label& infoText;
    Button& closeButton;
};

struct EggIncubatorLayout : IncubatorLayout {
    Node& description;
    Label& descriptionText;
    CardRevealLayout reveal;
};

struct EggReceivedLayout {
    Button& closeButton;
    Showcase& showcase;
    Image& eggImage;
    Button& openNowButton;
};

EggIncubatorLayout BuildEggIncubatorLayout(Node& root, const AssetsProvider& art);
IncubatorLayout BuildBlackHoleIncubatorLayout(Node& root, const AssetsProvider& art);
/// A node for one of the black hole's rows, and what stands in it.
Node& AddCardsRow(Node& cards);
CardRevealLayout BuildCardsRowLayout(Node& row, const Hatchery& hatchery);
EggReceivedLayout BuildEggReceivedLayout(Node& root);

}  // namespace lw
