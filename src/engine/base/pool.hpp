#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/pinned.hpp"

namespace lw {

/// Keeps objects for reuse, and makes one more whenever none is free. They all live as long as the pool.
///
/// `T` has `OnSpawned(args...)` to begin a use and `OnDespawned()` to end it, together with its timers and flags.
/// A new object is expected to be as it is after `OnDespawned()`.
template <class T>
class Pool : Pinned {
public:
    using Maker = std::function<std::unique_ptr<T>(Pool&)>;

    Pool(int initialSize, Maker maker) : maker_(std::move(maker)) {
        for (int i = 0; i < initialSize; ++i) Grow();
    }

    template <class... Args>
    T& Spawn(Args&&... args) {
        if (free_.empty()) Grow();
        T& item = *active_.emplace_back(free_.back());
        free_.pop_back();
        item.OnSpawned(std::forward<Args>(args)...);
        return item;
    }

    /// Does nothing for an object that is not in use.
    void Despawn(T& item) {
        if (std::erase(active_, &item) == 0) return;
        item.OnDespawned();
        free_.push_back(&item);
    }

    void DespawnAll() {
        while (!active_.empty()) Despawn(*active_.back());
    }

    /// In the order in which they were spawned.
    const std::vector<T*>& Active() const { return active_; }

private:
    void Grow() { free_.push_back(all_.emplace_back(maker_(*this)).get()); }

    Maker maker_;
    std::vector<T*> active_;
    std::vector<T*> free_;
    std::vector<std::unique_ptr<T>> all_;
};

}  // namespace lw
