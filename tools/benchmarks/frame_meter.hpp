#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/graphics/draw_list.hpp"

namespace benchmark {
class State;
}

namespace lw {

class Driver;
struct Vec2;

/// Of one frame: the area of every quad drawn, cut to its clip and the window, or to its texture for the quads that a
/// frame draws into its textures first, over the window's area.
struct Fill {
    double filled = 0;
    /// The part of `filled` that is blended with what lies beneath.
    double blended = 0;
};

/// The window is the draw list's screen, from its origin.
Fill FillOf(const DrawList& list, std::span<const Composition> compositions, Vec2 window);

/// The processor time of the calling thread. Unlike the wall clock, it stands still while other programs have the core.
double ThreadSeconds();

double Percentile(std::vector<double> values, int percent);

/// Times whole frames of a running game, up to the draw list, after four seconds of warming up. `act` runs before each.
/// The driver's frames no longer wait for the game's file work, which runs in the background as in the window.
/// The sprites are rasterised for real, so that the draw list is the window's; the worst fill is kept too, and the
/// mean.
/// A frame is timed as a graphics card's window draws it, and again (software_*) as a window draws it whose pixels are
/// filled in software, which leaves out what opaque pictures cover and keeps what stands still of steady groups. The
/// fill, the draw calls and the quads are that window's.
void MeasureFrames(benchmark::State& state, Driver& driver, const std::function<void()>& act);

}  // namespace lw
