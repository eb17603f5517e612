#pragma once

#include "engine/base/random.hpp"
#include "playtest/driver.hpp"
#include "support/fake_graphics.hpp"

namespace lw {

/// Plays at random, and throws as soon as a balance is unsound or no tap leads back to the floor.
class Monkey : Pinned {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    void Act();

private:
    void TapSomething();
    void DoubleTap();
    void TapAnywhere();
    void Drag();
    void TurnWheel();
    void PressBack();
    void Linger();
    void GoAway();
    void JumpClock();
    void FailAds();
    void BreakOrMendTheDisk();
    void SwitchLocation();
    void Restart();
    void FindTreasure();
    void Resize();
    void Draw();
    void FindWayBack();

    Vec2 AnyPoint();
    std::vector<SeenNode> Tappables();
    bool IsOnTheFloor();

    Driver& driver_;
    Random random_;
    FakeGraphicsDevice device_;
    std::optional<Painter> painter_;
    bool isDiskBroken_ = false;
};

/// Throws std::runtime_error, naming the balance, if any is negative or not a number.
void CheckBalances(Driver& driver);

}  // namespace lw
