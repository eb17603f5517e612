/*
 * Brings the cave's alligators to life. Each rig gets a helper that holds it still until it is
 * woken, while a single timer wakes a random helper and then sets itself again after a random
 * pause.
 */
#include "floor/scenery/underground_presenter.hpp"

#include "engine/animation/rig.hpp"
#include "engine/base/random.hpp"
#include "engine/time/scheduler.hpp"
#include "floor/floor_layers.hpp"
#include "floor/scenery/underground_layout.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr std::string_view ActionAnimation = "action";
constexpr float AwakeFrom = 1;
constexpr float AwakeUntil = 6;
constexpr int ShortestPause = 30;
constexpr int LongestPause = 119;

}  // namespace

AlligatorHelper::AlligatorHelper(const Services& services, Rig& skeleton)
    : services_(services), skeleton_(skeleton), taps_(skeleton.Events().tapped.Subscribe([this] { OnTapped(); })) {
    skeleton_.SetTimeScale(0);
    skeleton_.Play(ActionAnimation, Rig::Repeat::Once);
}

void AlligatorHelper::Wake() {
    // The action is over long before the next waking, so there is never one to queue behind.
    skeleton_.SetTimeScale(1);
    skeleton_.Play(ActionAnimation, Rig::Repeat::Once);
}

void AlligatorHelper::OnTapped() {
    const float time = skeleton_.TrackTime();
    const double now = services_.scheduler.Time();
    // The result of PlaySound counts as the sound's length: one of 2 started at 100 makes taps
    // before 102 go unanswered, so sounds never overlap on one creature.
    if (time <= AwakeFrom || time >= AwakeUntil || now < soundEndsAt_) return;
    soundEndsAt_ = now + services_.sounds.PlaySound(SceneSoundKey::creature);
}

UndergroundPresenter::UndergroundPresenter(const Services& services, FloorLayers& floor) : services_(services) {
    for (Rig* skeleton : LayOutUnderground(floor.underground, services.art).alligators) {
        // A deque builds each helper in place and never moves it, as the pinned type and the
        // `this` in its tap subscription require.
        alligators_.emplace_back(services, *skeleton);
    }
    WakeOneAfter(0);
}

void UndergroundPresenter::WakeOneAfter(int seconds) {
    timer_ = services_.scheduler.After(seconds, [this] {
        services_.random.Pick(alligators_).Wake();
        WakeOneAfter(services_.random.Range(ShortestPause, LongestPause + 1));
    });
}

}  // namespace lw
