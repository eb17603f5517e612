/*
 * Checks how the source of an install and the strength of the device become targeting keywords for
 * ads. Building an Install runs the whole path: the local service delivers its conversion data,
 * the listener reads it, and the ad provider ends up with the keywords.
 */
#include <gmock/gmock.h>

#include "engine/base/log.hpp"
#include "engine/time/scheduler.hpp"
#include "shell/ads/house_ad_provider.hpp"
#include "shell/attribution/attribution_listener.hpp"
#include "shell/attribution/local_attribution_service.hpp"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Each value is the lowest that still counts as upper, so taking one off any of them must change
// the tier.
constexpr DeviceFacts BarelyUpper{5001, 2001, 8, 1080, 1920};

struct Install {
    explicit Install(std::string source, DeviceFacts device = BarelyUpper, const AttributionAccount& account = {})
        : service(std::move(source), scheduler, log), listener(service, account, house, device, log) {
        // The service works through the scheduler, so this tick lets its data reach the listener
        // before a test looks.
        scheduler.Tick(0.1);
    }

    Scheduler scheduler;
    Log log;
    HouseAdProvider house{scheduler, log};
    LocalAttributionService service;
    AttributionListener listener;
};

TEST(Attribution, AdsAreTargetedByTheMediaSource) {
    EXPECT_THAT(Install("").house.Keywords(), ElementsAre("media_source:Organic", "tier:upper"));
    // Spaces are removed and quotes survive, so the quoted name also has to pass through the
    // conversion data undamaged.
    EXPECT_THAT(Install("Spring \"24\" fair").house.Keywords(),
                ElementsAre("media_source:Spring\"24\"fair", "tier:upper"));
}

TEST(Attribution, AnyOneWeaknessMakesTheLowerTier) {
    for (const auto fact : {&DeviceFacts::systemMemoryMegabytes, &DeviceFacts::graphicsMemoryMegabytes,
                            &DeviceFacts::processorCount, &DeviceFacts::screenWidth, &DeviceFacts::screenHeight}) {
        DeviceFacts device = BarelyUpper;
        // Lowers a single fact through its member pointer and leaves the other four at the limit.
        --(device.*fact);
        EXPECT_EQ(Install("", device).house.Keywords().at(1), "tier:lower");
    }
}

TEST(Attribution, WithoutUsableConversionDataThereAreNoKeywords) {
    // Switches off the service's own conversion data, so only what is passed in by hand below
    // could set keywords.
    Install install("fair", BarelyUpper, {.getConversionData = false});
    // A number in place of text, a list in place of an object, and broken JSON must each be
    // ignored without an exception.
    for (const char* data : {R"({"media_source": 7})", "[]", "{broken"}) install.listener.OnConversionDataSuccess(data);
    install.listener.OnConversionDataFail("offline");
    EXPECT_THAT(install.house.Keywords(), IsEmpty());
}

}  // namespace
}  // namespace lw
