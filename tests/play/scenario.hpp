#pragma once

#include <gtest/gtest.h>

#include "playtest/driver.hpp"

namespace lw {

/// A test that plays the whole game. A step that cannot be taken ends the test, saying what was on screen instead.
class Scenario : public testing::Test {
protected:
    static constexpr double DefaultPatience = 10;

    explicit Scenario(DriverOptions options = {});

    /// Starts the game. Override it to put files into `driver.DataFolder()` first.
    void SetUp() override { driver.Start(); }
    /// Prints the game's log if the test failed.
    void TearDown() override;

    void Wait(double seconds) { driver.Wait(seconds); }
    /// Runs frames until the node is in sight.
    void WaitFor(std::string_view name, double patience = DefaultPatience);
    void WaitUntilTappable(std::string_view name, double patience = DefaultPatience);
    void WaitUntilGone(std::string_view name, double patience = DefaultPatience);
    /// `what` completes "waited 10 s for ...".
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, double patience = DefaultPatience);

    /// The node must be tappable now. To tap one that should not react, use `driver.Tap`.
    void Tap(std::string_view name);

    bool IsVisible(std::string_view name) { return driver.Find(name).has_value(); }
    bool IsTappable(std::string_view name);
    std::string TextOf(std::string_view name) { return Seen(name).text; }
    /// Of every node of that name in sight, back to front.
    std::vector<std::string> TextsOf(std::string_view name);
    /// The node must be in sight.
    SeenNode Seen(std::string_view name);

    /// Both start the game again after so many seconds; the first quits it properly, the second kills it.
    void Restart(double secondsLater = 0);
    void CrashAndRestart(double secondsLater = 0);

    /// Draws the screen, and saves it as `<name>.png` in the folder that LAUNCHWORKS_SHOTS names, if it is set.
    void Shot(std::string_view name);

    Driver driver;

private:
    [[noreturn]] void Fail(const std::string& problem);
    void StartLater(double seconds);

    std::string logText_;
    Subscription logging_;
};

}  // namespace lw
