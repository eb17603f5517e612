#pragma once

#include <span>

#include "playtest/driver.hpp"

namespace lw {

struct LayoutFault {
    enum class Kind { OverlappingTexts, TextOutsideItsBox, TextOutsideTheWindow, CoveredControl };

    Kind kind;
    /// Names the nodes and says by how much.
    std::string what;
};

std::string_view NameOf(LayoutFault::Kind kind);

/// Judges one picture by its nodes, back to front as the driver sees them:
/// - Letters of two texts overlap, unless one lies within the other, or something that stops the finger lies between
///   them over the overlap and so hides the one behind.
/// - A text's letters reach out of the area of its nearest named ancestor, unless that is a whole layer or has no area.
/// - A text's letters reach out of the window.
/// - Another node takes the taps at a control's centre, or at a third of the nine points spread over it. Not so when
///   that node lies, apart from the control, within a layer that spans the window's width and half its height, as a
///   popup's dimmer, a page or the tutorial's cover do; nor within a bar across the top or bottom, if the control lies
///   within something larger than the window, as the world or a scroll view's contents, that moves under the bar; nor
///   when the node has the control's own name, but for a number, as one of a crowd. A layer that catches taps is not
///   judged itself.
/// A pixel or less is no fault, for areas are rounded to a tenth.
std::vector<LayoutFault> CheckLayout(std::span<const SeenNode> nodes, PixelSize window);

}  // namespace lw
