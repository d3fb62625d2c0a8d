/*
 * Covers events whose listeners change while being called, and handles that outlive their target.
 * Listeners are tied to an owner, so destroying or unsubscribing that owner silences them.
 */
#include <gmock/gmock.h>

#include "engine/core/Event.h"

namespace vantorel {
namespace {

using testing::ElementsAre;

struct Listener : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

TEST(Event, ListenersMayChangeTheListDuringARaise) {
    Event<int> event;
    Listener log;
    auto destroyed = std::make_unique<Listener>();
    Subscription cancelled;
    // The nested raise reaches this listener, the fourth (21) and the newly added one (30), but
    // not the destroyed or cancelled ones. The outer raise then goes on to the fourth (20) and
    // leaves out the new one, which joined after it began.
    event.Subscribe(&log, [&](int depth) {
        log.Hear(depth);
        if (depth == 0) {
            destroyed.reset();
            cancelled.Cancel();
            event.Subscribe(&log, [&] { log.Hear(30); });
            event.Raise(1);
        }
    });
    event.Subscribe(destroyed.get(), [&] { log.Hear(-1); });
    cancelled = event.Subscribe(&log, [&] { log.Hear(-2); });
    event.Subscribe(&log, [&](int depth) { log.Hear(20 + depth); });

    event.Raise(0);

    EXPECT_THAT(log.heard, ElementsAre(0, 1, 21, 30, 20));
}

TEST(Event, UnsubscribeRemovesOnlyThatOwner) {
    Event<int> event;
    Listener leaves;
    Listener stays;
    event.Subscribe(&leaves, &Listener::Hear);
    event.Subscribe(&stays, &Listener::Hear);
    event.Unsubscribe(&leaves);
    event.Raise(7);
    EXPECT_THAT(leaves.heard, ElementsAre());
    EXPECT_THAT(stays.heard, ElementsAre(7));
}

TEST(Ref, ReadsAsNullOnceItsTargetIsGone) {
    auto target = std::make_unique<Listener>();
    const Ref<Listener> handle = target.get();
    EXPECT_EQ(handle, target.get());
    target.reset();
    EXPECT_FALSE(handle);
    // Using a dead handle throws instead of touching freed memory.
    EXPECT_THROW(handle->Hear(1), std::logic_error);
}

}  // namespace
}  // namespace vantorel
