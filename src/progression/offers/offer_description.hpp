#pragma once

#include <string>
#include <vector>

#include "progression/offers/owned_offers.hpp"
#include "shell/widgets/theme.hpp"

namespace lw {

/// How an offer presents itself in the shop, on its screen and in the carousel.
struct OfferDescription {
    struct Perk {
        std::string icon;
        std::string text;
    };

    /// The start of its nodes' names.
    std::string name;
    std::string title;
    /// A word that fits under a badge.
    std::string caption;
    Tone tone;
    std::string picture;
    std::vector<Perk> perks;
    bool hasCountdown = false;
};

OfferDescription DescribeOffer(OfferType offer, const Services& services);

}  // namespace lw
