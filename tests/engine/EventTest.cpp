/*
 * Pins down how long a handler stays attached to an event and what happens when that changes in
 * the middle of a raise. Subscribing hands back an owner; the handler goes when the owner is
 * reset, reassigned or destroyed, and the owner goes inactive when the event is cleared or
 * destroyed first. Handlers here write to local counters or lists captured by reference, and each
 * test compares those with the exact calls it expects. The later tests have handlers that
 * unsubscribe, subscribe, destroy the event or throw while it raises.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/Event.h"

namespace {

using Engine::Event;
using Engine::Subscription;
using Engine::Subscriptions;

TEST(Event, AHandlerStaysWhileItsOwnerLivesAndGoesWithIt) {
    Event<int> event;
    std::vector<int> seen;
    {
        const Subscription owner = event.Subscribe([&](int v) { seen.push_back(v); });
        EXPECT_TRUE(owner.Active());
        event.Raise(1);
    }
    event.Raise(2);
    EXPECT_EQ(seen, std::vector<int>{1});
    EXPECT_FALSE(event.HasSubscribers());
}

TEST(Event, AnOwnerOutlivingItsEventEndsQuietly) {
    auto event = std::make_unique<Event<>>();
    int calls = 0;
    Subscription owner = event->Subscribe([&] { ++calls; });
    Subscriptions many;
    many += event->Subscribe([&] { ++calls; });
    event->Raise();
    event.reset();
    EXPECT_FALSE(owner.Active());
    owner.Reset();  // nothing left to remove from
    many.Clear();
    EXPECT_EQ(calls, 2);
}

TEST(Event, MovingAnOwnerMovesTheSubscriptionAndAssigningEndsTheOldOne) {
    Event<> event;
    int first = 0, second = 0;
    Subscription a = event.Subscribe([&] { ++first; });
    Subscription b = std::move(a);
    EXPECT_FALSE(a.Active());  // NOLINT(bugprone-use-after-move): a moved-from owner is empty
    event.Raise();
    b = event.Subscribe([&] { ++second; });  // the first handler goes
    event.Raise();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    // The optional lets the test destroy an owner in mid-scope, so this covers the destructor
    // where the lines above cover assignment. A leaked handler would push first to 2.
    std::optional<Subscription> dropped(event.Subscribe([&] { ++first; }));
    dropped.reset();
    event.Raise();
    EXPECT_EQ(first, 1);
}

TEST(Event, HandlersMayEndSubscriptionsWhileTheEventRaises) {
    Event<> event;
    std::vector<char> order;
    Subscription self, later;
    self = event.Subscribe([&] {
        order.push_back('a');
        self.Reset();   // itself
        later.Reset();  // one not yet called: it is skipped
    });
    later = event.Subscribe([&] { order.push_back('b'); });
    Subscription added;
    const Subscription adder = event.Subscribe([&] {
        order.push_back('c');
        if (!added.Active()) added = event.Subscribe([&] { order.push_back('d'); });  // waits a raise
    });
    event.Raise();
    event.Raise();
    // The first raise gives a, c: b is dropped before its turn, and d is added too late to run.
    // The second gives c, d, because a removed itself and the added owner is now active, so no
    // second d is subscribed.
    EXPECT_EQ(order, (std::vector<char>{'a', 'c', 'c', 'd'}));
}

TEST(Event, AHandlerMayDestroyTheEventItWasRaisedBy) {
    auto event = std::make_unique<Event<>>();
    int after = 0;
    Subscriptions owners;
    owners += event->Subscribe([&] { event.reset(); });
    owners += event->Subscribe([&] { ++after; });  // still called: the raise holds what it began with
    event->Raise();
    EXPECT_EQ(event, nullptr);
    EXPECT_EQ(after, 1);
    owners.Clear();
}

TEST(Event, ACopyStartsWithoutSubscribersAndClearEndsEveryOwner) {
    Event<> event;
    int calls = 0;
    Subscription owner = event.Subscribe([&] { ++calls; });
    Event<> copy = event;
    EXPECT_FALSE(copy.HasSubscribers());
    copy.Raise();
    EXPECT_EQ(calls, 0);
    event.Clear();
    EXPECT_FALSE(owner.Active());
    event.Raise();
    EXPECT_EQ(calls, 0);
    // Clearing ends the existing owners but not the event itself, which still takes new handlers.
    const Subscription again = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    Event<> event;
    int calls = 0;
    Subscription thrower = event.Subscribe([] { throw 1; });
    EXPECT_THROW(event.Raise(), int);
    thrower.Reset();  // removed at once: the raise that threw has ended
    const Subscription counter = event.Subscribe([&] { ++calls; });
    event.Raise();
    EXPECT_EQ(calls, 1);
}

}  // namespace
