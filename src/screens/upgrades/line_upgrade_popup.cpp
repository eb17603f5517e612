/*
 * Serves every production line with one popup: Show stores the line it is given, and levels,
 * prices and figures are then read from that line. Until the first show there is none, and the
 * base popup's refreshes stop short of it because they return while the screen is closed. For a
 * newcomer, Show also starts a lesson that points first at the upgrade button and, once that is
 * pressed, at the close button.
 */
#include "screens/upgrades/line_upgrade_popup.hpp"

#include <fmt/core.h>

#include "core/mining/miner_generator.hpp"
#include "core/player/player_data.hpp"
#include "core/state/global_constant.hpp"
#include "screens/navigation/main_screen_navigation_system.hpp"
#include "screens/tutorial/tutor_screen_controller.hpp"
#include "shell/analytics/event_reporter.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

UpgradeLook LineLook(const AssetsProvider& art) {
    return {.employeeIcon = art.EmployeeIcons().line,
            .stats = {{{"collectionPrice", "Profit per cycle", art.CashIcon()},
                       {"aps", "Income per second", "icons/bolt"},
                       {"period", "Line speed", "icons/chevrons"}}}};
}

}  // namespace

LineUpgradePopup::LineUpgradePopup(const Services& services, GameController& controller,
                                   MainScreenNavigationSystem& hub, TutorScreenController& tutor)
    : UpgradePopup(services, controller, hub.upgradeCatwalkPopup, LineLook(services.art), EventKeys::conveyor_upgrade),
      tutor_(tutor),
      showing_(hub.upgradeCatwalkPopup.OnShowCallback.Subscribe([this](MinerGenerator* line) { Show(*line); })) {}

void LineUpgradePopup::Show(MinerGenerator& line) {
    // Stored first, since setting the multiplier and presenting both lead to reads of the line.
    line_ = &line;
    // The number shown is one above the id, so id 0 reads Conveyer 1; Identity reports the same
    // number.
    view_.title.SetText(fmt::format("Conveyer {}", line.MinerId() + 1));
    view_.actions.upgradeReminder.visible = line.State().isWithUpgradeReminder;
    multiplier_.Force(UpgradeMultiplier::X1);
    Present();
    // The lesson presses the button whatever the cash, so it is given only once.
    if (State().tutorialPhase == 0 && State().firstLineUpgraded == 0) PointAtUpgradeButton();
}

void LineUpgradePopup::PointAtUpgradeButton() {
    const auto onTap = [this] {
        // Marked on the tap and not when the arrow appears, so showing the popup again without a
        // tap repeats the lesson.
        State().firstLineUpgraded = 1;
        services_.reporter.ReportTutorialEvent(TutorialAction::LineUpgraded);
        State().tutorialStep.Force(TutorialSteps::ShowCloseUpgradePopupArrow);
        PointAtCancelButton();
    };
    tutor_.ShowAreaHighlight(view_.actions.upgradeButton, ArrowPosition::top, onTap, UpgradeLayout::BuyArrow);
}

void LineUpgradePopup::PointAtCancelButton() {
    // The listener only moves the lesson on. The controller clicks the button itself, and that
    // click closes the popup.
    tutor_.ShowAreaHighlight(view_.cancelButton, ArrowPosition::left,
                             [this] { State().tutorialStep.Force(TutorialSteps::ActivateFirstLineV2); });
}

int LineUpgradePopup::Level() const {
    return line_->MinerCount().Get();
}

int LineUpgradePopup::MaxLevel() const {
    return GlobalConstant::ProductionLineMaxLevel;
}

UpgradePopup::Stretch LineUpgradePopup::CurrentStretch() const {
    // Before the first milestone the stretch starts at 1. With milestones at 10 and 25, level 4
    // gives {1, 10} and level 12 gives {10, 25}.
    const SettingsSO::Milestone* reached = line_->CurrentMilestone();
    return {reached ? reached->level : 1, line_->NextMilestoneLevel()};
}

LargeNumber LineUpgradePopup::Price(int levels) const {
    return line_->GetPriceForLevel(Level(), levels, IsDiscountActive());
}

int LineUpgradePopup::AffordableLevels() const {
    return line_->GetLevelsAmountToUpgradeForPrice(Level(), State().Money(), IsDiscountActive());
}

int LineUpgradePopup::RollNumberAt(int level) const {
    const SettingsSO::Milestone* reached = line_->GetMilestoneForLevel(level);
    return reached ? reached->rollNumber : 1;
}

UpgradePopup::Figures LineUpgradePopup::FiguresFor(int levels) const {
    const int after = Level() + levels;
    const LargeNumber profit = line_->CalculatePurePPPForLevel(Level());
    const LargeNumber income = line_->GetPureAPS(Level());
    // The roll count moves only when the levels reach a milestone with another rollNumber: going
    // from 1 roll to a milestone's 2 shows a gain of 1, and otherwise the gain is 0.
    const int rolls = RollNumberAt(Level());
    return {MoneyFigure(profit, line_->CalculatePurePPPForLevel(after) - profit),
            MoneyFigure(income, line_->GetPureAPS(after) - income, 2),
            {std::to_string(rolls), std::to_string(RollNumberAt(after) - rolls)}};
}

void LineUpgradePopup::AddLevels(int levels) {
    line_->IncrementMinerCount(levels);
}

std::optional<UtcTime>& LineUpgradePopup::LastAdUpgrade() const {
    return line_->State().lastUpgradeAdsTime;
}

int& LineUpgradePopup::UpgradeCounter() const {
    return State().lineUpgradeCounter;
}

EventParameters LineUpgradePopup::Identity() const {
    return {{EventKeys::building_type, EventKeys::worker}, {EventKeys::catwalk_number, line_->MinerId() + 1}};
}

}  // namespace lw
