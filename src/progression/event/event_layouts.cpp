/*
 * Builds the node trees of the Moon event's rewards popup, its opening popup and its button on the
 * HUD, and hands back references to the parts that presenters change later. It subscribes to
 * nothing and reads no game state, so the rewards popup starts with empty texts and its task rows
 * start hidden. Task rows and reward cells have builders of their own, because a presenter adds
 * them one at a time as the data asks for them. Nodes join a body in the order of the calls, so
 * moving a line here moves a part of the popup.
 */
#include "progression/event/event_layouts.hpp"

#include "core/state/global_constant.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/particles.hpp"
#include "shell/widgets/moving_pictures.hpp"
#include "shell/widgets/onlookers.hpp"
#include "shell/widgets/popup_frame.hpp"

namespace lw {
namespace {

/// Two cells, with room for the longest egg's title at the size of the others.
constexpr Vec2 RewardCellSize{239, 124};
/// A long title shrinks rather than reach the well's rim.
constexpr float RewardTitleWidth = RewardCellSize.x - 26;
constexpr float RewardTitleSize = 28;

/// Shrinks when it holds more cells than the two for which a task's row has room.
class RewardRow final : public Row {
public:
    explicit RewardRow(Stage& stage) : Row(stage, 10) {}

    // The width is read after the base has arranged the cells. Two cells need 2 * 239 + 10 = 488
    // and three come to 737, so a row of three is scaled by 488 / 737, about 0.66. With one cell
    // or two the larger value is the room itself, so the scale stays 1, and an empty row never
    // divides by zero.
    void Arrange() override {
        Row::Arrange();
        const float room = 2 * RewardCellSize.x + gap;
        SetScale(room / std::max(room, size.x));
    }
};

/// A task's status on a dark chip as wide as the word, where its green and its red read as well as ink does on cream.
class StatusChip final : public Node {
public:
    explicit StatusChip(Stage& stage)
        : Node(stage),
          plate(Add<Image>({.anchor = Anchors::Fill, .tint = TaskStatusGround}, "ui/plate", 0.6F)),
          label(Add<Label>({.name = "status", .anchor = Anchors::Center}, "", Theme::Value.Sized(34))) {}

    // The width comes from the label's present text with 18 on either side, so a change from
    // "Done" to "Not Ready" needs no size from the caller.
    void Arrange() override { size = {label.Bounds().Size().x + 2 * Padding, Height}; }

    Image& plate;
    Label& label;

private:
    static constexpr float Padding = 18;
    static constexpr float Height = 50;
};

Showcase& AddNightSky(Node& body, float height) {
    auto& showcase = body.Add<Showcase>({.size = {Theme::ContentWidth, height}}, "heroes/moon-event", Tone::Night);
    // The twinkle grows with the sky, counted against a height of 400: 330 gives a scale of 0.825,
    // and 540 gives 1.35.
    AddTwinkle(showcase, {.anchor = Anchors::Center, .scale = height / 400});
    return showcase;
}

Button& AddMainButton(Node& body, const std::string& name, std::string_view text, std::string_view icon) {
    auto& button = body.Add<TextButton>({.name = name}, Tone::Green, text, icon);
    button.GetAnimator().Play("beckon");
    return button;
}

}  // namespace

EventRewardsLayout BuildEventRewardsLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, "", Theme::Header::Sky);
    frame.title.name = "title";
    Showcase& sky = AddNightSky(frame.body, 330);
    auto& time = frame.body.Add<Image>({.name = "timeLeftPanel", .size = {Theme::ContentWidth, 92}}, "ui/pill");
    auto& timeRow = time.Add<Row>({.anchor = Anchors::Center}, 18);
    timeRow.Add<Image>({.size = {66, 66}}, "icons/clock");
    // Initialisers in braces run from first to last, so this list also sets the order in which the
    // tasks, the description and the two buttons join the body, after the sky and the time panel
    // made above. The fields must keep the order in which the struct declares them.
    return {
        .title = frame.title,
        .closeButton = frame.AddCloseButton(),
        .picture = sky.picture,
        .timeLeftPanel = time,
        .timeLeftTitle = timeRow.Add<Label>({.name = "timeLeftTitle"}, "", Theme::OnDark),
        .timeLeft = timeRow.Add<Label>({.name = "timeLeft"}, "", Theme::OnDark.Colored(Theme::LightGold)),
        .tasks = frame.body.Add<Column>({}, 10),
        .description =
            frame.body.Add<Label>({.name = "description", .size = {Theme::ContentWidth, 50}}, "", Theme::Note),
        .joinButton = AddMainButton(frame.body, "joinButton", "Join", "icons/flag"),
        .claimButton = AddMainButton(frame.body, "claimButton", "Claim", "icons/trophy"),
        .confetti = frame.Add<Particles>({.at = {0, -520}}, "confetti"),
    };
}

TaskRowLayout BuildTaskRowLayout(Node& tasks) {
    // The card stays hidden until a presenter is spawned on it, so rows that a pool makes in
    // advance do not show.
    auto& card = tasks.Add<Image>({.name = "taskRow", .size = {Theme::ContentWidth, 152}, .visible = false}, "ui/card");
    constexpr float TextLeft = 128;
    return {
        .root = card,
        .icon = card.Add<Image>({.at = {66, -4}, .size = {100, 100}, .anchor = Anchors::Left}),
        .tick = card.Add<Image>({.at = {96, 30}, .size = {56, 56}, .anchor = Anchors::Left}, "icons/check"),
        .title = card.Add<Label>(
            {.name = "title", .at = {TextLeft, -32}, .size = {292, 56}, .anchor = Anchors::Left, .pivot = Pivots::Left},
            "", Theme::Value.Sized(44).Aligned(Align::Left)),
        .status =
            card.Add<StatusChip>({.at = {TextLeft - 4, 28}, .anchor = Anchors::Left, .pivot = Pivots::Left}).label,
        .rewards = card.Add<RewardRow>({.at = {428, -4}, .anchor = Anchors::Left, .pivot = Pivots::Left}),
    };
}

// Adds a new cell on each call and never looks for a free one, so reuse is up to the caller. The
// title has 239 - 26 = 213 of the cell's width.
RewardPresenter AddRewardPresenter(Node& rewards) {
    auto& cell = rewards.Add<Image>({.size = RewardCellSize}, "ui/well");
    return {cell, cell.Add<Image>({.at = {0, -18}, .size = {110, 82}}),
            cell.Add<Label>({.name = "title", .at = {0, 39}, .size = {RewardTitleWidth, 38}}, "",
                            Theme::Value.Sized(RewardTitleSize))};
}

Button& BuildEventStartedLayout(Node& root) {
    PopupFrame& frame = AddPopupFrame(root, GlobalConstant::MoonEventTitle, Theme::Header::Sky);
    AddOnlookers(frame, LocationType::Moon);
    AddNightSky(frame.body, 540);
    frame.body.Add<Label>({.size = {Theme::ContentWidth, 84}}, "The Moon is open!", Theme::Value);
    AddParagraph(frame.body, "description", "Build a factory up there before Monday to win uranium and rare eggs.");
    // The texts above are fixed, which leaves the button as the one part a caller needs.
    return AddMainButton(frame.body, "button", "Let's Go!", "icons/moon");
}

EventTaskPanelLayout BuildEventTaskPanelLayout(Node& hud) {
    auto& button = hud.Add<PlainButton>({.name = "eventTaskButton",
                                         .at = {0, 314},
                                         .size = {560, 96},
                                         .anchor = Anchors::Top,
                                         .pivot = Pivots::Top,
                                         .scale = 0.84F},
                                        Tone::Purple);
    AddMoving(button, {.at = {58, -8}, .size = {92, 92}, .anchor = Anchors::Left}, "icons/trophy", "beckon");
    button.Add<Label>({.at = {186, -6}, .size = {150, 56}, .anchor = Anchors::Left}, "Tasks", Theme::Heading.Sized(42));
    auto& time = button.Add<PriceTag>({.at = {-156, -6}, .size = {270, 62}, .anchor = Anchors::Right}, "icons/clock",
                                      "timeLeft");
    // What stays for a player who starts the game on the Moon while the event is closed.
    time.amount.SetText("Ended");
    return {button, time.amount};
}

}  // namespace lw
