/*
 * Steps that drive the game frame by frame and find nodes by name. A step that cannot be taken
 * goes through Fail, which throws with a list of what is in sight and so ends the test. The log is
 * gathered as the game runs and printed only for a failed test.
 */
#include "play/scenario.hpp"

#include <cstdlib>

namespace lw {

Scenario::Scenario(DriverOptions options) : driver(std::move(options)) {
    // Subscribed before SetUp starts the game, so the lines of the start are kept too.
    logging_ = driver.log.written.Subscribe([this](LogLevel, std::string_view line) { (logText_ += line) += '\n'; });
}

void Scenario::TearDown() {
    if (HasFailure() && !logText_.empty()) fmt::print("The game's log:\n{}", logText_);
}

void Scenario::WaitFor(std::string_view name, double patience) {
    WaitUntil(
        fmt::format("{} to appear", name), [&] { return IsVisible(name); }, patience);
}

void Scenario::WaitUntilTappable(std::string_view name, double patience) {
    WaitUntil(
        fmt::format("{} to become tappable", name), [&] { return IsTappable(name); }, patience);
}

void Scenario::WaitUntilGone(std::string_view name, double patience) {
    WaitUntil(
        fmt::format("{} to go", name), [&] { return !IsVisible(name); }, patience);
}

void Scenario::WaitUntil(std::string_view what, const std::function<bool()>& condition, double patience) {
    // The condition is tested before the first frame, so one that already holds costs no game
    // time. Patience is counted in frames, not in real seconds.
    for (double waited = 0; !condition(); waited += Driver::FrameSeconds) {
        if (waited > patience) Fail(fmt::format("waited {} s for {}", patience, what));
        driver.Frame();
    }
}

void Scenario::Tap(std::string_view name) {
    const SeenNode node = Seen(name);
    if (!node.tappable) Fail(fmt::format("{} is covered, disabled or takes no taps", name));
    driver.Tap(node.area.Center());
}

bool Scenario::IsTappable(std::string_view name) {
    const auto node = driver.Find(name);
    return node && node->tappable;
}

std::vector<std::string> Scenario::TextsOf(std::string_view name) {
    std::vector<std::string> texts;
    for (const SeenNode& node : driver.FindAll(name)) texts.push_back(node.text);
    return texts;
}

SeenNode Scenario::Seen(std::string_view name) {
    const auto node = driver.Find(name);
    if (!node) Fail(fmt::format("{} is not visible", name));
    return *node;
}

void Scenario::Restart(double secondsLater) {
    driver.Quit();
    StartLater(secondsLater);
}

void Scenario::CrashAndRestart(double secondsLater) {
    driver.Kill();
    StartLater(secondsLater);
}

void Scenario::StartLater(double seconds) {
    // The clock moves while the game is down, so the new start finds that the time has passed.
    driver.clock.Advance(std::chrono::duration<double>(seconds));
    driver.Start();
}

void Scenario::Shot(std::string_view name) {
    if (const char* folder = std::getenv("LAUNCHWORKS_SHOTS")) {
        std::filesystem::create_directories(folder);
        driver.Shot(fmt::format("{}/{}.png", folder, name));
    } else {
        // Draws even when nothing is saved, so drawing is exercised either way.
        driver.Capture();
    }
}

void Scenario::Fail(const std::string& problem) {
    std::string message = problem + "\nIn sight (* is tappable):";
    for (const SeenNode& node : driver.Tree()) {
        // A tappable button with a text is listed like claimButton*="View".
        message += fmt::format(" {}{}", node.name, node.tappable ? "*" : "");
        if (!node.text.empty()) message += fmt::format("=\"{}\"", node.text);
    }
    throw DriverError(message);
}

}  // namespace lw
