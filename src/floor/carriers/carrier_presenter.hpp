#pragma once

#include <functional>

#include "core/analytics/event_keys.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/subscription.hpp"
#include "screens/tutorial/tutor_arrow.hpp"
#include "shell/services.hpp"

namespace lw {

struct LargeNumber;
class MoneySource;
class Node;
class Porter;
class ProgressBarHelper;
class Routine;
class TutorScreenController;

/// The nodes that every carrier has. The root moves along the track and takes the taps.
struct CarrierLayout {
    Node& root;
    ProgressBarHelper& loadingProgressBar;
    Node& tutorialReminder;
    /// How the tutorial's arrow stands against the root.
    ArrowStance tutorArrow{};
};

/// What the views of the elevator and of a delivery man share: following a porter, sending it off, and pointing at it
/// while it waits for a newcomer's tap. They stand still while time away is replayed, and catch up afterwards.
class CarrierPresenter : Pinned {
public:
    /// The callback runs once, when the porter next finishes unloading.
    void HandleClick(std::function<void()> onFinishCycle = {});

    Node& Root() const { return nodes_.root; }
    const ArrowStance& TutorArrowStance() const { return nodes_.tutorArrow; }

protected:
    CarrierPresenter(const Services& services, const TutorScreenController& tutor, const CarrierLayout& nodes,
                     EventKeys clickEvent);
    ~CarrierPresenter() = default;

    /// `firstSource` is where the porter finds its work.
    void Follow(Porter& porter, const MoneySource& firstSource);
    Porter& GetPorter() const { return *porter_; }

    void CheckTutorialReminder();
    void HideTutorialReminder();

    virtual void ShowLoad(LargeNumber money) = 0;
    virtual void ShowDistance(float distance) = 0;
    virtual void ShowState() = 0;
    /// What happens once on entering a state, as against how the state looks.
    virtual void OnStateEntered() = 0;

    const Services& services_;

private:
    Subscription WhileLive(const auto& source, auto show);
    void CatchUp();
    void ShowProgress(float progress);
    void EnterState();
    void RestartReminderWait();
    bool NeedsReminding() const;
    Routine RemindOnceThereIsWork();

    const TutorScreenController& tutor_;
    CarrierLayout nodes_;
    EventKeys clickEvent_;
    Porter* porter_ = nullptr;
    const MoneySource* firstSource_ = nullptr;
    Subscription reminderWait_;
    Subscriptions following_;
};

}  // namespace lw
