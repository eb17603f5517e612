#pragma once

namespace lw {

/// How a picture is drawn: as the window on this machine draws it; as a window whose pixels a graphics card fills
/// draws it, with nothing cut away beneath opaque pictures; or plainly, with no shortcut of the painter's.
enum class Drawing { AsTheWindow, AsOnAGraphicsCard, Plainly };

}  // namespace lw
