#pragma once

#include <initializer_list>

#include "playtest/driver.hpp"

namespace lw {

/// Plays as someone would who has never seen the game: knows only what is on the screen, and does nothing but tap.
/// It follows the arrows first, then deals with any popup, and spends what the quest does not ask it to keep.
class Newcomer {
public:
    static constexpr double ThinkSeconds = 0.5;

    explicit Newcomer(Driver& driver) : driver_(driver) {}

    /// Looks at the screen. Gives what it would tap now, or nothing if it would rather wait.
    std::optional<SeenNode> Choose();
    /// Taps its choice, if it has one, and thinks for a moment.
    void Act();

private:
    using Names = std::initializer_list<std::string_view>;

    const SeenNode* FirstSeen(Names names) const;
    const SeenNode* FirstTappable(Names names) const;
    const SeenNode* PointedAtBy(Names arrows) const;
    const SeenNode* ChooseOnFloor() const;
    bool IsSaving() const;

    Driver& driver_;
    std::vector<SeenNode> screen_;
};

}  // namespace lw
