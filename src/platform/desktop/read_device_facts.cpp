/*
 * Gathers the machine's memory, processor and screen figures, with 0 for those it cannot learn.
 */
#include "platform/desktop/read_device_facts.hpp"

#include <fstream>

#include <SDL.h>

#include "engine/base/saturate.hpp"

namespace lw {
namespace {

/// Only some graphics drivers publish it.
int GraphicsMemoryMegabytes() {
    // Stays 0 if the file cannot be opened; 8589934592 bytes become 8192 megabytes.
    double bytes = 0;
    std::ifstream("/sys/class/drm/card0/device/mem_info_vram_total") >> bytes;
    return Saturate(bytes / (1 << 20));
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    SDL_DisplayMode screen{};
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_GetCurrentDisplayMode(0, &screen);
    return {SDL_GetSystemRAM(), GraphicsMemoryMegabytes(), SDL_GetCPUCount(), screen.w, screen.h};
}

}  // namespace lw
