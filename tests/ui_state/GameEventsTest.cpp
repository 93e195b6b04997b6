// The action bus: each raise operation reaches the handlers of its own event only.

#include "ui_state/GameEvents.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>

namespace {

using UITemplate::GameEvents;

// Ties a raise function to the event it should reach. A new action needs a row in the table below,
// and the array's size raised with it, to be covered by the test.
struct Action {
    const char* name;
    void (*raise)();
    Engine::Event<>* event;
};

const std::array<Action, 5> ACTIONS = {{
    {"ContinueAction", &GameEvents::ContinueAction, &GameEvents::OnContinueAction},
    {"RestartAction", &GameEvents::RestartAction, &GameEvents::OnRestartAction},
    {"SkipAction", &GameEvents::SkipAction, &GameEvents::OnSkipAction},
    {"NextLevel", &GameEvents::NextLevel, &GameEvents::OnNextLevelAction},
    {"HintAction", &GameEvents::HintAction, &GameEvents::OnHintAction},
}};

TEST(GameEvents, EachRaiseOperationCallsOnlyItsOwnEventsHandlers) {
    std::array<int, ACTIONS.size()> calls{};
    std::array<Engine::SubscriptionId, ACTIONS.size()> ids{};
    // The index is captured by value because it changes with the loop; the counters are captured
    // by reference and are local to the test.
    for (size_t i = 0; i < ACTIONS.size(); ++i) ids[i] = ACTIONS[i].event->Subscribe([&calls, i] { ++calls[i]; });

    for (size_t raised = 0; raised < ACTIONS.size(); ++raised) {
        // Counters are cleared before each raise, so exactly one of the five must read 1
        // afterwards.
        calls.fill(0);
        ACTIONS[raised].raise();
        for (size_t i = 0; i < ACTIONS.size(); ++i) {
            EXPECT_EQ(calls[i], i == raised ? 1 : 0) << ACTIONS[raised].name << " reached the handler of "
                                                     << ACTIONS[i].name;
        }
    }
    // The events are static and outlive this test, so the handlers must go before the counters
    // they refer to do.
    for (size_t i = 0; i < ACTIONS.size(); ++i) ACTIONS[i].event->Unsubscribe(ids[i]);
}

TEST(GameEvents, HandlerSubscribedTwiceRunsTwiceUntilOneSubscriptionIsRemoved) {
    int hints = 0;
    const auto first = GameEvents::OnHintAction.Subscribe([&hints] { ++hints; });
    const auto second = GameEvents::OnHintAction.Subscribe([&hints] { ++hints; });
    GameEvents::HintAction();
    EXPECT_EQ(hints, 2);

    // Each subscription has its own id, so removing the first leaves the second: two calls, then
    // one more, make 3.
    GameEvents::OnHintAction.Unsubscribe(first);
    GameEvents::HintAction();
    EXPECT_EQ(hints, 3);
    GameEvents::OnHintAction.Unsubscribe(second);

    GameEvents::SkipAction();  // only the do-nothing handler: nothing happens, nothing fails
    // The count of 1 also relies on other tests having removed their own handlers from this static
    // event.
    EXPECT_EQ(GameEvents::OnSkipAction.HandlerCount(), 1u);
}

}  // namespace
