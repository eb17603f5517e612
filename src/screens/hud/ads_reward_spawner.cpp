/*
 * Rains a reward's icon down the screen from a pool. A request picks the sprite, and a routine
 * then takes icons from the pool one after another. An icon gets a random size, place, speed and
 * spin when spawned, works out its own position when drawn, and returns to the pool by its own
 * timer.
 */
#include "screens/hud/ads_reward_spawner.hpp"

#include <array>

#include "core/player/player_data.hpp"
#include "engine/base/random.hpp"
#include "engine/scene/stage.hpp"
#include "engine/ui/image.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/assets/assets_provider.hpp"

namespace lw {
namespace {

// Both the length of one rain and the size given to the pool. At 0.1 seconds apart, the last of 20
// icons starts about 1.9 seconds after the first.
constexpr int ItemsAmount = 20;
constexpr double SecondsBetweenItems = 0.1;
// Long enough for the slowest icon to leave the screen: at 1300 units a second it falls 19500 in
// this time, and it starts 3000 above the bottom edge.
constexpr double ItemLifetime = 15;
/// Measured up from the bottom edge, and above the top of the tallest screen.
constexpr float StartHeight = 3000;

/// Falls and spins by the clock when it is drawn, so nothing moves it between frames.
class FallingIcon final : public Image {
public:
    using Image::Image;

    double startedAt = 0;
    float movingSpeed = 0;
    float rotationSpeed = 0;

protected:
    void Restyle(Brush& brush) override {
        const auto age = static_cast<float>(GetStage().scheduler.Time() - startedAt);
        // The fall goes outside the icon's own transform and the spin inside it, so the icon turns
        // in place and the spin does not bend its path. At speed 1500, an icon two seconds old is
        // drawn 3000 below its start.
        brush.transform =
            Transform::Of({0, movingSpeed * age}) * brush.transform * Transform::Of({}, rotationSpeed * age);
    }
};

}  // namespace

/// One pooled icon of the rain.
class AdsRewardItemPresenter : Pinned {
public:
    AdsRewardItemPresenter(Node& layer, Pool<AdsRewardItemPresenter>& pool)
        : pool_(pool),
          icon_(layer.Add<FallingIcon>(
              {.name = "rewardIcon", .size = {170, 170}, .anchor = Anchors::BottomLeft, .visible = false})) {}

    void OnSpawned(const std::string& sprite, Random& random) {
        Scheduler& scheduler = icon_.GetStage().scheduler;
        icon_.SetSprite(sprite);
        // The age is counted from here, so a reused icon starts its fall again from the top.
        icon_.startedAt = scheduler.Time();
        icon_.movingSpeed = static_cast<float>(random.Range(1300, 1800));
        icon_.rotationSpeed = static_cast<float>(random.Range(60, 110));
        icon_.SetScale(random.Range(0.7F, 1.2F));
        icon_.position = {static_cast<float>(random.Range(20, 1085)), -StartHeight};
        icon_.visible = true;
        life_ = scheduler.After(ItemLifetime, [this] { pool_.Despawn(*this); });
    }

    void OnDespawned() {
        // Stops the timer too, so an icon returned early is not despawned again by it after it has
        // been reused.
        life_.Cancel();
        icon_.visible = false;
    }

private:
    Pool<AdsRewardItemPresenter>& pool_;
    FallingIcon& icon_;
    Subscription life_;
};

AdsRewardSpawner::AdsRewardSpawner(const Services& services, MainSceneLayers& layers)
    : services_(services), items_(ItemsAmount, [&layer = layers.rain](Pool<AdsRewardItemPresenter>& pool) {
          return std::make_unique<AdsRewardItemPresenter>(layer, pool);
      }) {}

// Defined here because the header only declares the pooled item, and destroying the pool needs the
// full type.
AdsRewardSpawner::~AdsRewardSpawner() = default;

void AdsRewardSpawner::SpawnItems(RewardItemType itemType) {
    // The sprite is chosen once, before the rain starts, so a change of tool or egg during the
    // rain does not mix icons.
    rains_ += services_.scheduler.Start(Rain(IconOf(itemType)));
}

// Takes the icon by value, because the routine goes on after its caller has returned and a
// reference to the caller's temporary would dangle.
Routine AdsRewardSpawner::Rain(std::string icon) {
    for (int i = 0; i < ItemsAmount; ++i) {
        items_.Spawn(icon, services_.random);
        co_await Seconds(SecondsBetweenItems);
    }
}

std::string AdsRewardSpawner::IconOf(RewardItemType itemType) const {
    const GameState& state = services_.player.CurrentState();
    switch (itemType) {
        case RewardItemType::Tools: return AssetsProvider::ToolIcon(state.currentToolType.Get() + 1);
        case RewardItemType::Money: return services_.art.Sprite("rewards/money");
        case RewardItemType::X2: return "rewards/x2";
        case RewardItemType::X3: return "rewards/x3";
        case RewardItemType::Egg: return services_.art.EggIcon(state.currentEggType);
        case RewardItemType::Uranium: return "rewards/uranium";
        case RewardItemType::X10Delivery: return services_.art.Sprite("rewards/x10-delivery");
        case RewardItemType::DiscountUpgrade: return "rewards/discount";
        case RewardItemType::X7: return "rewards/x7";
        case RewardItemType::None: break;
    }
    return {};
}

}  // namespace lw
