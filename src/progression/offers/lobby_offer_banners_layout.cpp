#include "progression/offers/lobby_offer_banners_layout.hpp"

#include <fmt/core.h>

#include "shell/widgets/round_badge.hpp"

namespace lw {

RoundBadge& LobbyOfferBannersLayout::AddBanner(const OfferDescription& offer) const {
    auto& banner = root.Add<RoundBadge>({.name = offer.name + "Banner", .at = {0, -16}, .visible = false},
                                        offer.name + "Banner", offer.tone, offer.picture);
    banner.medal.icon.size = {132, 116};
    banner.timerText.SetText(offer.caption);
    return banner;
}

Image& LobbyOfferBannersLayout::AddPoint(int index) const {
    return points.Add<Image>({.name = fmt::format("bannerPoint{}", index), .size = {26, 26}});
}

void LobbyOfferBannersLayout::LightPoint(Image& point, bool isCurrent) {
    point.SetSprite(isCurrent ? "ui/page-dot-on" : "ui/page-dot");
}

LobbyOfferBannersLayout BuildLobbyOfferBannersLayout(Node& badges) {
    Node& root = badges.Add({.name = "lobbyOfferBanners", .size = {150, 192}});
    return {root, root.Add<Row>({.at = {0, -12}, .anchor = Anchors::Bottom}, 2)};
}

}  // namespace lw
