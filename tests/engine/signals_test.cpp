/*
 * Checks signals and properties where subscribers interfere with the thing that is calling them:
 * cancelling, subscribing, assigning or destroying it in the middle of an emission. Subscriptions
 * are held in local handles, and the calls are collected in a string or list whose order is
 * compared.
 */
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/signals/property.hpp"

namespace lw {
namespace {

using testing::ElementsAre;

TEST(Signal, SubscribersMayChangeTheSubscriptionsDuringAnEmission) {
    Signal<> signal;
    std::string calls;
    Subscription first;
    Subscription second;
    Subscription added;
    // The 40 letters are too long for the string's inner buffer, so they lie on the heap. Reading
    // them after the callback has cancelled itself shows that its captures live until it returns.
    first = signal.Subscribe([&, letter = std::string(40, 'a')] {
        first.Cancel();
        second.Cancel();
        added = signal.Subscribe([&] { calls += 'n'; });
        calls += letter.back();
    });
    second = signal.Subscribe([&] { calls += 'b'; });
    const auto once = signal.SubscribeOnce([&] { calls += 'o'; });
    signal.Emit();
    signal.Emit();
    // The first emission gives "a" and "o": "b" was cancelled before its turn and "n" was added
    // too late to take part. The second gives only "n".
    EXPECT_EQ(calls, "aon");
}

TEST(Signal, EitherSideMayBeDestroyedFirstEvenDuringAnEmission) {
    auto property = std::make_unique<Property<int>>();
    const auto destroying = property->Changed().Subscribe([&] { property.reset(); });
    const auto later = property->Changed().Subscribe([] { ADD_FAILURE() << "told by a destroyed property"; });
    property->Set(1);
    EXPECT_EQ(property, nullptr);
}

TEST(Signal, CancellingFreesTheCapturesAtOnce) {
    Signal<> signal;
    const auto captured = std::make_shared<int>();
    Subscriptions subscriptions;
    subscriptions += signal.Subscribe([captured] {});
    subscriptions.Clear();
    EXPECT_EQ(captured.use_count(), 1);
}

TEST(Signal, DoesNotGrowWhenItIsOnlyEverSubscribedToFromWithin) {
    Signal<> signal;
    Subscription next;
    std::function<void()> renew = [&] { next = signal.SubscribeOnce(renew); };
    renew();
    const std::size_t before = mallinfo2().uordblks;
    for (int i = 0; i < 10'000; ++i) signal.Emit();
    EXPECT_TRUE(next.IsActive());
    // Each emission uses up one subscription and adds another. Keeping even five bytes for each of
    // the 10,000 would pass the limit.
    EXPECT_LT(mallinfo2().uordblks, before + 50'000);
}

TEST(Property, TellsTheHeldValueThenChangesAndForcedValues) {
    Property<int> property(1);
    std::vector<int> heard;
    const auto subscription = property.Subscribe([&](int value) { heard.push_back(value); });
    property.Set(1);
    property.Set(2);
    property.Force(2);
    Property<int> copy = property;
    copy.Set(9);
    // Subscribing tells 1 at once, setting 1 again is silent, and forcing 2 tells it again. The
    // copy does not take the subscriber along, so 9 is not heard.
    EXPECT_THAT(heard, ElementsAre(1, 2, 2));
}

TEST(Property, NoSubscriberIsLeftWithAStaleValueWhenAnotherAssigns) {
    Property<int> property;
    std::vector<int> heard;
    const auto clamping = property.Subscribe([&](int value) { property.Set(std::min(value, 10)); });
    const auto listening = property.Subscribe([&](int value) { heard.push_back(value); });
    property.Set(99);
    // The first subscriber sets 10 while 99 is still being told, so the second hears only the
    // final value.
    EXPECT_THAT(heard, ElementsAre(0, 10));
}

}  // namespace
}  // namespace lw
