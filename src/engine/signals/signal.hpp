#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "engine/signals/subscription.hpp"

namespace lw {

/// Calls its subscribers at once, in the order in which they subscribed.
///
/// A subscriber may subscribe, unsubscribe, emit again or destroy the signal. One that is added during an emission
/// is first called by the next. A subscriber takes either all of the arguments or none.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (slots_) slots_->orphaned = true;
    }

    template <class Callback>
    Subscription Subscribe(Callback callback) const {
        return Subscription(Add(Adapt(std::move(callback)), false));
    }

    /// The subscription ends by itself with the next emission.
    template <class Callback>
    Subscription SubscribeOnce(Callback callback) const {
        return Subscription(Add(Adapt(std::move(callback)), true));
    }

    void Emit(const Args&... args) {
        if (slots_) Notify([] { return true; }, args...);
    }

    bool HasSubscribers() const {
        return slots_ && std::ranges::any_of(slots_->items, [](const auto& slot) { return slot->IsActive(); });
    }

private:
    template <class, class>
    friend class Property;

    using Function = std::function<void(const Args&...)>;

    struct Slot final : Link {
        Slot(Function callback, bool onlyOnce) : function(std::move(callback)), once(onlyOnce) {}
        void Release() override { function = nullptr; }
        void Call(const Args&... args) {
            const Running running(*this);
            if (once) End();
            function(args...);
        }

        Function function;
        bool once;
    };

    struct Slots {
        /// Forgets the slots that have ended, or has that done when the emission is over.
        void Sweep() {
            sweepDue = emitting > 0;
            if (!sweepDue) std::erase_if(items, [](const auto& slot) { return !slot->IsActive(); });
        }

        std::vector<std::shared_ptr<Slot>> items;
        int emitting = 0;
        bool sweepDue = false;
        bool orphaned = false;
    };

    /// Keeps the slots alive and in their places while they are being called.
    struct Emission {
        explicit Emission(std::shared_ptr<Slots> held) : slots(std::move(held)) { ++slots->emitting; }
        ~Emission() {
            if (--slots->emitting == 0 && slots->sweepDue) slots->Sweep();
        }
        std::shared_ptr<Slots> slots;
    };

    template <class Callback>
    static Function Adapt(Callback callback) {
        if constexpr (std::invocable<Callback&, const Args&...>) {
            return callback;
        } else {
            return [call = std::move(callback)](const Args&...) mutable { call(); };
        }
    }

    std::shared_ptr<Slot> Add(Function function, bool once) const {
        if (!slots_) slots_ = std::make_shared<Slots>();
        slots_->Sweep();
        return slots_->items.emplace_back(std::make_shared<Slot>(std::move(function), once));
    }

    /// Stops as soon as `stillCurrent`, which is only asked while the signal lives, says no.
    void Notify(auto stillCurrent, const Args&... args) {
        const Emission emission(slots_);
        const Slots& slots = *emission.slots;
        for (std::size_t i = 0, count = slots.items.size(); i < count && !slots.orphaned && stillCurrent(); ++i) {
            if (Slot& slot = *slots.items[i]; slot.IsActive()) slot.Call(args...);
        }
    }

    mutable std::shared_ptr<Slots> slots_;
};

}  // namespace lw
