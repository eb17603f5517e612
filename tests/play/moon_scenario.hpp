#pragma once

#include "play/game_scenario.hpp"

namespace lw {

/// A scenario around the Moon event. The clock starts on Wednesday, 14 January 2026, so the event is open.
class MoonScenario : public GameScenario {
protected:
    using GameScenario::GameScenario;

    /// Local time in January 2026, in which the 19th and the 26th are Mondays.
    UtcTime January(int day, std::chrono::seconds timeOfDay = std::chrono::hours(12));
    /// Lets that day begin while the game runs.
    void PassMidnightInto(int day);
    /// Quits, starts again at noon of that day, and leaves the start popups alone.
    void ComeBackOn(int day);

    /// Sits through ads and closes other popups until that one is up by itself.
    void AwaitPopup(std::string_view name);
    /// Sits through ads and closes all popups.
    void Settle();

    /// Opens the map and taps a planet. The switch has then begun.
    void TapPlanet(LocationType location);
    void TravelTo(LocationType location);
    /// A five-line veteran joins, and has the first two tasks done: 75 uranium and a rare egg.
    void StartOnTheMoon();

    LocationType Location() { return Player().CurrentLocation(); }
    int TasksDone();

    /// Runs the steps over and over from the present save, each time with the power cut one file operation later,
    /// and checks the game that starts afterwards. It goes on until the steps end before the cut, and gives the runs.
    int KillAtEveryFileOperation(const std::function<void()>& prepare, const std::function<void()>& steps,
                                 const std::function<void()>& check);
};

}  // namespace lw
