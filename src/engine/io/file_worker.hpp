#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/base/pinned.hpp"
#include "engine/signals/signal.hpp"

namespace lw {

class FileSystem;
class Scheduler;

/// Does file work on one background thread, in the order asked, so that a slow disk never stalls a frame.
/// Everything but the jobs themselves belongs to the main thread.
class FileWorker : Pinned {
public:
    /// Runs on the background thread, so it must own whatever it touches. It fails by throwing.
    using Job = std::function<void(FileSystem&)>;

    /// Why a job failed; nothing if it succeeded.
    using Failure = std::optional<std::string>;

    FileWorker(FileSystem& files, Scheduler& scheduler);

    /// Waits for the jobs that are left, and calls nobody back.
    ~FileWorker();

    /// `done` is called from a later frame or from Finish. Ending the subscription drops the callback, not the job.
    Subscription Run(Job job, std::function<void(const Failure&)> done);

    /// Blocks until every job is done and called back, including the jobs that those callbacks start.
    void Finish();

private:
    void Work();
    Job TakeJob();
    bool DeliverNext(bool wait);

    FileSystem& files_;
    std::deque<std::unique_ptr<Signal<Failure>>> listeners_;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::deque<Failure> outcomes_;
    bool stopping_ = false;

    std::thread thread_;
    Subscription polling_;
};

}  // namespace lw
