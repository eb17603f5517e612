#pragma once

#include <array>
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

struct LayoutFindings {
    std::vector<LayoutFault> faults;
    /// What would be faults but for a visitor in flight, as the UFO: it crosses the whole screen and rests a few
    /// seconds between flights, over or under whatever it meets there.
    std::vector<LayoutFault> excused;
};

/// The names of the visitors that are excused while in flight.
inline constexpr std::array<std::string_view, 1> VisitorsInFlight{"ufo"};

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
/// A pixel or less is no fault, for areas are rounded to a tenth. A fault that a visitor in flight, or a node within
/// it, has a part in is excused: its letters over or under another text, a control under it, or it under another
/// node.
LayoutFindings CheckLayout(std::span<const SeenNode> nodes, PixelSize window);

}  // namespace lw
