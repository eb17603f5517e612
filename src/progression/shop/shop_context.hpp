#pragma once

#include "shell/services.hpp"

namespace lw {

class GameController;
class MainScreenNavigationSystem;

/// What every good and offer needs in order to be granted.
struct ShopContext {
    const Services& services;
    GameController& controller;
    MainScreenNavigationSystem& hub;
};

}  // namespace lw
