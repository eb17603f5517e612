/*
 * Fills the hire popup from an offer, keeps its button in step with the player's money and carries
 * out the hire. Show stores the offer in info_, CheckButton reads it again whenever the money
 * changes, and Hire takes it out, so one showing leads to one hire at most. Hire changes no money
 * itself but runs the offer's own callback. While the tutorial is unfinished, a hire also moves it
 * to the next phase and saves.
 */
#include "floor/managers/manager_popup_presenter.hpp"

#include "core/money/money_text.hpp"
#include "core/player/player_data.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/ads/ads_manager.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/kit.hpp"

namespace lw {
namespace {

/// What the tutorial makes of a hire.
struct TutorialHire {
    // A pointer to a member, so that AdvanceTutorial can raise a different flag for each kind of
    // manager with the same line.
    int GameState::*questFlag;
    TutorialAction action;
    int nextPhase;
    TutorialSteps nextStep;
};

// Both by ManagerType. A title names the building as its sign on the floor and the description below it do.
constexpr std::array Titles{"Conveyer Manager", "Lift Manager", "Shop Manager"};
constexpr std::array TutorialHires{
    TutorialHire{&GameState::lineManagerHired, TutorialAction::HiredLineManager, 2, TutorialSteps::TutorialFinished},
    TutorialHire{&GameState::liftManagerHired, TutorialAction::HiredElevatorManager, 2,
                 TutorialSteps::UnlockCatwalkManager},
    TutorialHire{&GameState::shopManagerHired, TutorialAction::HiredWarehouseManager, 1,
                 TutorialSteps::HardFirstPartFinish},
};

}  // namespace

// The layout is built under the root of screen_, so screen_ has to stay declared before view_:
// members are initialised in the order of their declaration.
ManagerPopupPresenter::ManagerPopupPresenter(const Services& services, MainScreenNavigationSystem& hub,
                                             TutorScreenController& tutor)
    : services_(services),
      state_(services.player.CurrentState()),
      tutor_(tutor),
      screen_(hub.managerPopup),
      view_(BuildManagerPopupLayout(screen_.Root(), services.art)) {
    subscriptions_ += screen_.OnShowCallback.Subscribe([this](const ManagerInfo& info) { Show(info); });
    subscriptions_ += screen_.CloseOnBackgroundTap();
    subscriptions_ += view_.cancelButton.clicked.Subscribe([this] { screen_.CloseWithInterstitial(services_.ads); });
    subscriptions_ += view_.hireButton.clicked.Subscribe([this] { Hire(); });
    subscriptions_ += state_.playerMoney.Subscribe([this] { CheckButton(); });
}

void ManagerPopupPresenter::Show(const ManagerInfo& info) {
    // Stored before anything else, because CheckButton below takes the price and the type from it.
    info_ = info;
    const auto type = static_cast<std::size_t>(info.managerType);
    view_.title.SetText(Titles.at(type));
    for (Node* picture : view_.pictures) picture->visible = picture == view_.pictures.at(type);
    view_.descriptionText.SetText(info.description);
    view_.hireButton.price.amount.SetText(Utils::LNToString(info.price));
    CheckButton();
    if (state_.tutorialStep.Get() == TutorialSteps::ShowHireButtonArrow) {
        tutor_.ShowAreaHighlight(view_.hireButton, ArrowPosition::bottom);
    }
}

void ManagerPopupPresenter::CheckButton() {
    // Money can also change before the first offer or after a hire, when there is nothing to
    // compare it with.
    if (!info_) return;
    // A balance equal to the price is enough: with 500 in hand, an offer at 500 is affordable and
    // one at 501 is not.
    const bool affordable = info_->price <= state_.Money();
    view_.hireButton.SetAffordable(affordable);
    view_.hireButton.alpha = affordable ? 1 : 0.5F;
    view_.tutorialReminder.visible =
        affordable && info_->managerType == ManagerType::catwalk && !state_.IsTutorialFinished();
}

void ManagerPopupPresenter::Hire() {
    // The offer is taken out before its callback runs. A second tap then finds nothing to hire,
    // and a money change during the callback makes CheckButton return early instead of bringing
    // back the reminder hidden below.
    const std::optional<ManagerInfo> info = std::exchange(info_, std::nullopt);
    if (!info) return;
    view_.tutorialReminder.visible = false;
    services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    if (info->onButtonDown) info->onButtonDown();
    if (!state_.IsTutorialFinished()) AdvanceTutorial(info->managerType);
    services_.ads.ShowInterstitialWithReward(EventKeys::hired_manager);
    screen_.OnClose();
}

// The new phase lets the game be saved, so it begins only after the manager is in the records.
void ManagerPopupPresenter::AdvanceTutorial(ManagerType hired) {
    const TutorialHire& hire = TutorialHires.at(static_cast<std::size_t>(hired));
    state_.*hire.questFlag = 1;
    services_.reporter.ReportTutorialEvent(hire.action);
    tutor_.SetHardTutorial(false);
    state_.tutorialPhase = hire.nextPhase;
    state_.tutorialStep.Force(hire.nextStep);
    // This method is entered only while the tutorial is unfinished, so a finished state here means
    // that this very hire ended it.
    if (state_.IsTutorialFinished()) services_.reporter.ReportEvent(EventKeys::finished_tutorial);
    services_.player.SaveCurrentData();
}

}  // namespace lw
