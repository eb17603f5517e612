/*
 * Builds the node tree of the cheat popup and returns handles to the parts that its owner has to
 * work with. From top to bottom the popup has a row to choose the theme, a panel with one chance
 * field for each of four rarities and a line of status text, and a button that adds money. The
 * code here only lays things out; the one behaviour is ShowProblem, which rewrites the status
 * text.
 */
#include "app/test_mode/cheat_layout.hpp"

#include <fmt/core.h>

#include "engine/ui/dropdown.hpp"
#include "engine/ui/text_field.hpp"
#include "progression/workers/worker_widgets.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/widgets/kit.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

constexpr Color Problem = Color::Rgb(0xC22F4C);

// Lists the themes whose index is below Moon, in index order. An entry's place in the dropdown is
// thus the number of its theme, so 0 is the first theme, and sorting or filtering the names would
// break that match.
std::vector<std::string> ThemeNames() {
    std::vector<std::string> names;
    names.reserve(IndexOf(MinionTheme::Moon));
    for (int theme = 0; theme < IndexOf(MinionTheme::Moon); ++theme)
        names.emplace_back(NameOf(static_cast<MinionTheme>(theme)));
    return names;
}

// Returns the dropdown and not the card, since the dropdown is the only part of the row that the
// layout hands on. The node tree owns both.
Dropdown& AddThemeRow(Node& body, const AssetsProvider& art) {
    auto& card = body.Add<Image>({.size = {Theme::ContentWidth, 168}}, "ui/card");
    card.Add<Medal>({.at = {88, -6}, .anchor = Anchors::Left}, Tone::Teal, art.Sprite("icons/worker"));
    card.Add<Label>({.at = {184, -6}, .anchor = Anchors::Left, .pivot = Pivots::Left}, "Theme", Theme::Value);
    auto& dropdown =
        card.Add<Dropdown>({.name = "dropdown", .at = {-250, -4}, .size = {440, 116}, .anchor = Anchors::Right},
                           ThemeNames(), Theme::Heading.Sized(46), "ui/button-blue");
    dropdown.SetFace("ui/button-blue");
    dropdown.Add<Image>({.at = {-54, -6}, .size = {56, 56}, .anchor = Anchors::Right}, "icons/chevron-down");
    return dropdown;
}

// The rarity picks the card's face, the minion's picture and the label, while the prefix only
// names the field: "common" gives the node commonChanceField. The result is a pointer to a node
// that the row owns, so it must not be deleted.
TextField* AddChanceField(Node& row, const AssetsProvider& art, RarityType rarity, const std::string& prefix) {
    auto& column = row.Add<Column>({}, 12);
    auto& card = column.Add<Image>({.size = {204, 268}}, AssetsProvider::InRarity("ui/card", rarity));
    card.Add<Image>({.at = {0, 104}, .size = {164, 164}, .anchor = Anchors::Top}, art.MinionIcons()[IndexOf(rarity)]);
    card.Add<Label>({.at = {0, -46}, .size = {170, 48}, .anchor = Anchors::Bottom}, NameOf(rarity),
                    Theme::Tag.Sized(32));
    auto& field = column.Add<TextField>({.name = prefix + "ChanceField", .size = {204, 100}}, Theme::Value.Sized(48));
    field.SetFace("ui/text-field");
    field.Add<Label>({.at = {-36, 0}, .anchor = Anchors::Right}, "%", Theme::Note);
    return &field;
}

}  // namespace

// An empty text means that the chances are fine and shows the normal note in slate. Any other text
// is shown in the problem colour with a second line, so "Too high" becomes "Too high" above
// "Nothing will be stored." Both branches set text and colour, so an earlier problem leaves no
// trace.
void CheatLayout::ShowProblem(std::string_view problem) const {
    chancesText.SetText(problem.empty() ? "Stored when you close this popup."
                                        : fmt::format("{}\nNothing will be stored.", problem));
    chancesText.SetColor(problem.empty() ? Theme::Slate : Problem);
}

// The nodes belong to the tree under root, and the layout only refers to them, so it must not be
// used after they are gone. The theme row is added before the panel and so comes first in the
// body.
CheatLayout BuildCheatLayout(Node& root, const AssetsProvider& art) {
    PopupFrame& frame = AddPopupFrame(root, "Cheats", Theme::Header::Tools);
    AddOnlookers(frame, art.Location());
    Dropdown& dropdown = AddThemeRow(frame.body, art);
    auto& panel =
        frame.body.Add<Image>({.name = "minionSpawnChancePanel", .size = {Theme::ContentWidth, 620}}, "ui/well");
    panel.Add<Label>({.at = {0, 62}, .anchor = Anchors::Top}, "Spawn chances", Theme::Heading);
    auto& row = panel.Add<Row>({.at = {0, 116}, .anchor = Anchors::Top, .pivot = Pivots::Top}, 18);
    // Braced initialisers run from left to right, and these calls add nodes as they run. The order
    // here is therefore the order of the children: Common to Legendary in the row, and the money
    // button after the panel. The status text starts empty until ShowProblem is called.
    return {
        .closeButton = frame.AddCloseButton(),
        .dropdown = dropdown,
        .minionSpawnChancePanel = panel,
        .chanceFields = {AddChanceField(row, art, RarityType::Common, "common"),
                         AddChanceField(row, art, RarityType::Rare, "rare"),
                         AddChanceField(row, art, RarityType::Epic, "epic"),
                         AddChanceField(row, art, RarityType::Legendary, "legendary")},
        .chancesText =
            panel.Add<Label>({.name = "chancesText", .at = {0, -62}, .size = {870, 96}, .anchor = Anchors::Bottom}, "",
                             Theme::Note.Wrapped()),
        .spawnMoneyButton = frame.body.Add<TextButton>({.name = "spawnMoneyButton", .size = {Theme::ContentWidth, 156}},
                                                       Tone::Green, "Add 110% Cash", art.CashIcon()),
    };
}

}  // namespace lw
