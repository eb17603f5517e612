#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace lw {

/// The shared record behind a Subscription: a callback, timer, tween or routine that can be ended.
class Link {
public:
    virtual ~Link() = default;

    bool IsActive() const { return active_; }

    /// Safe from inside the link's own callback, whose captures then live until it returns.
    void End() {
        if (std::exchange(active_, false) && running_ == 0) Release();
    }

protected:
    /// Marks the link as being inside its callback for as long as it lives.
    class Running {
    public:
        explicit Running(Link& link) : link_(link) { ++link_.running_; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
        ~Running() {
            if (--link_.running_ == 0 && !link_.active_) link_.Release();
        }

    private:
        Link& link_;
    };

    /// Drops whatever the callback captured.
    virtual void Release() = 0;

private:
    bool active_ = true;
    int running_ = 0;
};

/// Owns a subscription, timer, tween or routine, and ends it when destroyed or assigned to.
/// Either side may go first: it is safe to outlive the signal or the scheduler.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : link_(std::move(link)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept;
    ~Subscription();

    void Cancel();

    /// False once it was cancelled or has run to its end.
    bool IsActive() const { return link_ && link_->IsActive(); }

private:
    std::shared_ptr<Link> link_;
};

/// Any number of subscriptions that end together. Declare it as its owner's last member, so that it ends first.
class Subscriptions {
public:
    /// Those that have ended are forgotten along the way, so adding one-shot timers for ever does not grow it.
    Subscriptions& operator+=(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> items_;
};

}  // namespace lw
