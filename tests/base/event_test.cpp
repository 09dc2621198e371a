/*
 * Checks what a raise does when its own handlers change or destroy the event.
 */
#include "base/event.h"

#include <gtest/gtest.h>

namespace ironwake {
namespace {

TEST(Event, ChangesDuringARaiseSpareTheRemovedAndPostponeTheAdded) {
    Event<int> event;
    std::string heard;
    Subscription second;
    Subscription late;
    const Subscription first = event.Subscribe([&](int) {
        heard += 'a';
        second.Reset();
        if (!late) late = event.Subscribe([&](int) { heard += 'd'; });
    });
    second = event.Subscribe([&](int) { heard += 'b'; });
    event.Add([&](int) { heard += 'c'; });

    // The first handler removes 'b' before its turn and adds 'd' too late for this raise, giving
    // "ac"; the second raise adds "acd".
    event.Raise(1);
    EXPECT_EQ(heard, "ac");
    event.Raise(2);
    EXPECT_EQ(heard, "acacd");
}

TEST(Event, AHandlerMayDestroyTheEventAndATokenMayOutliveIt) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    const Subscription destroyer = event->Subscribe([&] { event.reset(); });
    const Subscription counter = event->Subscribe([&] { ++calls; });

    // The second handler still runs after the first has destroyed the event.
    event->Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(counter);
}

}  // namespace
}  // namespace ironwake
