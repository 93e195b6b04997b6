// The state machine an Animator runs: named states, each playing one clip once or looping, a
// default state, transitions started by triggers (from any state or from named states), and an
// optional state to go on to when a one-shot ends. Loaded from controller files (see
// docs/animation.md) or built in code; shared read-only by every Animator that uses it.
#pragma once

#include "platform/anim/AnimationClip.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;  // null: a state of length 0 (missing clip)
    bool loop = false;
    float speed = 1.0f;  // times the animator's own speed
    std::string exitTo;  // a one-shot goes on to this state when it ends; empty: it stays
};

struct AnimatorTransition {
    std::string trigger;
    std::vector<std::string> from;  // names of states it leaves; empty: any state
    std::string to;
};

class AnimatorController {
public:
    std::string name;  // the asset path for controllers from files; shown in log lines
    std::vector<AnimatorState> states;
    std::string defaultState;                     // empty: the first state
    std::vector<AnimatorTransition> transitions;  // tried in this order

    // Index of the state named `stateName`, or -1.
    int FindState(std::string_view stateName) const;
    // Index of the state an animator starts in, or -1 when there are no states.
    int DefaultStateIndex() const;
    // True when some transition starts on `trigger`.
    bool AnswersTrigger(std::string_view trigger) const;
    // The first transition, in order, that leaves `currentState` on one of `pendingTriggers`.
    const AnimatorTransition* FindTransition(std::string_view currentState,
                                             std::span<const std::string> pendingTriggers) const;
    // An empty string when every state name a transition, exit or the default names exists;
    // otherwise what is wrong.
    std::string CheckNames() const;
};

}  // namespace Engine
