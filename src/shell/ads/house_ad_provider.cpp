/*
 * Plays the part of an ad service with timers: a load becomes ready after a short delay, and a
 * show opens a break that counts down and closes itself. Each format has a slot with its state and
 * signals, while one break is shared by both. State changes before the signals go out, because
 * handlers such as those of AdsManager call back into Load at once.
 */
#include "shell/ads/house_ad_provider.hpp"

#include "engine/base/log.hpp"
#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

constexpr const char* PlatformName = "Launchworks";
constexpr const char* NetworkName = "House";

// Uses up one planned failure. A count of 1 gives true and drops to 0; at 0 it gives false and
// stays there.
bool TakeOne(int& count) {
    return count > 0 && count-- > 0;
}

}  // namespace

HouseAdProvider::HouseAdProvider(Scheduler& scheduler, Log& log) : scheduler_(scheduler), log_(log) {}

void HouseAdProvider::Start(std::string_view /*accountKey*/) {
    starting_ = scheduler_.NextFrame([this] { started_.Emit(); });
}

void HouseAdProvider::Load(const AdUnit& unit) {
    Slot& slot = SlotOf(unit.format);
    // A repeated request does not restart the wait.
    if (slot.status.state == HouseAdState::Loading) return;
    slot.status.id = unit.id;
    // An ad that is already there stays ready, and is announced again.
    if (slot.status.state != HouseAdState::Ready) slot.status.state = HouseAdState::Loading;
    slot.loading = scheduler_.After(LoadSeconds, [this, format = unit.format] { FinishLoad(format); });
}

void HouseAdProvider::FinishLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (TakeOne(slot.loadsToFail)) {
        slot.status.state = HouseAdState::Failed;
        slot.notifications.loadFailed.Emit({1, "NoAd", "No ad to show", "Told to fail this load", NetworkName});
        return;
    }
    slot.status.state = HouseAdState::Ready;
    Trace(format, "loaded");
    slot.notifications.loaded.Emit();
}

bool HouseAdProvider::IsAdReady(const AdUnit& unit) const {
    return !break_ && SlotOf(unit.format).status.state == HouseAdState::Ready;
}

void HouseAdProvider::Show(const AdUnit& unit) {
    Slot& slot = SlotOf(unit.format);
    const bool isReady = IsAdReady(unit);
    if (isReady) {
        // A repeated load may still be waiting to announce this ad. Left alone, it would mark the
        // slot ready again after the ad is used up.
        slot.loading.Cancel();
        slot.status.state = HouseAdState::Empty;
    }
    // A planned failure is spent only on an ad that was ready, and it costs that ad.
    if (isReady && !TakeOne(slot.displaysToFail)) return BeginBreak(unit);
    Trace(unit.format, "failed to display");
    slot.notifications.displayFailed.Emit();
}

void HouseAdProvider::BeginBreak(const AdUnit& unit) {
    break_ = Break{unit.format, unit.format == AdFormat::Rewarded ? RewardedSeconds : InterstitialSeconds};
    countdown_ = scheduler_.Run([this](double seconds) {
        CountDown(seconds);
        return true;
    });
    breakChanged.Emit();
    Trace(unit.format, "displayed");
    AdNotifications& notifications = SlotOf(unit.format).notifications;
    notifications.displayed.Emit();
    notifications.revenuePaid.Emit({PlatformName, NetworkName, unit, 0});
}

void HouseAdProvider::CountDown(double seconds) {
    break_->elapsed += seconds;
    // The tolerance keeps rounding in the summed frame times from adding one more frame.
    if (break_->elapsed < break_->seconds - Scheduler::Tolerance) return;
    if (break_->format == AdFormat::Rewarded) SlotOf(AdFormat::Rewarded).notifications.rewardReceived.Emit();
    Close();
}

void HouseAdProvider::Click() {
    if (break_) SlotOf(break_->format).notifications.clicked.Emit();
}

// The break is emptied before anyone is told, so a handler finds IsAdReady free to say yes, and a
// second Close does nothing.
void HouseAdProvider::Close() {
    if (!break_) return;
    const AdFormat format = std::exchange(break_, std::nullopt)->format;
    countdown_.Cancel();
    breakChanged.Emit();
    Trace(format, "hidden");
    SlotOf(format).notifications.hidden.Emit();
}

// The slot itself may already be loading the next ad, so the break on screen takes precedence.
HouseAdProvider::UnitStatus HouseAdProvider::StatusOf(AdFormat format) const {
    UnitStatus status = SlotOf(format).status;
    if (break_ && break_->format == format) status.state = HouseAdState::Showing;
    return status;
}

void HouseAdProvider::Trace(AdFormat format, std::string_view what) {
    if (isVerbose_) log_.Info("House ads: {} {}", NameOf(format), what);
}

}  // namespace lw
