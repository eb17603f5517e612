#pragma once

#include <optional>
#include <vector>

namespace lw {

/// Finds room for rectangles on square pages, in rows of similar height.
class ShelfPacker {
public:
    struct Spot {
        int page = 0;
        int x = 0;
        int y = 0;
    };

    ShelfPacker(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

    /// Nothing when the last page is full, or the rectangle is larger than a page.
    std::optional<Spot> Place(int width, int height);
    void Clear();

    int PageCount() const { return static_cast<int>(usedHeights_.size()); }

private:
    struct Shelf {
        Spot next;
        int height = 0;
    };

    Shelf* OpenShelf(int height);

    int pageSize_;
    int maxPages_;
    std::vector<Shelf> shelves_;
    std::vector<int> usedHeights_;
};

}  // namespace lw
