/*
 * Draws one habit by weight for each action, carries it out on the driver's game, and then checks
 * the balances. Habits tap and wait through the driver, or change the clock, the disk, the ads and
 * the money directly. A habit may end the game, so the next action starts it again before it
 * draws. One random generator makes the choices, which lets a seed repeat a run. The painter and
 * the state of the disk are kept between actions.
 */
#include "stress/monkey.hpp"

#include <numeric>

#include "app/main_scene_installer.hpp"
#include "app/project_context_installer.hpp"

namespace lw {
namespace {

constexpr int PatienceTaps = 300;
constexpr double Hour = 3600;

// The first letters are left out so that both cases match: "lose" is found in closeButton and in
// CloseButton.
bool LooksLikeAWayOut(const SeenNode& node) {
    return std::ranges::any_of(std::array{"lose", "ancel", "buildButton", "acceptButton"},
                               [&](const char* word) { return node.name.find(word) != std::string::npos; });
}

// Climbs the parents until it meets the stage's world. A null node, or one whose parents end
// elsewhere, is not in it.
bool IsInTheWorld(const Node* node) {
    while (node && node != &node->GetStage().World()) node = node->Parent();
    return node != nullptr;
}

void CheckAmount(const char* name, LargeNumber amount) {
    // Infinity is refused as well as NaN and negative numbers, and zero passes.
    if (std::isfinite(amount.coefficient) && amount.coefficient >= 0) return;
    throw std::runtime_error(fmt::format("{} is {}", name, amount.coefficient));
}

}  // namespace

void CheckBalances(Driver& driver) {
    if (!driver.IsRunning() || !driver.Game().GetMainScene()) return;
    const PlayerData& player = driver.Game().Project().player;
    const GameState& state = player.CurrentState();
    CheckAmount("the uranium", player.RocketCoins().Get());
    CheckAmount("the cash", state.Money());
    CheckAmount("the rocket's progress", state.buildRocketProgress.Get());
    CheckAmount("the warehouse's money", state.DeliveryState.Money());
    CheckAmount("the elevator's money", state.porterState.porterMoney.Get());
    for (const auto& line : state.catwalkStates) CheckAmount("a line's money", line.catwalkMoney.Get());
    for (const auto& man : state.deliveryManStates) CheckAmount("a delivery man's money", man.porterMoney.Get());
}

void Monkey::Act() {
    struct Habit {
        int weight;
        void (Monkey::*act)();
    };
    static constexpr std::array<Habit, 17> Habits{{
        {440, &Monkey::TapSomething},
        {80, &Monkey::DoubleTap},
        {100, &Monkey::TapAnywhere},
        {50, &Monkey::Drag},
        {30, &Monkey::TurnWheel},
        {30, &Monkey::PressBack},
        {190, &Monkey::Linger},
        {12, &Monkey::GoAway},
        {6, &Monkey::JumpClock},
        {6, &Monkey::FailAds},
        {4, &Monkey::BreakOrMendTheDisk},
        {3, &Monkey::SwitchLocation},
        {4, &Monkey::Restart},
        {8, &Monkey::FindTreasure},
        {3, &Monkey::Resize},
        {58, &Monkey::Draw},
        {10, &Monkey::FindWayBack},
    }};
    if (!driver_.IsRunning()) Restart();
    // Each weight is taken from the roll until it falls below zero. The weights add up to 1034; a
    // roll of 530 leaves 90, then 10, then -90, and so picks TapAnywhere. The roll has to stay
    // below the sum, or the search would find no habit to call.
    int roll = random_.Range(
        0, std::accumulate(Habits.begin(), Habits.end(), 0, [](int sum, Habit habit) { return sum + habit.weight; }));
    (this->*std::ranges::find_if(Habits, [&roll](Habit habit) { return (roll -= habit.weight) < 0; })->act)();
    CheckBalances(driver_);
}

Vec2 Monkey::AnyPoint() {
    // The default size, which fits the screen as long as the driver is made without a size of its
    // own.
    const PixelSize size = DriverOptions().size;
    return {static_cast<float>(random_.Range(0, size.width)), static_cast<float>(random_.Range(0, size.height))};
}

std::vector<SeenNode> Monkey::Tappables() {
    auto nodes = driver_.Tree();
    std::erase_if(nodes, [](const SeenNode& node) { return !node.tappable; });
    return nodes;
}

void Monkey::TapSomething() {
    const auto nodes = Tappables();
    if (nodes.empty()) return Linger();
    driver_.Tap(random_.Pick(nodes).area.Center());
}

void Monkey::DoubleTap() {
    const auto nodes = Tappables();
    const Vec2 point = nodes.empty() ? AnyPoint() : random_.Pick(nodes).area.Center();
    // The first tap may end the game, so the second asks again. It goes to the same point even if
    // something else is there by then.
    for (int tap = 0; tap < 2 && driver_.IsRunning(); ++tap) driver_.Tap(point);
}

void Monkey::TapAnywhere() {
    driver_.Tap(AnyPoint());
}

void Monkey::Drag() {
    const Vec2 from = AnyPoint();
    driver_.Drag(from, AnyPoint());
}

void Monkey::TurnWheel() {
    Stage& stage = driver_.Game().GetStage();
    stage.pointer.Wheel(stage.Size() / 2, random_.Range(-8.0F, 10.0F));
}

void Monkey::PressBack() {
    driver_.Key("Escape");
}

void Monkey::Linger() {
    driver_.Wait(random_.Range(0, 20) == 0 ? 6 : random_.Range(0.0F, 0.7F));
}

void Monkey::GoAway() {
    constexpr std::array Absences{1.0, 100.0, 200.0, 200.0, Hour, 5 * Hour, 30 * Hour, -60.0, -2 * Hour};
    driver_.Away(random_.Pick(Absences));
}

void Monkey::JumpClock() {
    constexpr std::array Jumps{Hour, 24 * Hour, 100 * Hour, -Hour, -24 * Hour};
    // Only the clock moves; unlike in GoAway, the driver is not told of an absence.
    driver_.clock.Advance(std::chrono::duration<double>(random_.Pick(Jumps)));
}

void Monkey::FailAds() {
    HouseAdProvider& provider = driver_.Game().Project().adProvider;
    const auto format = static_cast<AdFormat>(random_.Range(0, 2));
    provider.FailLoads(format, random_.Range(0, 3));
    provider.FailDisplays(format, random_.Range(0, 2));
}

// A disk that fills up, or turns read-only, for a while. Reading goes on, so that a restart finds the last save.
void Monkey::BreakOrMendTheDisk() {
    using Operation = FaultyFileSystem::Operation;
    // The flag flips on each call and its old value decides, so breaking and mending take turns.
    // FindWayBack clears it when it heals the disk, which keeps the two in step.
    if (std::exchange(isDiskBroken_, !isDiskBroken_)) return driver_.disk.Heal();
    constexpr std::array Errors{std::errc::no_space_on_device, std::errc::read_only_file_system};
    driver_.disk.FailWhen(
        [](Operation operation, const auto&) { return operation != Operation::Read && operation != Operation::Size; },
        random_.Pick(Errors));
}

void Monkey::SwitchLocation() {
    if (!driver_.Game().GetMainScene()) return;
    ProjectContextInstaller& project = driver_.Game().Project();
    if (project.player.CurrentLocation() == LocationType::Moon)
        return project.locationSwitcher.SwitchTo(LocationType::Earth);
    if (project.player.IsMoonEventAvailable()) project.locationSwitcher.SwitchTo(LocationType::Moon);
}

void Monkey::Restart() {
    random_.Range(0, 2) == 0 ? driver_.Quit() : driver_.Kill();
    painter_.reset();
    driver_.clock.Advance(std::chrono::seconds(random_.Range(0, 600)));
    driver_.Start();
}

// Left to its own earnings, a monkey would never see the later game.
void Monkey::FindTreasure() {
    if (!driver_.Game().GetMainScene()) return;
    PlayerData& player = driver_.Game().Project().player;
    GameState& state = player.CurrentState();
    if (state.tutorialPhase == 0) return;
    // The 500 gives something even to an empty purse: 1000 with a factor of 2 grows by 2500 to
    // 3500, and 0 grows to 500.
    state.IncrementMoney(state.Money() * random_.Range(0.0F, 4.0F) + 500);
    player.IncrementRocketCoins(random_.Range(0, 300));
}

void Monkey::Resize() {
    Stage& stage = driver_.Game().GetStage();
    const float height = stage.Size().y;
    stage.SetHeight(random_.Range(Stage::MinHeight, Stage::MaxHeight));
    driver_.Frame();
    // The frame may end the game, and its stage must not be touched after that.
    if (driver_.IsRunning()) stage.SetHeight(height);
}

void Monkey::Draw() {
    if (!painter_) painter_.emplace(device_);
    device_.rasterizedWidths.clear();
    painter_->BeginFrame(0.1F);
    driver_.Game().GetStage().Draw(*painter_);
}

bool Monkey::IsOnTheFloor() {
    const MainScene* scene = driver_.Game().GetMainScene();
    if (!scene || scene->hub.AnyActiveScreen()) return false;
    Stage& stage = driver_.Game().GetStage();
    // The middle of the screen is tried first; if the world is on top there, the walk below has
    // its answer at the first node.
    bool reachable = IsInTheWorld(stage.pointer.TopmostAt(stage.Size() / 2));
    // Under the tutorial's overlay, only the highlighted target is within reach.
    stage.Walk([&](const Node& node, const Stage::Sight&) {
        reachable = reachable || (IsInTheWorld(&node) && stage.pointer.CanTap(node));
        return !reachable;
    });
    return reachable;
}

void Monkey::FindWayBack() {
    // A trip to the Moon waits for a save that can be written, and so does the map's tutorial that leads there.
    if (std::exchange(isDiskBroken_, false)) driver_.disk.Heal();
    // A game that stops also ends the search, since the next Act starts it again. With 0.4 seconds
    // after each tap, the 300 taps give the game about two minutes to let go.
    for (int tap = 0; tap < PatienceTaps; ++tap) {
        if (!driver_.IsRunning() || IsOnTheFloor()) return;
        auto nodes = Tappables();
        // Once a way out is in sight, the other nodes are dropped, so that the taps do not lead
        // deeper in. Without one, anything tappable will do.
        if (std::ranges::any_of(nodes, LooksLikeAWayOut)) std::erase_if(nodes, std::not_fn(LooksLikeAWayOut));
        driver_.Tap(nodes.empty() ? AnyPoint() : random_.Pick(nodes).area.Center());
        if (driver_.IsRunning()) driver_.Wait(0.4);
    }
    std::string inSight;
    for (const SeenNode& node : driver_.Tree()) inSight += ' ' + node.name + (node.tappable ? "*" : "");
    throw std::runtime_error("no way back to the floor from:" + inSight);
}

}  // namespace lw
