#pragma once

#include "shell/services.hpp"

namespace lw {

class GameController;
class MainScreenNavigationSystem;
class TutorScreenController;

/// What the views of all lines work with.
struct LineContext {
    const Services& services;
    GameController& controller;
    MainScreenNavigationSystem& hub;
    TutorScreenController& tutor;
};

}  // namespace lw
