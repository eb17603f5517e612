/*
 * Works out from the local clock when the event opens and closes and which saved states are over,
 * by whole days for release and by half hours for debugging.
 */
#include "core/player/event_timings.hpp"

namespace lw {

using namespace std::chrono;

namespace {

using HalfHours = duration<std::int64_t, std::ratio<1800>>;
constexpr minutes DebugWindow{20};

}  // namespace

bool ReleaseEventTimings::IsAvailable() const {
    return weekday(Today()) != Monday;
}

bool ReleaseEventTimings::IsOldEventState(LocalTime creationTime) const {
    const local_days yesterday = Today() - days(1);
    // The Monday of yesterday's week. On a Monday that is a week ago, so last week's state still
    // counts; on Tuesday it is yesterday.
    return creationTime < yesterday - (weekday(yesterday) - Monday);
}

local_days ReleaseEventTimings::Today() const {
    return floor<days>(clock_.LocalNow());
}

LocalTime ReleaseEventTimings::Next(weekday day) const {
    const local_days tomorrow = Today() + days(1);
    // Counting from tomorrow makes the result later than today: on a Tuesday, the next Tuesday is
    // seven days off.
    return tomorrow + (day - weekday(tomorrow));
}

bool DebugEventTimings::IsOldEventState(LocalTime creationTime) const {
    return creationTime < GetNextEnd() - HalfHours(1);
}

LocalTime DebugEventTimings::GetNextStart() const {
    return floor<HalfHours>(clock_.LocalNow()) + HalfHours(1);
}

LocalTime DebugEventTimings::GetNextEnd() const {
    // At 10:05 this gives 10:20, before the next start at 10:30, so the event is open. At 10:25 it
    // gives 10:50, after that start, so it is closed.
    return floor<HalfHours>(clock_.LocalNow() - DebugWindow) + HalfHours(1) + DebugWindow;
}

}  // namespace lw
