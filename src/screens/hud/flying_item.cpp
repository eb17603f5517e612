/*
 * Flies one pooled icon from a point on the canvas to a wallet icon. A single timeline waits,
 * shows the icon, grows it, moves it and shrinks it, with the landing and the return to the pool
 * set at fixed times beside those steps. Bills and coins share the flight, but a coin also reports
 * its landing to the player's data.
 */
#include "screens/hud/flying_item.hpp"

#include "core/player/player_data.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/tween.hpp"
#include "engine/base/random.hpp"
#include "engine/ui/image.hpp"
#include "shell/assets/assets_provider.hpp"
#include "shell/sound/sounds_manager.hpp"

namespace lw {
namespace {

constexpr float StaggerSeconds = 0.05F;
constexpr float ScaleSeconds = 0.1F;
constexpr float ShortestMove = 0.3F;
constexpr float LongestMove = 0.6F;
// This and the next are counted from the end of the item's delay, not from its arrival, which
// comes 0.4 to 0.7 seconds after it. Item 4 waits 0.2 seconds, lands at 0.8 and is returned at
// 0.9.
constexpr float LandsAfter = 0.6F;
constexpr float EndsAfter = 0.7F;

}  // namespace

FlyingItem::FlyingItem(const Services& services, Node& layer, Pool<FlyingItem>& pool)
    : services_(services),
      pool_(pool),
      image_(layer.Add<Image>({.name = "flyingItem", .size = {104, 104}, .visible = false})) {}

void FlyingItem::OnSpawned(const Flight& flight) {
    const bool isCoin = flight.type == AnimatedItemType::Uranium;
    image_.SetSprite(isCoin ? AssetsProvider::UraniumIcon : services_.art.CashIcon());
    image_.SetScale(0);
    image_.SetCanvasPosition(flight.start);
    // The canvas distance is added to the image's own position, which must therefore be set first.
    // A start at 100, 800 and a target at 300, 100 move it by 200, -700.
    const Vec2 goal = image_.position + flight.target.CanvasPosition() - flight.start;
    const float delay = static_cast<float>(flight.id) * StaggerSeconds;
    // Keeps a reference to the target node, not to the flight, which may be gone by the time the
    // item lands.
    const auto land = [this, isCoin, &target = flight.target] {
        services_.sounds.PlaySound(SoundEffectKey::uranium_moved);
        target.GetAnimator().Play("pop");
        if (isCoin) services_.player.LandRocketCoin();
    };
    motion_ = Sequence()
                  .Wait(delay)
                  .Call([this] { image_.visible = true; })
                  .Then(ScaleTo(image_, 1, ScaleSeconds))
                  .Then(MoveTo(image_, goal, services_.random.Range(ShortestMove, LongestMove), Ease::InOutQuad))
                  .Then(ScaleTo(image_, 0, ScaleSeconds))
                  .At(delay + LandsAfter, land)
                  .At(delay + EndsAfter, [this] { pool_.Despawn(*this); })
                  .Play(services_.scheduler);
}

void FlyingItem::OnDespawned() {
    // Also drops a landing that is still to come.
    motion_.Cancel();
    image_.visible = false;
}

}  // namespace lw
