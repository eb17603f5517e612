#pragma once

#include <functional>

#include "engine/signals/signal.hpp"

namespace lw {

/// A value that can be observed. Subscribers are told at once, and a new one receives the held value first.
///
/// `Same` decides whether a new value is worth telling; it is stored either way. When a subscriber assigns, everyone
/// is told the new value at once, and those who had not yet heard the old one never do: the last value that a
/// subscriber hears is always the held one. A copy takes the value and none of the subscribers.
template <class T, class Same = std::equal_to<T>>
class Property {
public:
    Property() = default;
    explicit Property(T value) : value_(std::move(value)) {}
    Property(const Property& other) : value_(other.value_) {}
    Property& operator=(const Property& other) {
        Set(other.value_);
        return *this;
    }
    ~Property() = default;

    const T& Get() const { return value_; }

    void Set(T value) {
        const bool tell = changed_.slots_ && !Same{}(value_, value);
        value_ = std::move(value);
        if (tell) Tell();
    }

    /// Tells the subscribers even when the value is the same.
    void Force(T value) {
        value_ = std::move(value);
        if (changed_.slots_) Tell();
    }

    /// The callback takes the value or nothing, and is called once before this returns.
    template <class Callback>
    Subscription Subscribe(Callback callback) const {
        const auto slot = changed_.Add(Signal<T>::Adapt(std::move(callback)), false);
        Subscription subscription(slot);
        slot->Call(T(value_));
        return subscription;
    }

    /// The later values only, without the held one.
    const Signal<T>& Changed() const { return changed_; }

private:
    void Tell() {
        const unsigned turn = ++turn_;
        changed_.Notify([this, turn] { return turn_ == turn; }, T(value_));
    }

    T value_{};
    unsigned turn_ = 0;
    Signal<T> changed_;
};

/// Calls back now if the flag is true, and again whenever it becomes so.
template <class Callback>
Subscription WhenTrue(const Property<bool>& flag, Callback callback) {
    return flag.Subscribe([call = std::move(callback)](bool value) mutable {
        if (value) call();
    });
}

}  // namespace lw
