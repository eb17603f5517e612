#pragma once

#include "progression/offers/offer_description.hpp"

namespace lw {

class Image;
class RoundBadge;

/// One place among the round badges, in which the banners take turns over a row of page dots.
struct LobbyOfferBannersLayout {
    RoundBadge& AddBanner(const OfferDescription& offer) const;
    Image& AddPoint(int index) const;
    static void LightPoint(Image& point, bool isCurrent);

    Node& root;
    Node& points;
    Image& tag;
};

LobbyOfferBannersLayout BuildLobbyOfferBannersLayout(Node& badges);

}  // namespace lw
