#pragma once

#include <cmath>

#include "core/delivery/delivery_system.hpp"
#include "core/game/game_controller.hpp"
#include "core/mining/miner_system.hpp"
#include "support/player_fixture.hpp"

namespace lw {

/// One run of the whole core with no views. Arrange `State()`, then call `controller.Start()`. Destroying it is a
/// kill: only what was saved is there for the next one on the same machine.
struct GameFixture : PlayerFixture {
    using PlayerFixture::PlayerFixture;

    GameState& State() { return player.CurrentState(); }
    MinerGenerator& Line(int id) { return mining.Generators().at(id); }
    Porter& Elevator() { return delivery.GetElevator(); }
    Porter& DeliveryMan(int id = 0) { return delivery.DeliveryManPorters().at(id); }
    double Cash() { return State().Money().Standard(); }

    /// Before the start: the tutorial is over, and that many lines are open and run by hand.
    void SkipTutorial(int openLines = 1) {
        State().tutorialPhase = 2;
        State().isTutorialFinished = true;
        for (int id = 0; id < openLines; ++id) {
            State().catwalkStates[id].is_active = true;
            State().catwalkStates[id].levelCount = 1;
        }
    }

    /// Before the start: the same, with managers everywhere.
    void Automate(int openLines = 1) {
        SkipTutorial(openLines);
        for (CatwalkState& line : State().catwalkStates) line.is_auto = line.is_active;
        State().porterState.is_auto = true;
        for (PorterState& man : State().deliveryManStates) man.is_auto = true;
    }

    void Play(double seconds, double frame = 1.0 / 60) {
        for (auto frames = std::lround(seconds / frame); frames > 0; --frames) Tick(frame);
    }

    /// Loses focus and regains it that much later.
    void Away(double seconds) {
        scheduler.hasFocus.Set(false);
        Tick(seconds);
        scheduler.hasFocus.Set(true);
    }

    /// What closing the window does.
    void Quit() {
        if (!scheduler.hasFocus.Get()) player.SaveCurrentData();
        scheduler.hasFocus.Set(false);
        Tick(0);
    }

    CoreContext context{player, prefs, scheduler, machine.clock, reporter, machine.log};
    MinerSystem mining{context};
    DeliverySystem delivery{context};
    GameController controller{context, mining, delivery};
};

}  // namespace lw
