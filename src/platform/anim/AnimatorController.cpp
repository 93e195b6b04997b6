/*
 * Answers an Animator's questions about its states and transitions by searching the lists in
 * order, without changing them. States refer to each other by name, so an index is looked up with
 * FindState when needed, and -1 stands for no such state. CheckNames goes through the same lookup
 * to find references that lead nowhere.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>

namespace Engine {

// If two states share a name, the first one is found and the later one cannot be reached by name.
int AnimatorController::FindState(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i) {
        if (states[i].name == stateName) return static_cast<int>(i);
    }
    return -1;
}

int AnimatorController::DefaultStateIndex() const {
    if (states.empty()) return -1;
    return defaultState.empty() ? 0 : FindState(defaultState);
}

bool AnimatorController::AnswersTrigger(std::string_view trigger) const {
    return std::any_of(transitions.begin(), transitions.end(),
                       [&](const AnimatorTransition& t) { return t.trigger == trigger; });
}

// The order of the transitions decides, not the order in which triggers were set. With transitions
// on "hit" and then "jump" and pending triggers {"jump", "hit"}, the "hit" one is returned if it
// leaves the current state; otherwise "jump" is tried.
const AnimatorTransition* AnimatorController::FindTransition(std::string_view currentState,
                                                             std::span<const std::string> pendingTriggers) const {
    for (const AnimatorTransition& transition : transitions) {
        const bool triggered =
            std::find(pendingTriggers.begin(), pendingTriggers.end(), transition.trigger) != pendingTriggers.end();
        if (!triggered) continue;
        const bool leaves = transition.from.empty() || std::find(transition.from.begin(), transition.from.end(),
                                                                 currentState) != transition.from.end();
        if (leaves) return &transition;
    }
    return nullptr;
}

// Reports the first problem found and stops. An empty default or exit is a valid choice and is
// passed over, but a transition's target has no such meaning when empty and is looked up like any
// other name.
std::string AnimatorController::CheckNames() const {
    const auto missing = [&](const std::string& stateName) { return FindState(stateName) < 0; };
    if (!defaultState.empty() && missing(defaultState)) return "default state \"" + defaultState + "\" does not exist";
    for (const AnimatorState& state : states) {
        if (!state.exitTo.empty() && missing(state.exitTo)) {
            return "state \"" + state.name + "\" exits to \"" + state.exitTo + "\", which does not exist";
        }
    }
    for (const AnimatorTransition& transition : transitions) {
        if (missing(transition.to))
            return "trigger \"" + transition.trigger + "\" leads to \"" + transition.to + "\", which does not exist";
        for (const std::string& from : transition.from) {
            if (missing(from))
                return "trigger \"" + transition.trigger + "\" leaves \"" + from + "\", which does not exist";
        }
    }
    return {};
}

}  // namespace Engine
