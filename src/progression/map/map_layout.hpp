#pragma once

namespace lw {

class Button;
class Image;
class Label;
class Node;

struct PlanetLayout {
    Button& button;
    Image& outline;
    /// Shown on the planet on which the player is.
    Node& marker;
};

/// What tells the event's state, on and under the Moon.
struct EventPlanetLayout {
    Node& rays;
    /// The shade, the lock and the plate of `eventStatus`.
    Node& lockedLook;
    Label& eventStatus;
    Node& timePlate;
    Label& eventTime;
    Button& joinButton;
    Button& viewButton;
    /// The dotted way from the Earth, with its ship.
    Node& route;
};

struct MapLayout {
    PlanetLayout earth;
    PlanetLayout moon;
    EventPlanetLayout event;
    /// On the Earth, for a player on the Moon: a tap on the planet takes them there.
    Node& homeSign;
};

MapLayout BuildMapLayout(Node& root);

}  // namespace lw
