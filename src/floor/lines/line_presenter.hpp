#pragma once

#include <optional>

#include "floor/lines/conveyor_queue.hpp"
#include "floor/lines/line_manager_offer.hpp"
#include "floor/lines/unlock_next_catwalk_presenter.hpp"

namespace lw {

struct GameState;

/// The view of one production line, locked or open.
class LinePresenter : Pinned {
public:
    LinePresenter(const LineContext& context, Node& layer, MinerGenerator& line);

    /// Moves the belt. It is needed only on frames at which the line is in sight.
    void Animate();
    void ChangeMinionsType();

    /// A tap on the worker. `onCycleEnd` runs once, when the line next comes to rest.
    void HandleModelClicked(std::function<void()> onCycleEnd = {});

    int Level() const;
    LargeNumber GetUpgradeCost() const { return upgradeCost_; }

    /// A second from now, hints at the worker if the line stands idle and the tutorial has nothing else to say.
    void CheckTutorReminder();
    bool CanShowUpgradeLineReminder() const;
    bool IsUpgradeLineReminderActive() const { return view_.upgradeLineReminder.visible; }
    void ShowOrHideUpgradeLineReminder(bool show) { view_.upgradeLineReminder.visible = show; }

    const LineLayout& View() const { return view_; }
    /// Throws std::bad_optional_access for a line that was open from the start.
    Button& UnlockButton() const { return unlockOffer_.value().GetButton(); }

private:
    void FollowLine();
    void OnOwned(bool isOwned);
    void OnActivated(bool isActivated);
    void ConfigureElements();
    void UpdateUpgradePrice();
    void CheckUpgradeArrow();
    void OpenUpgradePopup();
    void UpdateProduceReminder();

    const LineContext& context_;
    GameState& state_;
    MinerGenerator& line_;
    LineLayout view_;
    ScopedNode root_;
    ConveyorQueue queue_;
    LineManagerOffer managerOffer_;
    std::optional<UnlockNextCatwalkPresenter> unlockOffer_;
    LargeNumber upgradeCost_;
    std::function<void()> onCycleEnd_;
    Subscription reminder_;
    Subscriptions subscriptions_;
};

}  // namespace lw
