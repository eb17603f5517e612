#pragma once

#include <optional>
#include <vector>

namespace lw {

/// Finds room for rectangles on square pages. Each goes into the smallest gap that holds it on the earliest page, so
/// that the small ones fill up what the large ones leave.
class RectPacker {
public:
    struct Spot {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    RectPacker(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

    /// Nothing when the last page is full, or the rectangle is larger than a page.
    std::optional<Spot> Place(int width, int height);
    /// Whether it can be placed without another page.
    bool HasGapFor(int width, int height) const;
    void Clear();

    int PageCount() const { return pageCount_; }

private:
    struct Gap {
        bool Holds(int columns, int rows) const { return width >= columns && height >= rows; }

        Spot corner;
        int width = 0;
        int height = 0;
    };

    std::optional<Gap> TakeGap(int width, int height);
    void KeepWhatIsLeft(const Gap& gap, int width, int height);

    int pageSize_;
    int maxPages_;
    int pageCount_ = 0;
    std::vector<Gap> gaps_;
};

}  // namespace lw
