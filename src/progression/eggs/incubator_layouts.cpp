/*
 * Lays out the two incubators and the popup for a received egg, and returns references to the
 * nodes that their owners animate or fill. Both incubators share the night panel, the controls and
 * BuildReveal, and differ in the machine and in the numbers they pass. The egg incubator has one
 * reveal, built together with the panel. The black hole gets an empty column, to which rows are
 * added one by one with AddCardsRow and BuildCardsRowLayout.
 */
#include "progression/eggs/incubator_layouts.hpp"

#include "core/state/global_constant.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

// Children are placed from the panel's middle unless anchored elsewhere, so y runs from -860 at
// the top to 860 at the foot.
constexpr Vec2 PanelSize{Theme::PanelWidth, 1720};
constexpr Vec2 StripSize{900, 184};

/// Where the parts of a reveal stand, from the middle of its strip.
struct RevealPlaces {
    Vec2 workerRest;
    float workerScale;
    Vec2 levelAt;
    Vec2 barAt;
    Vec2 barSize;
    float cardsStartX;
    float cardsFinalPosX;
};

// Creates the worker, level, bar and cards of one reveal inside the strip. The result refers to
// the hatchery's egg, from which the worker sets out, so the hatchery has to outlive it.
CardRevealLayout BuildReveal(Node& strip, const Hatchery& hatchery, const RevealPlaces& places) {
    auto& background = strip.Add<Image>({.size = StripSize}, "ui/card");
    // The outer node is there to be moved, while the picture inside keeps its own scale. The
    // cards' icon below is split in the same way.
    auto& workerIcon = strip.Add({.name = "workerIcon"});
    auto& workerImage = workerIcon.Add<Image>({.scale = places.workerScale});
    auto& levelText = strip.Add<Label>({.name = "levelText", .at = places.levelAt, .size = {260, 64}}, "",
                                       Theme::Heading.Colored(Theme::Ink));
    auto& bar = strip.Add<CardsBar>({.at = places.barAt}, places.barSize, "progressCardsAmountText");
    auto& cardsIcon = strip.Add({.name = "cardsIcon", .at = {0, -4}});
    auto& sparks = cardsIcon.Add<Particles>({}, "card-sparks");
    // The number stands 190 to the right of where the cards start: at x = 90 in the egg incubator
    // and at 150 in a row of the black hole.
    const Place amountPlace{.name = "cardsAmountText", .at = {places.cardsStartX + 190, -4}};
    return {
        .workerIcon = workerIcon,
        .workerImage = workerImage,
        .background = background,
        .levelText = levelText,
        .cardsProgress = bar,
        .cardsIcon = cardsIcon,
        .cardsImage = cardsIcon.Add<Image>({.scale = 1.4F}),
        .sparks = sparks,
        .cardsAmountText = strip.Add<Label>(amountPlace, "", Theme::Hero.Sized(112).Colored(Theme::LightGold)),
        .egg = hatchery.Egg(),
        .workerRest = places.workerRest,
        .cardsStartX = places.cardsStartX,
        .cardsFinalPosX = places.cardsFinalPosX,
    };
}

/// The machine stands on a deck that reaches from `deckY` to the foot, and the cards are dealt onto it.
Node& AddNightPanel(Node& root, float deckY) {
    auto& panel = root.Add({.at = {0, Theme::TopBarHeight / 2 + 16}, .size = PanelSize, .anchor = Anchors::Center});
    panel.Add<Image>({.anchor = Anchors::Fill}, "ui/offer-night", 1.3F);
    panel.Add<Image>({.size = {-70, -90}, .anchor = Anchors::Fill, .tint = Theme::White.WithAlpha(0.7F)}, "map/stars")
        .fit = Image::Fit::Tile;
    // The height follows from deckY: 860 - 20 - 200 = 640 for the dome, and 860 - 20 + 218 = 1058
    // for the vortex, whose machine rests higher.
    panel.Add<Image>({.at = {0, -30},
                      .size = {-22, PanelSize.y / 2 - 20 - deckY},
                      .anchor = Anchors::BottomEdge,
                      .pivot = Pivots::Bottom},
                     "incubator/deck");
    return panel;
}

// Runs after the machine and the cards' node have been added, so the controls come later among the
// panel's children. The main button covers y from 584 to 732 and the info text from 746 to 798,
// which leaves 14 between them.
IncubatorLayout AddControls(Node& panel, Hatchery& hatchery, Node& cards, std::string_view title,
                            const std::string& buttonName, std::string_view buttonText) {
    panel.Add<Ribbon>({.at = {0, 16}, .anchor = Anchors::Top}, title, Tone::Purple);
    return {
        .hatchery = hatchery,
        .cards = cards,
        .mainButton =
            panel.Add<TextButton>({.name = buttonName, .at = {0, 658}, .size = {520, 148}}, Tone::Green, buttonText),
        .infoText = panel.Add<Label>({.name = "infoText", .at = {0, 772}, .size = {900, 52}},
                                     GlobalConstant::EggIncubatorInfoDescription, Theme::Tag),
        .closeButton = panel.Add<IconButton>({.name = "closeButton", .at = {-76, 76}, .anchor = Anchors::TopRight},
                                             Tone::Red, "icons/close"),
    };
}

}  // namespace

EggIncubatorLayout BuildEggIncubatorLayout(Node& root, const AssetsProvider& art) {
    Node& panel = AddNightPanel(root, 200);
    // The egg sits 126 above the machine's origin, so it is seen close up at 250 - 126 * 1.6,
    // about 48, and ends at 90 - 126 * 1.15, about -55.
    auto& hatchery = panel.Add<Hatchery>({}, art, Hatchery::Kind::Dome, Hatchery::Framing{{0, 250}, 1.6F},
                                         Hatchery::Framing{{0, 90}, 1.15F});
    // The name's colour would drown in the rays of the same colour.
    Node& description = panel.Add({.at = {0, -660}});
    description.Add<Image>({.size = {920, 116}, .tint = Theme::Night}, "ui/plate");
    // The strip is 184 high and reaches from 378 to 562, just above the main button at 584. Places
    // in the reveal count from the strip's middle, so the worker's rest at -850 is -380 on the
    // panel.
    auto& strip = panel.Add({.at = {0, 470}});
    // The first initialiser fills the IncubatorLayout base, which designated names cannot reach,
    // so the others go by position as well and must keep the order of the fields.
    return {
        AddControls(panel, hatchery, strip, "Incubator", "viewButton", "View"),
        description,
        description.Add<Label>({.name = "descriptionText", .at = {0, -2}, .size = {870, 84}}, "",
                               Theme::Title.Sized(60)),
        BuildReveal(strip, hatchery,
                    {.workerRest = {0, -850},
                     .workerScale = 1.9F,
                     .levelAt = {-296, -6},
                     .barAt = {190, -4},
                     .barSize = {450, 84},
                     .cardsStartX = -100,
                     .cardsFinalPosX = -78}),
    };
}

IncubatorLayout BuildBlackHoleIncubatorLayout(Node& root, const AssetsProvider& art) {
    Node& panel = AddNightPanel(root, -218);
    // The vortex egg sits 250 above the origin and ends at -290 - 250 * 0.92 = -520, which frees
    // the lower part of the panel for the rows.
    auto& hatchery = panel.Add<Hatchery>({}, art, Hatchery::Kind::Vortex, Hatchery::Framing{{0, 240}, 1.6F},
                                         Hatchery::Framing{{0, -290}, 0.92F});
    // Pinned by its top edge, so the rows extend downwards from -32. There are 616 units down to
    // the main button at 584, enough for three strips of 184 but not for four.
    auto& rows = panel.Add<Column>({.at = {0, -32}, .pivot = Pivots::Top}, 20);
    return AddControls(panel, hatchery, rows, "Black Hole", "claimButton", "Claim");
}

// Starts hidden, so the caller has to make the row visible when its turn comes. It has the size of
// the strip's background, which BuildReveal adds later.
Node& AddCardsRow(Node& cards) {
    return cards.Add({.name = "cardsSlot", .size = StripSize, .visible = false});
}

// The level stands above the bar here, not beside it: the text ends at y = -14 and the bar begins
// at -2. The bar's right edge is at 185 + 225 = 410, within the strip's half width of 450.
CardRevealLayout BuildCardsRowLayout(Node& row, const Hatchery& hatchery) {
    return BuildReveal(row, hatchery,
                       // The figure, hops included, stays within its strip.
                       {.workerRest = {-330, 0},
                        .workerScale = 0.66F,
                        .levelAt = {185, -46},
                        .barAt = {185, 32},
                        .barSize = {450, 68},
                        .cardsStartX = -40,
                        .cardsFinalPosX = -127});
}

EggReceivedLayout BuildEggReceivedLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, "New Egg!", Theme::Header::Reward);
    auto& showcase = frame.body.Add<Showcase>({}, "", Tone::Teal);
    auto& eggImage = showcase.Add<Image>({.name = "eggImage", .anchor = Anchors::Center, .scale = 2});
    eggImage.GetAnimator().Play("wiggle");
    // Filled by position. Both buttons are a Button&, so swapping them would still compile and
    // exchange what they do.
    return {frame.AddCloseButton(), showcase, eggImage,
            frame.body.Add<TextButton>({.name = "openNowButton"}, Tone::Green, "Open now")};
}

}  // namespace lw
