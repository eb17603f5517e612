#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/pinned.hpp"
#include "engine/signals/property.hpp"
#include "shell/ads/i_ad_mediation.hpp"

namespace lw {

class Log;
class Scheduler;

LW_NAMED_ENUM(HouseAdState, Empty, Loading, Ready, Showing, Failed)

/// The game's own stand-in for an ad network: its "ads" are short breaks that earn nothing and send nothing.
/// This is the logic; HouseAdScreens draws it.
class HouseAdProvider final : public IAdMediation, Pinned {
public:
    static constexpr double LoadSeconds = 0.5;
    static constexpr int RewardedSeconds = 5;
    static constexpr int InterstitialSeconds = 2;

    /// A unit as the debugger lists it.
    struct UnitStatus {
        std::string id;
        HouseAdState state = HouseAdState::Empty;
    };

    /// The ad on screen.
    struct Break {
        AdFormat format;
        int seconds;
        double elapsed = 0;
    };

    HouseAdProvider(Scheduler& scheduler, Log& log);

    void Start(std::string_view accountKey) override;
    void SetVerboseLogging(bool isOn) override { isVerbose_ = isOn; }
    void SetUserConsent(bool isGranted) override { consents_.push_back(isGranted); }
    void SetTargetingKeywords(std::vector<std::string> keywords) override { keywords_ = std::move(keywords); }
    void Load(const AdUnit& unit) override;
    /// Nothing is ready while a break is on screen, so that one ad never opens over another.
    bool IsAdReady(const AdUnit& unit) const override;
    void Show(const AdUnit& unit) override;
    void ShowDebugger() override { debuggerRequested.Emit(); }
    const Signal<>& Started() const override { return started_; }
    const AdNotifications& Notifications(AdFormat format) const override { return SlotOf(format).notifications; }

    // What the player can do to the break on screen. Closing it early forfeits the reward.
    void Click();
    void Close();

    // For tests: the next `count` loads or displays of the format fail.
    void FailLoads(AdFormat format, int count) { SlotOf(format).loadsToFail = count; }
    void FailDisplays(AdFormat format, int count) { SlotOf(format).displaysToFail = count; }

    const std::optional<Break>& CurrentBreak() const { return break_; }
    UnitStatus StatusOf(AdFormat format) const;
    /// Empty until the player has answered.
    std::optional<bool> Consent() const { return consents_.empty() ? std::nullopt : std::optional(consents_.back()); }
    /// Every answer that it was handed, in order.
    const std::vector<bool>& ConsentsHeard() const { return consents_; }
    const std::vector<std::string>& Keywords() const { return keywords_; }

    /// A break began or ended.
    Signal<> breakChanged;
    Signal<> debuggerRequested;

private:
    struct Slot {
        UnitStatus status;
        int loadsToFail = 0;
        int displaysToFail = 0;
        AdNotifications notifications;
        Subscription loading;
    };

    Slot& SlotOf(AdFormat format) { return slots_.at(IndexOf(format)); }
    const Slot& SlotOf(AdFormat format) const { return slots_.at(IndexOf(format)); }
    void FinishLoad(AdFormat format);
    void BeginBreak(const AdUnit& unit);
    void CountDown(double seconds);
    void Trace(AdFormat format, std::string_view what);

    Scheduler& scheduler_;
    Log& log_;
    bool isVerbose_ = false;
    std::vector<bool> consents_;
    std::vector<std::string> keywords_;
    std::optional<Break> break_;
    Signal<> started_;
    std::array<Slot, EnumCount<AdFormat>> slots_;
    Subscription starting_;
    Subscription countdown_;
};

}  // namespace lw
