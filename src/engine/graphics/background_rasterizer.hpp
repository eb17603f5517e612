#pragma once

#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/pinned.hpp"
#include "engine/graphics/atlas_region.hpp"
#include "engine/graphics/bitmap.hpp"
#include "engine/math/geometry.hpp"

namespace lw {

/// A rasterised sprite, and what is known of its pixels, in fractions of the picture: where it shows, and `opaque`,
/// inside which every sample is opaque.
struct Raster {
    Bitmap bitmap;
    ShownParts shown;
    Rect opaque;
};

/// Makes pictures on a few threads of its own. Jobs that have not begun when it is destroyed never run.
class BackgroundRasterizer : Pinned {
public:
    /// It must own whatever it touches. What it throws comes out of its future.
    using Job = std::packaged_task<Raster()>;

    enum class Priority { Urgent, Spare };

    BackgroundRasterizer();

    std::future<Raster> Start(Job job, Priority priority);
    /// Their futures are left broken.
    void DropUrgentJobs();

private:
    Job TakeJob(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Job> urgent_;
    std::deque<Job> spare_;
    std::vector<std::jthread> threads_;
};

}  // namespace lw
