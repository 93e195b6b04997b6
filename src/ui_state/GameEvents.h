// The action bus of the framework's screens: a button raises an action by name (continue,
// restart, skip, next level, hint) and whoever subscribed carries it out. Holds no other state;
// the events live for the process and each starts with a handler that does nothing.
#pragma once

#include "platform/base/Event.h"

namespace UITemplate {

class GameEvents {
public:
    static inline Engine::Event<> OnContinueAction;
    static inline Engine::Event<> OnRestartAction;
    static inline Engine::Event<> OnSkipAction;
    static inline Engine::Event<> OnNextLevelAction;
    static inline Engine::Event<> OnHintAction;

    // Each raises its event: every handler in subscription order, the do-nothing one first.
    static void ContinueAction() { OnContinueAction.Raise(); }
    static void RestartAction() { OnRestartAction.Raise(); }
    static void SkipAction() { OnSkipAction.Raise(); }
    static void NextLevel() { OnNextLevelAction.Raise(); }
    static void HintAction() { OnHintAction.Raise(); }
};

}  // namespace UITemplate
