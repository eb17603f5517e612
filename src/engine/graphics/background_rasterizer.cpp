/*
 * Worker threads take queued jobs, urgent ones first, and run them outside the lock; the result
 * reaches the caller through the future that Start returned.
 */
#include "engine/graphics/background_rasterizer.hpp"

#include <algorithm>

namespace lw {
namespace {

constexpr unsigned MaxThreads = 3;

}  // namespace

BackgroundRasterizer::BackgroundRasterizer() {
    // Half of 8 hardware threads is 4, cut to 3; an unknown count, 0, still gives one.
    while (threads_.size() < std::clamp(std::thread::hardware_concurrency() / 2, 1U, MaxThreads)) {
        threads_.emplace_back([this](const std::stop_token& stop) {
            for (Job job = TakeJob(stop); job.valid(); job = TakeJob(stop)) job();
        });
    }
}

std::future<Raster> BackgroundRasterizer::Start(Job job, Priority priority) {
    // Taken before the move, which leaves `job` without its shared state.
    std::future<Raster> raster = job.get_future();
    const std::scoped_lock lock(mutex_);
    (priority == Priority::Urgent ? urgent_ : spare_).push_back(std::move(job));
    jobAdded_.notify_one();
    return raster;
}

void BackgroundRasterizer::DropUrgentJobs() {
    const std::scoped_lock lock(mutex_);
    urgent_.clear();
}

BackgroundRasterizer::Job BackgroundRasterizer::TakeJob(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    jobAdded_.wait(lock, stop, [this] { return !urgent_.empty() || !spare_.empty(); });
    // Stopping wins over queued jobs: the empty job ends the worker's loop.
    if (stop.stop_requested()) return {};
    std::deque<Job>& queue = urgent_.empty() ? spare_ : urgent_;
    Job job = std::move(queue.front());
    queue.pop_front();
    return job;
}

}  // namespace lw
