/*
 * Wires the cheat popup's controls to the player's state and to the views that show minions. A
 * theme picked in the dropdown is stored at once, whereas typed spawn weights are checked as they
 * change and stored on closing. Both paths end by telling the floor's views to dress their minions
 * again. Showing the popup refills the weight fields from the stored chances.
 */
#include "app/test_mode/cheat_popup.hpp"

#include <fmt/core.h>

#include "core/player/player_data.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/text_field.hpp"
#include "floor/delivery/delivery_crew.hpp"
#include "floor/delivery/delivery_presenter.hpp"
#include "floor/elevator/porter_presenter.hpp"
#include "floor/lines/production_lines.hpp"
#include "floor/rocket/playground_presenter.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "shell/services.hpp"

namespace lw {

CheatPopup::CheatPopup(const Services& services, MainScreenNavigationSystem& hub, const Floor& floor)
    : player_(services.player),
      floor_(floor),
      screen_(hub.cheatPopup),
      view_(BuildCheatLayout(screen_.Root(), services.art)) {
    ConfigureView(player_.GetCurrentMinionTheme());
    subscriptions_ += hub.cheatPopup.OnShowCallback.Subscribe([this] { ShowMinionSpawnChances(); });
    subscriptions_ += view_.dropdown.value.Changed().Subscribe([this](int index) { DropdownItemSelected(index); });
    for (TextField* field : view_.chanceFields)
        subscriptions_ += field->changed.Subscribe([this] { view_.ShowProblem(TypedChances().problem); });
    subscriptions_ += view_.spawnMoneyButton.clicked.Subscribe([this] { SpawnMoney(); });
    subscriptions_ += view_.closeButton.clicked.Subscribe([this] { Close(); });
    subscriptions_ += screen_.BackgroundTapped().Subscribe([this] { Close(); });
}

// The other themes look the same at every rarity.
void CheatPopup::ConfigureView(MinionTheme theme) {
    view_.minionSpawnChancePanel.visible =
        theme == MinionTheme::Earth || theme == MinionTheme::Themed || theme == MinionTheme::Moon;
}

// ChangeMinionsType is given no theme, so the new one is stored in the player before the views are
// told.
void CheatPopup::DropdownItemSelected(int index) {
    const auto theme = static_cast<MinionTheme>(index);
    player_.UpdateCurrentMinionTheme(theme);
    ConfigureView(theme);
    UpdateMinionSkins();
}

void CheatPopup::UpdateMinionSkins() {
    floor_.playground.ChangeMinionsType();
    floor_.elevator.ChangeMinionsType();
    floor_.deliveryArea.ChangeMinionsType();
    floor_.lines.ChangeMinionsType();
    for (DeliveryManPresenter& man : floor_.deliveryCrew.DeliveryManPresenters()) man.UpdateCurrentSkeletonAnimation();
}

void CheatPopup::ShowMinionSpawnChances() {
    const std::vector<float>& chances = player_.CurrentState().minionSpawnChances;
    // A stored 0.35 is shown as 35, and {:g} drops trailing zeros and the float's rounding noise.
    // The state must hold at least four chances, since at() throws otherwise.
    for (std::size_t i = 0; i < view_.chanceFields.size(); ++i)
        view_.chanceFields[i]->SetValue(fmt::format("{:g}", chances.at(i) * 100));
}

SpawnChances CheatPopup::TypedChances() const {
    std::array<std::string, 4> texts;
    std::ranges::transform(view_.chanceFields, texts.begin(), &TextField::Value);
    return ParseSpawnChances(texts);
}

void CheatPopup::SaveMinionSpawnChances() {
    SpawnChances typed = TypedChances();
    // With a problem the typed chances are empty, so the stored ones stay as they were.
    if (!typed.problem.empty()) return;
    player_.CurrentState().minionSpawnChances = std::move(typed.chances);
    UpdateMinionSkins();
}

void CheatPopup::SpawnMoney() {
    GameState& state = player_.CurrentState();
    // The increment is 1.1 times the present cash: 100 asks for 110 more, and zero asks for zero.
    state.IncrementMoney(state.Money() * 1.1);
}

// Weights with a problem do not keep the popup open; they are dropped and it closes all the same.
void CheatPopup::Close() {
    SaveMinionSpawnChances();
    screen_.OnClose();
}

}  // namespace lw
