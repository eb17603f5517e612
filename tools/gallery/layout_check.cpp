/*
 * Judges a list of nodes for texts that overlap, texts that leave the window or their box, and
 * controls that something else covers. The order of the list is the order of drawing, so a higher
 * index lies in front, and parents are indices into the same list. Texts are compared pair by pair
 * first, then each control's cover is weighed against the cases in which covering is intended.
 * Findings that involve a visitor in flight are kept apart as excused in the first and last of
 * these checks. The nodes are only borrowed and must outlive the call.
 */
#include "gallery/layout_check.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

namespace lw {
namespace {

// In pixels. An edge may stick out by this much, and an overlap must be thicker than this to
// count.
constexpr float Slack = 1;

bool Encloses(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.Right() <= outer.Right() + Slack &&
           inner.Bottom() <= outer.Bottom() + Slack;
}

/// A name without the number that tells copies apart, as deliveryMan2.
std::string_view KindOf(std::string_view name) {
    while (!name.empty() && std::isdigit(static_cast<unsigned char>(name.back()))) name.remove_suffix(1);
    // A name made of digits alone ends up empty, and so counts as the same kind as a nameless
    // node.
    return name;
}

Rect WindowArea(PixelSize window) {
    return {0, 0, static_cast<float>(window.width), static_cast<float>(window.height)};
}

std::string Quoted(const SeenNode& node) {
    return node.text.empty() ? node.name : fmt::format("{} \"{}\"", node.name, node.text);
}

std::string Describe(const Rect& area) {
    return fmt::format("({:.0f}, {:.0f}; {:.0f}x{:.0f})", area.x, area.y, area.width, area.height);
}

class Judge {
public:
    Judge(std::span<const SeenNode> nodes, PixelSize window) : nodes_(nodes), window_(WindowArea(window)) {}

    LayoutFindings Findings() {
        for (std::size_t back = 0; back < nodes_.size(); ++back) {
            // The test for letters must come first, since IsHidden reads them without looking.
            if (!nodes_[back].letters || IsHidden(back)) continue;
            for (std::size_t front = back + 1; front < nodes_.size(); ++front) {
                if (nodes_[front].letters && !IsHidden(front)) CompareTexts(back, front);
            }
            CheckRoom(back);
        }
        for (std::size_t control = 0; control < nodes_.size(); ++control) CheckCover(control);
        // The findings are moved out, so a Judge serves for one call.
        return std::move(findings_);
    }

private:
    // A node counts as a visitor if it or any ancestor bears one of the listed names. No node at
    // all gives false, which CheckCover relies on for covers that have none.
    bool IsVisitor(std::optional<std::size_t> node) const {
        for (; node; node = nodes_[*node].parent) {
            if (std::ranges::find(VisitorsInFlight, nodes_[*node].name) != VisitorsInFlight.end()) return true;
        }
        return false;
    }

    // Starts at the parent, so a node is not within itself.
    bool IsWithin(std::size_t node, std::size_t ancestor) const {
        for (auto outer = nodes_[node].parent; outer; outer = nodes_[*outer].parent) {
            if (*outer == ancestor) return true;
        }
        return false;
    }

    /// Whether a node that comes between the two, and so is drawn over the one behind, stops the finger over the area.
    bool IsHiddenBetween(std::size_t back, std::size_t front, const Rect& area) const {
        for (std::size_t between = back + 1; between < front; ++between) {
            // A single node has to enclose the whole area; two that hide half of it each do not
            // count.
            if (nodes_[between].catches && Encloses(nodes_[between].area, area)) return true;
        }
        return false;
    }

    bool IsHidden(std::size_t text) const {
        // The size of the list stands for a front beyond the last node, so everything drawn later
        // is considered. Only the part of the text inside the window has to be hidden.
        return IsHiddenBetween(text, nodes_.size(), nodes_[text].letters->Intersection(window_));
    }

    void CompareTexts(std::size_t back, std::size_t front) {
        const Rect overlap = nodes_[back].letters->Intersection(*nodes_[front].letters);
        // Both sides must exceed the slack: an overlap of 40x1 is let pass, one of 40x2 goes on to
        // the next test.
        if (overlap.width <= Slack || overlap.height <= Slack) return;
        if (IsWithin(front, back) || IsWithin(back, front) || IsHiddenBetween(back, front, overlap)) return;
        Add(LayoutFault::Kind::OverlappingTexts,
            fmt::format("{} over {}, {:.0f}x{:.0f} pixels", Quoted(nodes_[front]), Quoted(nodes_[back]), overlap.width,
                        overlap.height),
            IsVisitor(back) || IsVisitor(front));
    }

    void CheckRoom(std::size_t text) {
        const SeenNode& node = nodes_[text];
        if (!Encloses(window_, *node.letters)) {
            Add(LayoutFault::Kind::TextOutsideTheWindow,
                fmt::format("{} at {}", Quoted(node), Describe(*node.letters)));
        }
        if (!node.parent) return;
        // A text placed beside its parent, as a caption, is not in its box.
        const SeenNode& box = nodes_[*node.parent];
        // The parent is taken for a box only if it has a real size, does not fill the whole window
        // and holds the centre of the text's node.
        const bool isBox = box.area.width > Slack && box.area.height > Slack && !Encloses(box.area, window_) &&
                           box.area.Contains(node.area.Center());
        if (isBox && !Encloses(box.area, *node.letters)) {
            Add(LayoutFault::Kind::TextOutsideItsBox,
                fmt::format("{} at {} out of {} at {}", Quoted(node), Describe(*node.letters), NameOf(*node.parent),
                            Describe(box.area)));
        }
    }

    bool SpansTheWidth(const SeenNode& node) const {
        return node.catches && node.area.x <= window_.x + Slack && node.area.Right() >= window_.Right() - Slack;
    }

    /// It keeps the player to itself on purpose, as a popup's dimmer, a page or the tutorial's cover do.
    bool IsLayer(const SeenNode& node) const {
        const Rect inWindow = node.area.Intersection(window_);
        // Measured on the visible part alone: in a window 1200 high, at least 600 rows must be
        // covered.
        return SpansTheWidth(node) && inWindow.height >= window_.height / 2;
    }

    /// The world and the contents of scroll views pass under it.
    bool IsBar(const SeenNode& node) const {
        const bool touchesAnEdge = node.area.y <= window_.y + Slack || node.area.Bottom() >= window_.Bottom() - Slack;
        return SpansTheWidth(node) && touchesAnEdge;
    }

    /// Whether it lies within something larger than the window, which moves it into sight and out again.
    bool Scrolls(std::size_t node) const {
        for (auto outer = nodes_[node].parent; outer; outer = nodes_[*outer].parent) {
            if (!Encloses(window_, nodes_[*outer].area)) return true;
        }
        return false;
    }

    /// What scrolls under a bar is hidden by the bar, whatever stands on it.
    bool IsUnderABar(const SeenNode::Cover& cover, std::size_t control) const {
        if (!cover.node || !Scrolls(control)) return false;
        const Rect hidden = cover.area.Intersection(nodes_[control].area);
        // Looks only at what is drawn after the control and before its cover. A button standing on
        // a bar is thus no fault where the bar already hides the same part of the control.
        for (std::size_t between = control + 1; between < *cover.node; ++between) {
            if (IsBar(nodes_[between]) && Encloses(nodes_[between].area, hidden)) return true;
        }
        return false;
    }

    bool IsMeant(const SeenNode::Cover& cover, std::size_t control) const {
        if (IsUnderABar(cover, control)) return true;
        // In a crowd of the same, the tap does what it would have done anyway.
        if (cover.node && KindOf(nodes_[*cover.node].name) == KindOf(nodes_[control].name)) return true;
        for (auto node = cover.node; node; node = nodes_[*node].parent) {
            // From here upwards the nodes hold the control as well, so they cannot be what came in
            // front of it.
            if (*node == control || IsWithin(control, *node)) break;
            if (IsLayer(nodes_[*node]) || (IsBar(nodes_[*node]) && Scrolls(control))) return true;
        }
        return false;
    }

    void CheckCover(std::size_t control) {
        const SeenNode& node = nodes_[control];
        // A background that a tap anywhere closes is covered by its own contents.
        if (!node.coveredBy || IsLayer(node) || IsMeant(*node.coveredBy, control)) return;
        const SeenNode::Cover& cover = *node.coveredBy;
        // Less than a third of the points may be covered if the centre is free. Out of 9 points, 2
        // would pass (6 < 9) and 3 would be reported.
        if (!cover.takesTheCentre && cover.points * 3 < SeenNode::Cover::Points) return;
        const bool isVisitor = IsVisitor(control) || IsVisitor(cover.node) ||
                               std::ranges::find(VisitorsInFlight, cover.name) != VisitorsInFlight.end();
        Add(LayoutFault::Kind::CoveredControl,
            fmt::format("{} under {} at {}, {} of {} points{}", Quoted(node), cover.name, Describe(cover.area),
                        cover.points, SeenNode::Cover::Points, cover.takesTheCentre ? " and the centre" : ""),
            isVisitor);
    }

    std::string NameOf(std::size_t node) const {
        return nodes_[node].name.empty() ? "a nameless node" : nodes_[node].name;
    }

    // Callers that leave out the last argument report a fault that no visitor can excuse, as
    // CheckRoom does.
    void Add(LayoutFault::Kind kind, std::string what, bool isExcused = false) {
        (isExcused ? findings_.excused : findings_.faults).push_back({kind, std::move(what)});
    }

    std::span<const SeenNode> nodes_;
    Rect window_;
    LayoutFindings findings_;
};

}  // namespace

std::string_view NameOf(LayoutFault::Kind kind) {
    switch (kind) {
        case LayoutFault::Kind::OverlappingTexts: return "overlapping texts";
        case LayoutFault::Kind::TextOutsideItsBox: return "text outside its box";
        case LayoutFault::Kind::TextOutsideTheWindow: return "text outside the window";
        case LayoutFault::Kind::CoveredControl: return "covered control";
    }
    return "";
}

LayoutFindings CheckLayout(std::span<const SeenNode> nodes, PixelSize window) {
    return Judge(nodes, window).Findings();
}

}  // namespace lw
