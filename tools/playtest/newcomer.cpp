/*
 * Picks the next tap from one snapshot of the screen. Act calls Choose, which refreshes the list
 * of nodes and tries lookups in a fixed order, each only if those before it found nothing. The
 * lookups return pointers into that list, so these hold only until the next Choose.
 */
#include "playtest/newcomer.hpp"

#include <algorithm>

namespace lw {
namespace {

/// In window pixels. It is zero inside the rectangle.
float Distance(Vec2 point, const Rect& area) {
    const Vec2 nearest{std::clamp(point.x, area.x, area.Right()), std::clamp(point.y, area.y, area.Bottom())};
    return (point - nearest).Length();
}

/// What lies all round an arrow is its backdrop, not its target.
bool Surrounds(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.At(Pivots::TopLeft)) && outer.Contains({inner.Right(), inner.Bottom()});
}

}  // namespace

std::optional<SeenNode> Newcomer::Choose() {
    screen_ = driver_.Tree();
    const SeenNode* choice = PointedAtBy({"tutorArrow"});
    if (!choice) choice = FirstTappable({"acceptButton", "hireButton"});
    // A popup that can be cancelled is a chance to buy, unless money is being kept for the quest.
    // If no upgrade button takes taps, the next line closes it instead.
    if (!choice && !IsSaving() && FirstTappable({"cancelButton"})) choice = FirstTappable({"upgradeButton"});
    if (!choice) choice = FirstTappable({"cancelButton", "closeButton", "adCloseButton", "actionButton"});
    if (!choice) choice = ChooseOnFloor();
    return choice ? std::optional(*choice) : std::nullopt;
}

void Newcomer::Act() {
    if (const auto choice = Choose()) driver_.Tap(choice->area.Center());
    driver_.Wait(ThinkSeconds);
}

const SeenNode* Newcomer::ChooseOnFloor() const {
    const SeenNode* choice = PointedAtBy({"hireManagerReminder", "elevatorTutorialReminder", "produceMinionReminder"});
    if (!choice) choice = FirstTappable({"unlockButton"});
    if (!choice && !IsSaving()) choice = PointedAtBy({"upgradeArrow", "liftLevelUpArrow", "shopLevelUpArrow"});
    return choice;
}

bool Newcomer::IsSaving() const {
    const SeenNode* quest = FirstSeen({"currentQuestField"});
    // A quest whose text does not begin with Build is one to save for. With no quest in sight
    // nothing is kept back.
    return quest && !quest->text.starts_with("Build");
}

const SeenNode* Newcomer::FirstSeen(Names names) const {
    // The order of the screen decides, not that of the names: the backmost match wins.
    const auto found = std::ranges::find_first_of(screen_, names, {}, &SeenNode::name);
    return found == screen_.end() ? nullptr : &*found;
}

const SeenNode* Newcomer::FirstTappable(Names names) const {
    const auto found = std::ranges::find_if(
        screen_, [&](const SeenNode& node) { return node.tappable && std::ranges::count(names, node.name) > 0; });
    return found == screen_.end() ? nullptr : &*found;
}

const SeenNode* Newcomer::PointedAtBy(Names arrows) const {
    const SeenNode* arrow = FirstSeen(arrows);
    if (!arrow) return nullptr;
    const SeenNode* nearest = nullptr;
    // The reach starts as the arrow's longer side and shrinks to the nearest node so far. For a 40
    // by 60 arrow, a button 20 from its centre passes, and then only nodes nearer than 20 can
    // replace it.
    float reach = std::max(arrow->area.width, arrow->area.height);
    for (const SeenNode& node : screen_) {
        const float distance = Distance(arrow->area.Center(), node.area);
        if (!node.tappable || distance >= reach || Surrounds(node.area, arrow->area)) continue;
        nearest = &node;
        reach = distance;
    }
    return nearest;
}

}  // namespace lw
