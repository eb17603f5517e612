#pragma once

#include <cstdint>

#include "core/state/enums.hpp"
#include "engine/base/pinned.hpp"
#include "engine/signals/signal.hpp"
#include "progression/map/map_layout.hpp"

namespace lw {

enum class EventPlanetState { Locked, NotAvailable, Available };

/// One location on the map, marked if the player is there.
class PlanetPresenter : Pinned {
public:
    PlanetPresenter(const PlanetLayout& view, bool isCurrent);

    Button& GetButton() const { return button_; }
    const Signal<>& Clicked() const;

private:
    Button& button_;
};

/// The Moon, which also shows whether its event is open, and for how long.
class EventPlanetPresenter final : public PlanetPresenter {
public:
    EventPlanetPresenter(const PlanetLayout& planet, const EventPlanetLayout& view, bool isOnEvent);

    /// `seconds` count to the event's end while it is available, and to its start while it is not.
    void ConfigureEvent(EventPlanetState state, std::int64_t seconds);
    void SetJoinEnabled(bool isEnabled);

    const Signal<>& JoinClicked() const;
    const Signal<>& ViewClicked() const;

private:
    EventPlanetLayout view_;
    bool isOnEvent_;
};

}  // namespace lw
