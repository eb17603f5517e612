#pragma once

#include <functional>

#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "floor/lines/line_context.hpp"

namespace lw {

class LinePresenter;
struct GameState;

/// The steps of the opening tutorial that take place on the first line.
class FirstLineTutorial : Pinned {
public:
    FirstLineTutorial(const LineContext& context, LinePresenter& line);

private:
    void Run(TutorialSteps step);
    void TutorAfterUnlockCatwalk();
    void OnFirstMinionProduced();
    void TutorAfterUpgradeCatwalk();
    void HighlightWorker(std::function<void()> onCycleEnd);

    const LineContext& context_;
    GameState& state_;
    LinePresenter& line_;
    Subscription steps_;
};

}  // namespace lw
