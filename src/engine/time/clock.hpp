#pragma once

#include <chrono>

namespace lw {

using UtcTime = std::chrono::sys_time<std::chrono::milliseconds>;
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

/// The wall clock. Unlike game time it never stands still, and it may jump either way.
class Clock {
public:
    virtual ~Clock() = default;

    virtual UtcTime UtcNow() const = 0;

    /// How far local time is ahead of UTC at that instant. By default the zone is the process's own (TZ).
    virtual std::chrono::seconds UtcOffset(UtcTime at) const;

    LocalTime LocalNow() const { return ToLocal(UtcNow()); }
    LocalTime ToLocal(UtcTime time) const { return LocalTime(time.time_since_epoch() + UtcOffset(time)); }

    /// A local time that a daylight-saving change skips or repeats gives one of the two instants it could mean.
    UtcTime ToUtc(LocalTime time) const;
};

class SystemClock final : public Clock {
public:
    UtcTime UtcNow() const override;
};

/// A clock that moves only when told to, for tests and scripted play.
class ManualClock : public Clock {
public:
    explicit ManualClock(UtcTime start) : now_(start) {}

    UtcTime UtcNow() const override { return std::chrono::round<std::chrono::milliseconds>(now_); }
    void Set(UtcTime time) { now_ = time; }
    void Advance(std::chrono::duration<double> time) { now_ += time; }

private:
    std::chrono::sys_time<std::chrono::duration<long double>> now_;
};

}  // namespace lw
