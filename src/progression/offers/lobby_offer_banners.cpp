/*
 * Builds a badge and a page dot per offer, then lets the badges take turns while the bottom panel
 * is available. A timer and the offers' changed signal both end in CheckBannersAmount, which picks
 * the badge, lights its dot and steps the shared index. A change of ownership therefore also moves
 * the carousel on by one.
 */
#include "progression/offers/lobby_offer_banners.hpp"

#include "core/player/player_data.hpp"
#include "engine/time/scheduler.hpp"
#include "screens/navigation/main_scene_layers.hpp"
#include "shell/sound/sounds_manager.hpp"
#include "shell/widgets/round_badge.hpp"

namespace lw {
namespace {

constexpr double SwitchBannerTime = 5;

}  // namespace

LobbyOfferBanners::LobbyOfferBanners(const Services& services, MainSceneLayers& layers, OwnedOffers& offers)
    : services_(services), offers_(offers), view_(BuildLobbyOfferBannersLayout(layers.leftBadges)) {
    using enum OfferType;
    for (const OfferType offer : {X2Forever, ThisMonthOffer, DailyDelivery, SpecialOfferInstantCash}) AddBanner(offer);
    subscriptions_ += offers.changed.Subscribe([this] { CheckBannersAmount(); });
    subscriptions_ += services.player.IsBottomPanelAvailable().Subscribe([this](bool on) { SetAvailable(on); });
}

void LobbyOfferBanners::AddBanner(OfferType offer) {
    RoundBadge& button = view_.AddBanner(DescribeOffer(offer, services_));
    banners_.push_back({offer, button});
    points_.push_back(&view_.AddPoint(static_cast<int>(points_.size())));
    subscriptions_ += button.clicked.Subscribe([this, offer] {
        offers_.Open(offer);
        services_.sounds.PlaySound(SoundEffectKey::buttop_tap);
    });
}

void LobbyOfferBanners::SetAvailable(bool available) {
    view_.root.visible = available;
    if (!available) return timer_.Cancel();
    CheckBannersAmount();
    timer_ = services_.scheduler.Every(SwitchBannerTime, [this] { CheckBannersAmount(); });
}

void LobbyOfferBanners::CheckBannersAmount() {
    const auto isOnOffer = [this](const LobbyOfferBanner& banner) { return !offers_.IsOwned(banner.offerType); };
    const auto count = std::ranges::count_if(banners_, isOnOffer);
    // Offers bought since the last turn can leave the index too high. Instant cash is never owned,
    // so count is at least 1 and index 0 has a banner.
    if (currentBannerId_ >= count) currentBannerId_ = 0;
    // The && keeps owned banners from using up an id: with the second of four owned, ids 0, 1 and
    // 2 fall on the first, third and fourth.
    for (int id = 0; const LobbyOfferBanner& banner : banners_)
        banner.button.SetShown(isOnOffer(banner) && id++ == currentBannerId_);
    for (int id = 0; Image * point : points_) {
        point->visible = id < count;
        LobbyOfferBannersLayout::LightPoint(*point, id++ == currentBannerId_);
    }
    ++currentBannerId_;
}

}  // namespace lw
