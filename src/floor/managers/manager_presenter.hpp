#pragma once

#include <optional>

#include "engine/scene/node.hpp"
#include "screens/navigation/show_arguments.hpp"

namespace lw {

class Image;
class MainScreenNavigationSystem;
class Particles;
class Rig;
struct Services;

/// The manager beside a building: a silhouette that lights up while the hire is affordable and opens the hire popup,
/// and afterwards the manager in person. Place it by its feet, with `.pivot = Pivots::Bottom`.
class ManagerPresenter : public Node {
public:
    ManagerPresenter(Stage& stage, const Services& services, MainScreenNavigationSystem& hub, ManagerType type);

    /// The offer that a tap opens. Without one, taps do nothing.
    void SetInfo(ManagerInfo info);
    /// A manager who was on offer celebrates being hired.
    void SetToActiveState();
    void SetToCloseState();
    bool IsOwn() const { return isOwn_; }

    void SetLineManagerSkin(int skin);
    void FaceLeft();

    void SimulateClick();
    bool HandlesTaps() const override { return info_ && !isOwn_; }

private:
    void SetOwn(bool isOwn);
    void SetAvailableState(bool available);

    const Services& services_;
    MainScreenNavigationSystem& hub_;
    Image& closedState_;
    Rig& hired_;
    Particles& confetti_;
    std::optional<ManagerInfo> info_;
    bool isOwn_ = false;
    Subscription money_;
};

/// The rig of that kind of manager, in the Earth's dress.
const char* ManagerRig(ManagerType type);

}  // namespace lw
