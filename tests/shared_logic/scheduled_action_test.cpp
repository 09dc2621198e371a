/*
 * Checks two kinds of deferred events: plain ones, which keep their own calls until the caller
 * raises its delivery event, and ordered ones, which share one queue. The fixture acts as the
 * caller for the plain kind and owns the queue for the ordered kind. Subscribers write into one
 * list, so its order shows when each call arrived.
 */
#include "shared_logic/core/scheduled_action.h"

#include <gmock/gmock.h>

namespace ironwake {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ScheduledActionTest : testing::Test, IScheduledActionCaller {
    Event<> Delivery;
    OrderedScheduledActionCaller Queue;
    std::vector<int> Heard;

    Event<>& OnExecuteScheduled() override { return Delivery; }

    // Stores the sum of the arguments, so an event without arguments shows up as 0 and (10, 20) as
    // 30. The returned subscription has to be kept for as long as the event should be heard.
    Subscription Record(auto& event) {
        return event.Subscribe([this](const auto&... value) { Heard.push_back((0 + ... + value)); });
    }
};

TEST_F(ScheduledActionTest, PlainEventsWaitAndThenDeliverInTheOrderOfTheirCreation) {
    ScheduledAction<int> first(*this);
    ScheduledAction<int, int> second(*this);
    // Subscribed in reverse, to show that neither this order nor that of the Schedule calls
    // decides: all calls of first come before those of second. The second Raise adds nothing
    // because the first emptied both.
    const Subscription listening[] = {Record(second), Record(first)};
    first.Schedule(1);
    second.Schedule(10, 20);
    first.Schedule(2);
    EXPECT_THAT(Heard, IsEmpty());

    Delivery.Raise();
    Delivery.Raise();
    EXPECT_THAT(Heard, ElementsAre(1, 2, 30));
}

TEST_F(ScheduledActionTest, ACallMadeDuringDeliveryJoinsTheSamePass) {
    ScheduledAction<int> event(*this);
    const Subscription nested = event.Subscribe([&](int value) {
        if (value != 1) return;
        event.Schedule(3);
        // A Raise from inside a delivery must not start a pass of its own. If it did, 2 and 3
        // would be heard before the recorder got its 1.
        Delivery.Raise();
    });
    const Subscription listening = Record(event);
    Subscription once = event.Subscribe([&](int) {
        Heard.push_back(-1);
        // Unsubscribes from within its own callback, so -1 appears only once.
        once.Reset();
    });
    event.Schedule(1);
    event.Schedule(2);

    Delivery.Raise();
    EXPECT_THAT(Heard, ElementsAre(1, -1, 2, 3));
}

TEST_F(ScheduledActionTest, AFailingSubscriberCostsOnlyItsOwnEventsCalls) {
    ScheduledAction<int> first(*this);
    ScheduledAction<int> second(*this);
    const Subscription failing = first.Subscribe([](int value) {
        if (value == 1) throw std::runtime_error("broken");
    });
    const Subscription listening[] = {Record(first), Record(second)};
    first.Schedule(1);
    first.Schedule(2);
    second.Schedule(3);
    // The exception ends the pass: the 2 of first is discarded, while second has not had its turn
    // and keeps its 3 for the next Raise.
    EXPECT_THROW(Delivery.Raise(), std::runtime_error);

    first.Schedule(4);
    Delivery.Raise();
    EXPECT_THAT(Heard, ElementsAre(4, 3));
}

TEST_F(ScheduledActionTest, ALiveCallCarriesTheRecordAsTheCommandLeftIt) {
    ScheduledAction<int> event(*this);
    const Subscription listening = Record(event);
    int level = 1;
    event.ScheduleLive([&] { return level; });
    level = 2;

    Delivery.Raise();
    EXPECT_THAT(Heard, ElementsAre(2));
}

TEST_F(ScheduledActionTest, OrderedEventsShareOneQueue) {
    OrderedScheduledAction<> bare(Queue);
    OrderedScheduledAction<int> typed(Queue);
    const Subscription listening[] = {Record(bare), Record(typed)};
    typed.Schedule(1);
    bare.Schedule();
    typed.Schedule(2);

    Queue.Execute();
    EXPECT_THAT(Heard, ElementsAre(1, 0, 2));
}

TEST_F(ScheduledActionTest, ALateSubscriberHearsOnlyCallsWithArguments) {
    OrderedScheduledAction<> bare(Queue);
    OrderedScheduledAction<int> typed(Queue);
    // Nobody listens yet, so this call is dropped at once, while the typed one is kept. Otherwise
    // the list would begin with a 0.
    bare.Schedule();
    typed.Schedule(1);
    const Subscription listening[] = {Record(bare), Record(typed)};
    bare.Schedule();

    Queue.Execute();
    EXPECT_THAT(Heard, ElementsAre(1, 0));
}

TEST_F(ScheduledActionTest, AnEndlessChainOfOrderedActionsIsCutOffAndResumed) {
    int runs = 0;
    const std::function<void()> again = [&] {
        if (++runs <= OrderedScheduledActionCaller::kMaxActionsCount) Queue.Schedule(again);
    };
    // An empty action is skipped and does not count towards the limit of 100000. The action that
    // was due when the limit struck stays queued, and the next Execute runs it.
    Queue.Schedule(nullptr);
    Queue.Schedule(again);

    Queue.Execute();
    EXPECT_EQ(runs, 100000);
    Queue.Execute();
    EXPECT_EQ(runs, 100001);
}

}  // namespace
}  // namespace ironwake
