#pragma once

#include "shell/attribution/device_facts.hpp"

namespace lw {

/// The screen's size is known only once the window is open.
DeviceFacts ReadDeviceFacts();

}  // namespace lw
