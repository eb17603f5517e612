#pragma once

#include "core/state/enums.hpp"
#include "engine/base/pool.hpp"
#include "engine/math/geometry.hpp"
#include "engine/signals/subscription.hpp"
#include "shell/services.hpp"

namespace lw {

class Image;
class Node;

/// A pooled icon that flies to the wallet: a bill that is only for show, or a coin that carries its uranium.
class FlyingItem : Pinned {
public:
    struct Flight {
        /// The item's place in its batch, which delays its start.
        int id;
        Vec2 start;
        /// The wallet's icon, which bounces when the item lands.
        Node& target;
        AnimatedItemType type;
    };

    FlyingItem(const Services& services, Node& layer, Pool<FlyingItem>& pool);

    void OnSpawned(const Flight& flight);
    void OnDespawned();

private:
    const Services& services_;
    Pool<FlyingItem>& pool_;
    Image& image_;
    Subscription motion_;
};

}  // namespace lw
