/*
 * Runs the first production line's share of the tutorial, from its unlocking to its manager. Steps
 * arrive through the subscription made in the constructor, and the callbacks of the highlights
 * force the next ones. After each of the two production cycles worked by hand, the turn passes to
 * the elevator through the shared step.
 */
#include "floor/lines/first_line_tutorial.hpp"

#include "core/player/player_data.hpp"
#include "floor/lines/line_presenter.hpp"
#include "floor/signs/floor_signs.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/analytics/event_reporter.hpp"

namespace lw {

using enum TutorialSteps;

FirstLineTutorial::FirstLineTutorial(const LineContext& context, LinePresenter& line)
    : context_(context),
      state_(context.services.player.CurrentState()),
      line_(line),
      steps_(state_.tutorialStep.Subscribe([this](TutorialSteps step) { Run(step); })) {}

void FirstLineTutorial::Run(TutorialSteps step) {
    if (step == None || step == TutorialFinished) return;
    TutorScreenController& tutor = context_.tutor;
    const LineLayout& view = line_.View();
    // Applies to steps without a case below as well: the tutorial is hard in all of them but
    // HardFirstPartFinish.
    tutor.SetHardTutorial(step != HardFirstPartFinish);
    switch (step) {
        case UnlockFirstLine:
            return tutor.ShowAreaHighlight(line_.UnlockButton(), ArrowPosition::top,
                                           [this] { TutorAfterUnlockCatwalk(); });
        case ShowUpgradeButtonArrow: return tutor.ShowAreaHighlight(view.upgradeButton, ArrowPosition::top);
        case ActivateFirstLineV2: return TutorAfterUpgradeCatwalk();
        case HardFirstPartFinish: return line_.CheckTutorReminder();
        case ShowElevatorManagerArrow: view.produceMinionReminder.root.visible = false; return;
        case UnlockCatwalkManager: view.managerPlace.visible = true; return line_.CheckTutorReminder();
        default: return;
    }
}

// The forced step has no case in Run, so the worker is highlighted from here. The highlight comes
// after the step has changed.
void FirstLineTutorial::TutorAfterUnlockCatwalk() {
    state_.questState = {.targetAmount = 1, .questType = QuestType::produce_first_roll};
    state_.tutorialStep.Force(ActivateFirstLine);
    HighlightWorker([this] { OnFirstMinionProduced(); });
}

// The delivery tutorial answers the step forced here by asking for the elevator's first ride.
void FirstLineTutorial::OnFirstMinionProduced() {
    state_.firstLineRollCounter = 1;
    context_.services.reporter.ReportTutorialEvent(TutorialAction::WorkerClickedFirstTime);
    state_.tutorialStep.Force(ActivateElevator);
}

void FirstLineTutorial::TutorAfterUpgradeCatwalk() {
    HighlightWorker([this] { state_.tutorialStep.Force(ActivateElevatorV2); });
}

// The follow-up is moved into the callback because the tap comes after this method has returned.
// The tap hands it to the line, which takes it along with the click.
void FirstLineTutorial::HighlightWorker(std::function<void()> onCycleEnd) {
    context_.tutor.ShowAreaHighlight(
        line_.View().activateCatwalkButton, ArrowPosition::top,
        [this, onCycleEnd = std::move(onCycleEnd)] { line_.HandleModelClicked(onCycleEnd); });
}

}  // namespace lw
