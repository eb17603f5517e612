/*
 * Runs queued jobs in turn on a background thread and reports their outcomes on the polling
 * thread. Run adds a listener and a job, Work turns each job into an outcome, and DeliverNext
 * matches the oldest outcome to the oldest listener, so the queues must keep one order. The mutex
 * guards the jobs, outcomes and stop flag; the background thread never touches the listeners.
 */
#include "engine/io/file_worker.hpp"

#include "engine/time/scheduler.hpp"

namespace lw {
namespace {

template <class T>
T PopFront(std::deque<T>& queue) {
    T front = std::move(queue.front());
    queue.pop_front();
    return front;
}

FileWorker::Failure Attempt(const FileWorker::Job& job, FileSystem& files) {
    try {
        job(files);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

}  // namespace

// The thread member is declared after the mutex and the queues, so these exist before Work first
// uses them.
FileWorker::FileWorker(FileSystem& files, Scheduler& scheduler)
    : files_(files), thread_([this] { Work(); }), polling_(scheduler.EveryFrame([this] {
          while (DeliverNext(false)) continue;
      })) {}

FileWorker::~FileWorker() {
    {
        const std::scoped_lock lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

Subscription FileWorker::Run(Job job, std::function<void(const Failure&)> done) {
    auto subscription = listeners_.emplace_back(std::make_unique<Signal<Failure>>())->SubscribeOnce(std::move(done));
    const std::scoped_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    changed_.notify_all();
    return subscription;
}

void FileWorker::Finish() {
    while (DeliverNext(true)) continue;
}

void FileWorker::Work() {
    while (const Job job = TakeJob()) {
        Failure outcome = Attempt(job, files_);
        const std::scoped_lock lock(mutex_);
        outcomes_.push_back(std::move(outcome));
        changed_.notify_all();
    }
}

FileWorker::Job FileWorker::TakeJob() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // An empty queue here means stopping: the null job ends Work, but only after the jobs still
    // queued have run.
    return jobs_.empty() ? nullptr : PopFront(jobs_);
}

bool FileWorker::DeliverNext(bool wait) {
    // With no listener left no outcome is due, and waiting for one would never end.
    if (listeners_.empty()) return false;
    std::unique_lock lock(mutex_);
    if (wait) changed_.wait(lock, [this] { return !outcomes_.empty(); });
    if (outcomes_.empty()) return false;
    const Failure outcome = PopFront(outcomes_);
    // The callback may call Run, which locks the same mutex.
    lock.unlock();
    PopFront(listeners_)->Emit(outcome);
    return true;
}

}  // namespace lw
