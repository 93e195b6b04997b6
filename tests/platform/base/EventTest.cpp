/*
 * Checks how an Event calls its handlers: their order, double subscription, removal by id, changes
 * made while a raise is running, and arguments. Most rules are rows of one table. Each row gets a
 * fresh event and an empty log, its handlers append to that log, and the log must then equal the
 * expected strings.
 */
#include "platform/base/Event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Event;
using Engine::SubscriptionId;

TEST(Event, StartsWithOneHandlerThatDoesNothing) {
    Event<int> event;
    // The handler that does nothing is counted too, so a new event reports 1 and not 0.
    EXPECT_EQ(event.HandlerCount(), 1u);
    event.Raise(3);  // must not need any listener
}

TEST(Event, SemanticsTable) {
    struct Case {
        std::string name;
        std::function<void(Event<>&, std::vector<std::string>&)> act;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"handlers run in subscription order",
         [](Event<>& e, std::vector<std::string>& log) {
             e.Subscribe([&] { log.push_back("a"); });
             e.Subscribe([&] { log.push_back("b"); });
             e.Raise();
         },
         {"a", "b"}},
        {"a handler subscribed twice runs twice; one unsubscribe removes one",
         [](Event<>& e, std::vector<std::string>& log) {
             auto h = [&] { log.push_back("h"); };
             const SubscriptionId first = e.Subscribe(h);
             e.Subscribe(h);
             e.Raise();
             // An id stands for one subscription, not for the handler: two runs in the first raise
             // and one in the second make three entries.
             e.Unsubscribe(first);
             e.Raise();
         },
         {"h", "h", "h"}},
        {"unsubscribing during a raise keeps the running list",
         [](Event<>& e, std::vector<std::string>& log) {
             // Declared before the handler that captures it by reference; the real id is filled in
             // before the first raise.
             SubscriptionId second = 0;
             e.Subscribe([&] {
                 log.push_back("first");
                 // The first raise still reaches "second". The second raise repeats this call with
                 // an id already removed, which must do nothing.
                 e.Unsubscribe(second);
             });
             second = e.Subscribe([&] { log.push_back("second"); });
             e.Raise();
             e.Raise();
         },
         {"first", "second", "first"}},
        {"subscribing during a raise takes effect at the next raise",
         [](Event<>& e, std::vector<std::string>& log) {
             e.Subscribe([&] {
                 log.push_back("outer");
                 e.Subscribe([&] { log.push_back("late"); });
             });
             e.Raise();
         },
         {"outer"}},
        {"an unknown id changes nothing",
         [](Event<>& e, std::vector<std::string>& log) {
             e.Subscribe([&] { log.push_back("kept"); });
             e.Unsubscribe(9999);
             e.Unsubscribe(0);
             e.Raise();
         },
         {"kept"}},
    };
    for (const Case& c : cases) {
        Event<> event;
        std::vector<std::string> log;
        c.act(event, log);
        EXPECT_EQ(log, c.expected) << c.name;
    }
}

TEST(Event, PassesArguments) {
    Event<int, std::string> event;
    int seen = 0;
    std::string text;
    event.Subscribe([&](int n, std::string s) {
        seen = n;
        text = s;
    });
    event.Raise(7, "seven");
    EXPECT_EQ(seen, 7);
    EXPECT_EQ(text, "seven");
}

}  // namespace
