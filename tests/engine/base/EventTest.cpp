/*
 * Checks how an event keeps, removes and calls its handlers, including while a raise is running.
 */
#include "engine/base/Event.h"
#include "support/Harness.h"

namespace {

struct Tally : Trackable {
    void Add(int amount) { total += amount; }
    int total = 0;
};

TEST(Event, DuplicatesCountAndAHandlerEndsWithItsOwner)
{
    Event<int> event;
    auto tally = std::make_unique<Tally>();
    event.Add(tally.get(), &Tally::Add);
    event.Add(tally.get(), &Tally::Add);
    event.SafeInvoke(2);
    // Takes away one of the two entries: 2 + 2 from the first raise and 1 from the second make 5.
    event.Remove(tally.get(), &Tally::Add);
    event.SafeInvoke(1);
    EXPECT_EQ(tally->total, 5);
    tally.reset();
    event.SafeInvoke(1);
    EXPECT_FALSE(event);
}

TEST(Event, ARaiseCallsTheHandlersItBeganWith)
{
    Event<> event;
    std::string order;
    event.Add([&] {
        order += "a";
        // The inner raise meets the new list and adds "c"; the outer one still goes on to "b".
        event.Set([&] { order += "c"; });
        event.SafeInvoke();
    });
    event.Add([&] { order += "b"; });
    event.SafeInvoke();
    EXPECT_EQ(order, "acb");
}

} // namespace
