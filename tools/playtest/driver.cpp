/*
 * Runs the whole Application on a clock that moves just when the driver moves it, and lets a
 * caller act on it and see it as a player would. Taps, keys, drags and waits all pass through
 * Frame, the one place where a frame is played. A frame may end with the game quitting, so code
 * that goes on after one has to test game_ again. Points and areas are in window coordinates
 * outside, and the viewport converts them to and from the canvas.
 */
#include "playtest/driver.hpp"

#include <map>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "app/folders.hpp"
#include "engine/audio/silent_audio_output.hpp"
#include "engine/ui/label.hpp"
#include "platform/video/game_font.hpp"
#include "platform/video/offscreen_window.hpp"
#include "platform/video/pictures.hpp"

namespace lw {
namespace {

constexpr int DragFrames = 12;
constexpr int RestFrames = 12;

/// About three centuries, which keeps every date within the calendar.
constexpr double LongestSpan = 1e10;

/// Whether `path` is the node's name, or ends in it and names nodes that it lies within, as "cashSlot1/slotButton".
bool IsCalled(const Node& node, std::string_view path) {
    // Splits off the last name and looks for the rest among all ancestors, not just the parent.
    // For "a/b/c" the node must be c, somewhere within a b that is somewhere within an a.
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) return node.name == path;
    if (node.name != path.substr(slash + 1)) return false;
    for (const Node* outer = node.Parent(); outer; outer = outer->Parent()) {
        if (IsCalled(*outer, path.substr(0, slash))) return true;
    }
    return false;
}

/// The node's own name, or else that of its nearest named ancestor.
std::string NearestName(const Node& node) {
    // The result is empty if nothing up to the root has a name.
    const Node* named = &node;
    while (named->name.empty() && named->Parent()) named = named->Parent();
    return named->name;
}

bool IsWanted(const Node& node, std::optional<std::string_view> onlyName, bool withNameless) {
    // A given name decides alone, whatever withNameless says.
    if (onlyName) return IsCalled(node, *onlyName);
    return !node.name.empty() || (withNameless && node.CatchesTheFinger());
}

/// In the node's own space.
std::optional<Rect> LettersOf(const Node& node) {
    const auto* label = dynamic_cast<const Label*>(&node);
    return label ? label->LetterArea() : std::nullopt;
}

struct SeenCover {
    const Node* node = nullptr;
    // How many of the nine points this node takes, not how many are covered in all.
    int points = 0;
    bool takesTheCentre = false;
};

/// Taps the nine points with the real pointer's hit test.
std::optional<SeenCover> CoverOf(const Pointer& pointer, const Node& control, const Rect& area) {
    // The node over the centre wins, even if another takes more points, because a tap by name aims
    // there. If A takes the centre and B four corners, the answer is A with 1 point. With the
    // centre free it is the node that takes the most.
    std::map<const Node*, int> takers;
    const Node* central = nullptr;
    for (const float y : {1.0F / 6, 0.5F, 5.0F / 6}) {
        for (const float x : {1.0F / 6, 0.5F, 5.0F / 6}) {
            const Node* taker = pointer.CoverAt(control, area.At({x, y}));
            if (!taker) continue;
            ++takers[taker];
            // Comparing floats exactly works here because x and y are the very literals of the
            // loops.
            if (x == 0.5F && y == 0.5F) central = taker;
        }
    }
    if (takers.empty()) return std::nullopt;
    const Node* most = std::ranges::max_element(takers, {}, [](const auto& taker) { return taker.second; })->first;
    const Node* cover = central ? central : most;
    return SeenCover{cover, takers[cover], central != nullptr};
}

}  // namespace

Driver::Driver(DriverOptions options)
    : clock(options.now), options_(std::move(options)), viewport_(options_.size), font_(OpenGameFont()) {
    // The temporary folder belongs to the driver, not to the game, so its files are still there
    // when the game is started again after Quit or Kill.
    if (!options_.dataFolder) options_.dataFolder = temporaryFolder_.emplace().Path();
}

Driver::~Driver() {
    Kill();
}

void Driver::Start() {
    if (game_) throw DriverError("the game is already running");
    files_.severed = false;
    // The ports refer to the driver's own members, so the game must not outlive the driver.
    game_ = std::make_unique<Application>(
        Application::Ports{.clock = clock,
                           .font = *font_,
                           .files = disk,
                           .log = log,
                           .browser = browser,
                           .notifications = notifications,
                           .openAudio = [] { return std::make_unique<SilentAudioOutput>(); },
                           .seed = options_.seed,
                           .dataFolder = DataFolder(),
                           .assetsFolder = options_.assetsFolder.value_or(FindAssetsFolder()),
                           .canvasHeight = viewport_.CanvasHeight()});
    game_->FinishFileWork();
}

// The orderly end: the stall is lifted before Close, so that the disk moves again while the game
// closes. Does no harm if no game is running.
void Driver::Quit() {
    disk.SetStalled(false);
    if (game_) game_->Close();
    window_.reset();
    game_.reset();
}

// The abrupt end, without Close. The power is cut before the stall is lifted, so that file work
// held back by the stall is released only after the cut.
void Driver::Kill() {
    CutPower();
    disk.SetStalled(false);
    window_.reset();
    game_.reset();
}

void Driver::RequireRunning() const {
    if (!game_) throw DriverError("the game is not running");
}

Application& Driver::Game() {
    RequireRunning();
    return *game_;
}

void Driver::Frame() {
    Application& game = Game();
    clock.Advance(std::chrono::duration<double>(FrameSeconds));
    game.Frame(FrameSeconds);
    // Skipped while the disk is stalled, since the work could not finish.
    if (waitsForFiles && !disk.IsStalled()) game.FinishFileWork();
    framePlayed.Emit();
    // Comes last because it destroys the game that the reference above points to. Listeners to
    // framePlayed still find it running.
    if (game.IsQuitRequested()) Quit();
}

void Driver::Frames(std::int64_t count) {
    // Stops early if a frame ends the game. A count of zero or less plays nothing.
    for (; count > 0 && game_; --count) Frame();
}

// Plays whole frames and carries the rounding error over to the next call, so that many short
// waits add up. If a frame were 0.02 s, waiting 0.028 s twice would play 1 frame and then 2, where
// rounding each alone would play 2 in all.
void Driver::Wait(double seconds) {
    // Not a number fails both comparisons and is refused with the rest.
    const bool isInRange = seconds >= 0 && seconds <= LongestSpan;
    if (!isInRange) throw DriverError(fmt::format("cannot wait {} seconds", seconds));
    RequireRunning();
    const std::int64_t count = std::llround((secondsOwed_ + seconds) / FrameSeconds);
    secondsOwed_ += seconds - static_cast<double>(count) * FrameSeconds;
    Frames(count);
}

// Moves the clock in one jump between losing and regaining the focus, with no frames in between. A
// negative span sets the clock back. The negated test also refuses what is not a number.
void Driver::Away(double seconds) {
    if (!(std::abs(seconds) <= LongestSpan)) throw DriverError(fmt::format("cannot be away {} seconds", seconds));
    Game().SetFocus(false);
    clock.Advance(std::chrono::duration<double>(seconds));
    Game().SetFocus(true);
    Game().FinishFileWork();
}

// Press and release fall in separate frames, and the first may already end the game.
void Driver::Tap(Vec2 point) {
    Game().GetStage().pointer.Down(viewport_.ToCanvas(point));
    Frames(1);
    if (game_) game_->GetStage().pointer.Up(viewport_.ToCanvas(point));
    Frames(1);
}

void Driver::Tap(std::string_view name) {
    const auto node = Find(name);
    if (!node) throw DriverError(fmt::format("no node named {} is visible", name));
    // Aims at the centre even if another node covers it, in which case that node gets the tap.
    Tap(node->area.Center());
}

void Driver::Key(std::string_view name) {
    Stage& stage = Game().GetStage();
    if (name == "Escape") {
        stage.backPressed.Emit();
    } else if (name == "Backspace") {
        stage.keyPressed.Emit(EditKey::Backspace);
    } else if (name == "Return") {
        stage.keyPressed.Emit(EditKey::Enter);
    } else {
        throw DriverError(fmt::format("there is no key {}; try Escape, Backspace or Return", name));
    }
    Frames(1);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Game().GetStage().pointer.Down(viewport_.ToCanvas(from));
    for (int step = 1; step <= DragFrames && game_; ++step) {
        // Step 3 of 12 is a quarter of the way, and the last step lands on the target itself.
        game_->GetStage().pointer.Move(viewport_.ToCanvas(Lerp(from, to, static_cast<float>(step) / DragFrames)));
        Frame();
    }
    // The finger rests on the target for a while before it lifts.
    Frames(RestFrames);
    if (game_) game_->GetStage().pointer.Up(viewport_.ToCanvas(to));
    Frames(1);
}

// Lists the visible nodes in the order of the walk. Parents and covers are given as indices into
// that list, which stay valid while it grows, as pointers to its elements would not.
std::vector<SeenNode> Driver::Look(std::optional<std::string_view> onlyName, bool withNameless) {
    Stage& stage = Game().GetStage();
    std::vector<SeenNode> seen;
    std::unordered_map<const Node*, std::size_t> places;
    // Finds the nearest ancestor that is listed, passing over those left out. This relies on the
    // walk reaching parents before their children.
    const auto placeOf = [&](const Node* node) {
        while (node && !places.contains(node)) node = node->Parent();
        return node ? std::optional(places.at(node)) : std::nullopt;
    };
    // Held back until the walk is over, because a covering node may be reached later than the one
    // it covers and has no index before that.
    std::vector<std::pair<std::size_t, SeenCover>> covers;
    stage.Walk([&](Node& node, const Stage::Sight& sight) {
        if (sight.alpha <= 0) return false;
        if (!IsWanted(node, onlyName, withNameless)) return true;
        const Rect area = sight.toCanvas(sight.bounds);
        if (!area.Overlaps(sight.clip)) return true;
        SeenNode& view = seen.emplace_back(SeenNode{.name = node.name,
                                                    .text = node.Text(),
                                                    .area = viewport_.ToWindow(area),
                                                    .tappable = stage.pointer.CanTap(node),
                                                    .parent = placeOf(node.Parent()),
                                                    .catches = node.CatchesTheFinger()});
        if (const auto letters = LettersOf(node)) view.letters = viewport_.ToWindow(sight.toCanvas(*letters));
        if (node.HandlesTaps() && node.IsInteractable()) {
            if (auto cover = CoverOf(stage.pointer, node, area)) covers.emplace_back(seen.size() - 1, *cover);
        }
        places.emplace(&node, seen.size() - 1);
        return true;
    });
    for (const auto& [covered, cover] : covers) {
        const auto place = places.find(cover.node);
        // A cover that is not in the list gets no index, and its nearest name has to identify it.
        seen[covered].coveredBy = {place == places.end() ? std::nullopt : std::optional(place->second),
                                   NearestName(*cover.node), viewport_.ToWindow(cover.node->CanvasBounds()),
                                   cover.points, cover.takesTheCentre};
    }
    return seen;
}

std::vector<SeenNode> Driver::Tree() {
    return Look(std::nullopt, false);
}

std::vector<SeenNode> Driver::Sight() {
    return Look(std::nullopt, true);
}

std::optional<SeenNode> Driver::Find(std::string_view name) {
    std::optional<SeenNode> best;
    for (SeenNode& node : FindAll(name)) {
        // A tappable node beats one that is not, and among equals the later wins. Tappable A,
        // plain B, tappable C gives C, while A and B alone give A.
        if (!best || node.tappable || !best->tappable) best = std::move(node);
    }
    return best;
}

nlohmann::ordered_json Driver::State() {
    return Game().StateJson();
}

Bitmap Driver::Capture(Drawing drawing) {
    Stage& stage = Game().GetStage();
    // Opened at the first picture and kept until Quit or Kill, so runs without pictures do without
    // a window.
    if (!window_) window_ = std::make_unique<OffscreenWindow>(options_.size);
    return window_->Capture(stage, drawing);
}

void Driver::Shot(const std::filesystem::path& file) {
    SavePng(Capture(), file);
}

}  // namespace lw
