#pragma once

#include "engine/time/clock.hpp"

namespace lw {

/// The calendar of the Moon event, in local time. For a countdown across a daylight-saving change, take
/// `clock.ToUtc(GetNextEnd()) - clock.UtcNow()`.
class IEventTimings {
public:
    virtual ~IEventTimings() = default;

    virtual bool IsAvailable() const = 0;

    /// Whether a Moon state made at that time belongs to an event that is over.
    virtual bool IsOldEventState(LocalTime creationTime) const = 0;

    virtual LocalTime GetNextStart() const = 0;
    virtual LocalTime GetNextEnd() const = 0;
};

/// Open from Tuesday to Sunday. A Moon state outlasts the closed Monday, and is old from Tuesday on.
class ReleaseEventTimings final : public IEventTimings {
public:
    explicit ReleaseEventTimings(const Clock& clock) : clock_(clock) {}

    bool IsAvailable() const override;
    bool IsOldEventState(LocalTime creationTime) const override;
    LocalTime GetNextStart() const override { return Next(std::chrono::Tuesday); }
    LocalTime GetNextEnd() const override { return Next(std::chrono::Monday); }

private:
    std::chrono::local_days Today() const;
    LocalTime Next(std::chrono::weekday day) const;

    const Clock& clock_;
};

/// Open for the first twenty minutes of every half hour, for trying the event out by hand.
class DebugEventTimings final : public IEventTimings {
public:
    explicit DebugEventTimings(const Clock& clock) : clock_(clock) {}

    bool IsAvailable() const override { return GetNextEnd() < GetNextStart(); }
    bool IsOldEventState(LocalTime creationTime) const override;
    LocalTime GetNextStart() const override;
    LocalTime GetNextEnd() const override;

private:
    const Clock& clock_;
};

}  // namespace lw
