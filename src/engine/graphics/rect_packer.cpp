/*
 * Keeps the free room of all pages as a list of gaps that do not overlap. Placing a rectangle
 * takes one gap out, puts the rectangle into its corner, and returns at most two smaller gaps to
 * the list. Gaps are not joined again, so room comes back only when everything is cleared.
 */
#include "engine/graphics/rect_packer.hpp"

#include <algorithm>
#include <utility>

namespace lw {
namespace {

/// Thinner gaps would only lengthen the search.
constexpr int NarrowestGap = 8;

}  // namespace

std::optional<RectPacker::Spot> RectPacker::Place(int width, int height) {
    if (width > pageSize_ || height > pageSize_) return std::nullopt;
    const std::optional<Gap> gap = TakeGap(width, height);
    if (!gap) return std::nullopt;
    KeepWhatIsLeft(*gap, width, height);
    return gap->corner;
}

bool RectPacker::HasGapFor(int width, int height) const {
    return std::ranges::any_of(gaps_, [&](const Gap& gap) { return gap.Holds(width, height); });
}

std::optional<RectPacker::Gap> RectPacker::TakeGap(int width, int height) {
    // The page is compared first, so area decides only between gaps of the same page.
    const auto rank = [](const Gap& gap) { return std::pair(gap.corner.page, gap.width * gap.height); };
    Gap* best = nullptr;
    for (Gap& gap : gaps_) {
        if (gap.Holds(width, height) && (!best || rank(gap) < rank(*best))) best = &gap;
    }
    if (!best && pageCount_ == maxPages_) return std::nullopt;
    if (!best) return Gap{{.page = pageCount_++}, pageSize_, pageSize_};
    const Gap taken = std::exchange(*best, gaps_.back());
    gaps_.pop_back();
    return taken;
}

void RectPacker::KeepWhatIsLeft(const Gap& gap, int width, int height) {
    const auto [page, x, y] = gap.corner;
    Gap beside{{page, x + width, y}, gap.width - width, height};
    Gap below{{page, x, y + height}, width, gap.height - height};
    // The far corner goes to the larger of the two, which keeps one gap as large as it can be.
    if (beside.width * beside.height > below.width * below.height) {
        beside.height = gap.height;
    } else {
        // A gap of 100 by 100 that takes 30 by 20 leaves 1400 beside and 2400 below, so below
        // grows to 100 by 80 and beside stays 70 by 20.
        below.width = gap.width;
    }
    for (const Gap& left : {beside, below}) {
        if (left.width >= NarrowestGap && left.height >= NarrowestGap) gaps_.push_back(left);
    }
}

void RectPacker::Clear() {
    gaps_.clear();
    pageCount_ = 0;
}

}  // namespace lw
