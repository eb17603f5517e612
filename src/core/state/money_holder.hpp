#pragma once

#include "core/money/large_number.hpp"
#include "engine/signals/property.hpp"

namespace lw {

/// Always stores a new amount, but tells its subscribers only when the first three decimals or the suffix change.
using LNReactiveProperty = Property<LargeNumber>;

/// A holder that a carrier loads from.
class MoneySource {
public:
    /// Never leaves less than zero.
    virtual void DecrementAmount(LargeNumber amount) = 0;
    virtual void ClearMoney() = 0;
    virtual LargeNumber Money() const = 0;

    /// Whether a carrier may load here at all.
    virtual bool IsAvailable() const = 0;

protected:
    ~MoneySource() = default;
};

/// A holder that a carrier unloads into.
class MoneyReceiver {
public:
    virtual void IncrementMoney(LargeNumber amount) = 0;

protected:
    ~MoneyReceiver() = default;
};

inline void Deposit(LNReactiveProperty& held, LargeNumber amount) {
    held.Set(held.Get() + amount);
}

/// Emptying always tells the subscribers, so that a view redraws even when the holder was empty before.
inline void Empty(LNReactiveProperty& held) {
    held.Force({});
}

inline void Withdraw(LNReactiveProperty& held, LargeNumber amount) {
    if (amount >= held.Get()) return Empty(held);
    held.Set(held.Get() - amount);
}

}  // namespace lw
