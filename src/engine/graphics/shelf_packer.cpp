/*
 * Fills each shelf from left to right and stacks the shelves down each page. A rectangle goes onto
 * the lowest shelf that holds it, or onto a newly opened one.
 */
#include "engine/graphics/shelf_packer.hpp"

#include <algorithm>

namespace lw {

std::optional<ShelfPacker::Spot> ShelfPacker::Place(int width, int height) {
    if (width > pageSize_ || height > pageSize_) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves_) {
        const bool fits = shelf.height >= height && shelf.next.x + width <= pageSize_;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }
    // A shelf that is much too tall is only used when no better one can be opened on the pages there are.
    const bool hasRoom = std::ranges::any_of(usedHeights_, [&](int used) { return used + height <= pageSize_; });
    // For a height of 20 the limit is 34, so a shelf of 40 is passed over while some page has 20
    // rows left.
    if (!best || (hasRoom && best->height > height * 3 / 2 + 4)) best = OpenShelf(height);
    if (!best) return std::nullopt;
    const Spot spot = best->next;
    best->next.x += width;
    return spot;
}

ShelfPacker::Shelf* ShelfPacker::OpenShelf(int height) {
    int page = 0;
    while (page < PageCount() && usedHeights_[page] + height > pageSize_) ++page;
    if (page == maxPages_) return nullptr;
    if (page == PageCount()) usedHeights_.push_back(0);
    int& top = usedHeights_[page];
    // The spare eighth lets slightly taller rectangles join later: 40 opens a shelf of 45, or less
    // where the page ends.
    shelves_.push_back({{page, 0, top}, std::min(height + height / 8, pageSize_ - top)});
    top += shelves_.back().height;
    return &shelves_.back();
}

void ShelfPacker::Clear() {
    shelves_.clear();
    usedHeights_.clear();
}

}  // namespace lw
