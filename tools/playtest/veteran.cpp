/*
 * Brings a driver to the state of an advanced player by editing the game's data instead of
 * playing. WriteVeteranSave starts the game, changes its preferences and player data in place,
 * forces a save and quits. StartOnTheFloor then starts it again on that save, waits for the main
 * scene and closes the popups. Establish works on the current location, so it matters when that is
 * switched.
 */
#include "playtest/veteran.hpp"

#include "app/project_context_installer.hpp"
#include "playtest/driver.hpp"

namespace lw {
namespace {

constexpr int PatienceFrames = 1200;
constexpr int QuietFrames = 30;
constexpr int LinesThatOpenTheMoon = 5;

void FinishTutorial(GameState& state) {
    state.tutorialPhase = 2;
    state.tutorialStep.Set(TutorialSteps::TutorialFinished);
    state.isTutorialFinished = true;
    state.porterState.is_auto = true;
    for (PorterState& deliveryMan : state.deliveryManStates) deliveryMan.is_auto = true;
}

void OpenLines(GameState& state, int count) {
    for (int id = 0; id < count; ++id) {
        CatwalkState& line = state.catwalkStates.at(id);
        line.is_active = line.is_auto = true;
        line.levelCount = 1;
    }
}

void BuildRocket(PlayerData& player, int stages) {
    // Without this, zero stages would ask for the milestone at -1. One stage uses the milestone at
    // 0.
    if (stages == 0) return;
    GameState& state = player.CurrentState();
    state.isFirstRocketStageBuilt = true;
    state.rocketStageCount = stages;
    state.buildRocketProgress.Set(player.CurrentGameSettings().rocketStagesMilestones.at(stages - 1));
}

void Establish(PlayerData& player, const Veteran& veteran) {
    GameState& state = player.CurrentState();
    FinishTutorial(state);
    OpenLines(state, veteran.lines);
    BuildRocket(player, veteran.rocketStages);
    state.playerMoney.Set(veteran.cash);
}

/// As the journey there and each line opened there would have done.
void JoinTheEvent(PlayerData& player, int lines) {
    player.SetEventJoined();
    for (int id = 0; id < lines; ++id) player.TryToCompleteEventBuildLineTask(id);
}

}  // namespace

void WriteVeteranSave(Driver& driver, const Veteran& veteran) {
    driver.Start();
    ProjectContextInstaller& project = driver.Game().Project();
    project.prefs.SavePrivacyAccepted(true);
    project.prefs.SaveCanShowRateUsPopup(false);
    project.prefs.SaveAppVersion();
    Establish(project.player, veteran);
    if (veteran.location != LocationType::Earth) {
        // These lines belong to the location being left, so they are opened before the switch.
        // Afterwards CurrentState gives another state, and Establish must run again for that one.
        OpenLines(project.player.CurrentState(), LinesThatOpenTheMoon);
        project.player.SetCurrentLocation(veteran.location);
        Establish(project.player, veteran);
        JoinTheEvent(project.player, veteran.lines);
    }
    project.player.IncrementRocketCoins(veteran.uranium);
    // It comes after all other changes to the state, so that it can override them. Calling an
    // empty function would throw.
    if (veteran.adjust) veteran.adjust(project.player.CurrentState());
    project.player.ForceSaveCurrentData();
    driver.Quit();
}

void EnterMainScene(Driver& driver) {
    if (driver.Find("acceptButton")) driver.Tap("acceptButton");
    for (int frame = 0; !driver.Game().GetMainScene(); ++frame) {
        // At 60 frames a second this gives up after some 20 seconds of game time.
        if (frame > PatienceFrames) throw DriverError("the main scene did not come");
        driver.Frame();
    }
}

void DismissPopups(Driver& driver) {
    NavigationSystem& navigation = driver.Game().Project().navigation;
    for (int frame = 0, quiet = 0; quiet < QuietFrames; ++frame) {
        if (frame > PatienceFrames) throw DriverError("popups keep coming");
        // Any popup starts the count again: one that comes after 29 quiet frames costs another 30.
        quiet = navigation.AnyActiveScreen() ? 0 : quiet + 1;
        if (navigation.AnyActiveScreen()) navigation.GetLastScreen().OnClose();
        driver.Frame();
    }
}

void StartOnTheFloor(Driver& driver, const Veteran& veteran) {
    WriteVeteranSave(driver, veteran);
    driver.Start();
    EnterMainScene(driver);
    DismissPopups(driver);
}

}  // namespace lw
