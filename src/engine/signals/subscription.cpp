/*
 * Ends a link when its holder is overwritten, cancelled or destroyed.
 */
#include "engine/signals/subscription.hpp"

namespace lw {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this == &other) return *this;
    // The new link is in place before the old one ends.
    if (const auto old = std::exchange(link_, std::move(other.link_))) old->End();
    return *this;
}

Subscription::~Subscription() {
    Cancel();
}

void Subscription::Cancel() {
    if (const auto link = std::move(link_)) link->End();
}

Subscriptions& Subscriptions::operator+=(Subscription subscription) {
    // Ended items are dropped only when the vector is full, before it would grow.
    if (items_.size() == items_.capacity()) std::erase_if(items_, [](const auto& item) { return !item.IsActive(); });
    items_.push_back(std::move(subscription));
    return *this;
}

void Subscriptions::Clear() {
    // The items end as this local goes, with items_ already empty.
    const auto ending = std::exchange(items_, {});
}

}  // namespace lw
