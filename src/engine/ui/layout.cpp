/*
 * Places child nodes in lines and grids and sizes the parent to match. A Stack arranges its
 * children first, because its length follows from theirs, and then places them in a second pass. A
 * Grid needs only their number and the cell size. Both set their size before they ask for Bounds,
 * on which the positions rest.
 */
#include "engine/ui/layout.hpp"

namespace lw {
namespace {

/// The child's rectangle around its position, in the parent's measure.
Rect Footprint(const Node& child) {
    return Transform::Of({}, 0, child.scale)(child.Bounds());
}

}  // namespace

Stack::Stack(Stage& stage, float Vec2::*along, float Vec2::*across, float spacing, float margin)
    : Node(stage), gap(spacing), padding(margin), along_(along), across_(across) {}

void Stack::Arrange() {
    // Decided once, on the first call: afterwards the size holds a computed breadth that would
    // pass for a given one.
    if (!fitsBreadth_) fitsBreadth_ = size.*across_ == 0;
    Vec2 needed;
    for (const auto& child : Children()) {
        if (!child->visible) continue;
        child->Arrange();
        const Vec2 extent = Footprint(*child).Size();
        needed.*along_ += extent.*along_ + gap;
        needed.*across_ = std::max(needed.*across_, extent.*across_);
    }
    // The loop adds one gap too many: three children of 10 with gaps of 5 sum to 45 and need 40.
    // Without children the result would be negative, hence the maximum.
    size.*along_ = std::max(0.0F, needed.*along_ - gap) + 2 * padding;
    if (*fitsBreadth_) size.*across_ = needed.*across_;

    Vec2 next = Bounds().Center();
    next.*along_ -= size.*along_ / 2 - padding;
    for (const auto& child : Children()) {
        if (!child->visible) continue;
        const Rect footprint = Footprint(*child);
        const float half = footprint.Size().*along_ / 2;
        next.*along_ += half;
        // A child's position is its pivot, which need not be the centre of its footprint.
        child->position = next - footprint.Center();
        next.*along_ += half + gap;
    }
}

Grid::Grid(Stage& stage, int columns, Vec2 cell, Vec2 gap) : Node(stage), columns_(columns), cell_(cell), gap_(gap) {}

void Grid::Arrange() {
    const auto count =
        static_cast<int>(std::ranges::count_if(Children(), [](const auto& child) { return child->visible; }));
    const int rows = (count + columns_ - 1) / columns_;
    const Vec2 step = cell_ + gap_;
    size = rows == 0 ? Vec2{} : step * Vec2{static_cast<float>(columns_), static_cast<float>(rows)} - gap_;

    const Vec2 first = Bounds().At({0, 0}) + cell_ / 2;
    int index = 0;
    for (const auto& child : Children()) {
        if (!child->visible) continue;
        const int row = index / columns_;
        // Seven children in three columns leave two cells empty in the last row, which moves its
        // one child by a whole column to the middle.
        const int emptyCells = std::max(0, (row + 1) * columns_ - count);
        const float column = static_cast<float>(index++ % columns_) + static_cast<float>(emptyCells) / 2;
        child->position = first + step * Vec2{column, static_cast<float>(row)};
    }
}

}  // namespace lw
