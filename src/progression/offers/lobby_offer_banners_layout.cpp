#include "progression/offers/lobby_offer_banners_layout.hpp"

#include <fmt/core.h>

#include "shell/widgets/round_badge.hpp"

namespace lw {

RoundBadge& LobbyOfferBannersLayout::AddBanner(const OfferDescription& offer) const {
    auto& banner = root.Add<RoundBadge>({.name = offer.name + "Banner", .at = {0, -8}, .visible = false}, offer.tone,
                                        offer.picture);
    // Over the banners, so that the tag stays on top as they take turns.
    tag.BringToFront();
    banner.medal.icon.size = {132, 116};
    banner.timerText.SetText(offer.caption);
    return banner;
}

Image& LobbyOfferBannersLayout::AddPoint(int index) const {
    return points.Add<Image>({.name = fmt::format("bannerPoint{}", index), .size = {25, 25}});
}

void LobbyOfferBannersLayout::LightPoint(Image& point, bool isCurrent) {
    point.SetSprite(isCurrent ? "ui/page-dot-on" : "ui/page-dot");
}

LobbyOfferBannersLayout BuildLobbyOfferBannersLayout(Node& badges) {
    Node& root = badges.Add({.name = "lobbyOfferBanners", .size = {150, 208}});
    auto& backing = root.Add<Image>({.at = {0, -16}, .size = {126, 36}, .anchor = Anchors::Bottom}, "ui/pill", 0.45F);
    // Tells a sale from the boosters around it, whose pictures can be alike.
    auto& tag = root.Add<Image>({.name = "offerTag", .at = {0, -86}, .size = {112, 40}}, "ui/button-red", 0.4F);
    tag.Add<Label>({.at = {0, -2}, .size = {100, 32}}, "OFFER", Theme::Caption.Sized(24));
    return {root, backing.Add<Row>({}, 1), tag};
}

}  // namespace lw
