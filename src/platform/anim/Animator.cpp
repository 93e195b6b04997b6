/*
 * Runs one state at a time over a single ClipPlayback. Triggers and Play only record a wish;
 * AdvanceAnimation, called by the AnimationSystem, turns it into a state change through NextState
 * and EnterState, advances the playback and follows exit states. Clip events gathered on the way
 * are delivered at the very end, because the methods they call may change, disable or destroy this
 * animator. A _state of -1 means nothing plays, and then an update does nothing.
 */
#include "platform/anim/Animator.h"

#include "platform/anim/AnimationAssets.h"
#include "platform/anim/AnimationEventDispatch.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ObjectPath.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <cassert>

namespace Engine {

void Animator::Register(ComponentRegistry& registry) {
    registry.Register<Animator>([](auto& t) {
        t.Field("controller", &Animator::controller)
            .Field("updateMode", &Animator::updateMode)
            .Field("speed", &Animator::speed);
    });
}

std::string Animator::Describe() const { return "Animator on " + ObjectPath(Owner()); }

void Animator::Awake() {
    // No controller named: code sets one with SetController (until then the animator idles).
    if (_controller || controller.Empty()) return;
    _controller = AnimationAssets::LoadController(controller.path, Describe());
}

void Animator::OnEnable() {
    AnimationSystem::Of(GetWorld()).Add(*this, AnimationStage::Clips);
    _triggers.clear();  // triggers set while inactive are not kept
    // Enabling restarts in the default state, since OnDisable forgot the old one; a clip does not
    // resume where it stopped.
    if (_controller) EnterState(_controller->DefaultStateIndex());
}

void Animator::OnDisable() {
    if (AnimationSystem* system = AnimationSystem::Find(GetWorld())) system->Remove(*this);
    _triggers.clear();
    _requested = -1;
    _state = -1;
}

void Animator::SetController(std::shared_ptr<const AnimatorController> built) {
    _controller = std::move(built);
    // Drops the bindings of the old controller's clips, which would otherwise stay in memory with
    // the clips they share.
    _binder.Clear();
    _triggers.clear();
    _requested = -1;
    _state = -1;
    if (_controller && IsActiveAndEnabled()) EnterState(_controller->DefaultStateIndex());
}

void Animator::SetTrigger(std::string_view trigger) {
    if (!_controller) return;  // the missing controller was reported when it was loaded
    if (!_controller->AnswersTrigger(trigger)) {
        Log::Write(_controller->name + ": no transition answers trigger \"" + std::string(trigger) + "\" (" +
                   Describe() + ")");
        return;
    }
    // A trigger is held once however often it is set, so two calls before the next update start
    // one transition, not two.
    if (std::find(_triggers.begin(), _triggers.end(), trigger) == _triggers.end()) _triggers.emplace_back(trigger);
}

void Animator::ResetTrigger(std::string_view trigger) {
    _triggers.erase(std::remove(_triggers.begin(), _triggers.end(), trigger), _triggers.end());
}

bool Animator::HasTrigger(std::string_view trigger) const {
    return std::find(_triggers.begin(), _triggers.end(), trigger) != _triggers.end();
}

void Animator::Play(std::string_view stateName) {
    if (!_controller) return;
    const int index = _controller->FindState(stateName);
    if (index < 0) {
        Log::Write(_controller->name + ": no state \"" + std::string(stateName) + "\" (" + Describe() + ")");
        return;
    }
    // The change waits for NextState at the next update; a second Play before then replaces the
    // first.
    _requested = index;
}

const AnimatorState* Animator::CurrentState() const {
    return _controller && _state >= 0 ? &_controller->states[static_cast<size_t>(_state)] : nullptr;
}

AnimatorStateInfo Animator::GetCurrentStateInfo([[maybe_unused]] int layer) const {
    assert(layer == 0 && "animators have one layer");
    const AnimatorState* state = CurrentState();
    if (!state) return {"", NO_STATE_NORMALIZED_TIME, 0.0f, false};
    return {state->name, _playback.NormalizedTime(), _playback.Length(), state->loop};
}

bool Animator::IsInState(std::string_view stateName) const {
    const AnimatorState* state = CurrentState();
    return state && state->name == stateName;
}

// Index -1 is accepted: CurrentState is then null, the playback is left alone and AdvanceAnimation
// returns at once.
void Animator::EnterState(int index) {
    _state = index;
    _justEntered = true;
    const AnimatorState* state = CurrentState();
    if (state) _playback.Start(state->clip, state->loop ? WrapMode::Loop : WrapMode::Once);
}

int Animator::NextState() {
    // A Play request goes before the triggers, which stay set for a later update. The exchange
    // clears the request so that it is obeyed once.
    if (_requested >= 0) return std::exchange(_requested, -1);
    const AnimatorTransition* transition = _controller->FindTransition(CurrentState()->name, _triggers);
    if (!transition) return -1;
    // Uses up just the trigger that fired; others pending may start a transition from the new
    // state at the next update.
    ResetTrigger(transition->trigger);
    return _controller->FindState(transition->to);
}

void Animator::AdvanceAnimation(float scaledSeconds, float unscaledSeconds) {
    if (!CurrentState()) return;
    std::vector<AnimationEvent> due;
    bool ended = false;
    if (const int next = NextState(); next >= 0) {
        EnterState(next);
        // Advancing by 0 shows the new state's start in this frame without spending the frame's
        // time on it.
        ended = _playback.Advance(0.0, Owner(), _binder, due);
    } else {
        // Negative speeds count as 0, so they hold the clip rather than play it backwards. A frame
        // of 0.02 s at animator speed 2 and state speed 0.5 advances by 0.02 s.
        const float seconds = FrameSeconds(updateMode, scaledSeconds, unscaledSeconds) * std::max(0.0f, speed) *
                              std::max(0.0f, CurrentState()->speed);
        // The flag is still set here when OnEnable or SetController started the state since the
        // last update; its first frame is then sampled at 0 as well.
        ended = _playback.Advance(_justEntered ? 0.0 : seconds, Owner(), _binder, due);
    }
    // A one-shot that ended hands over to its exit state; states of length 0 may hand on at once
    // (bounded, so a cycle of them cannot hold the frame).
    for (size_t hop = 0; ended && hop < _controller->states.size() && !CurrentState()->exitTo.empty(); ++hop) {
        EnterState(_controller->FindState(CurrentState()->exitTo));
        ended = _playback.Advance(0.0, Owner(), _binder, due);
    }
    // Cleared before the events go out: a method that calls SetController enters a state and sets
    // the flag again, and clearing it afterwards would lose that.
    _justEntered = false;
    DeliverAnimationEvents(*this, due, [](Component& live, const AnimationEvent& event) {
        static_cast<Animator&>(live).ReportUnanswered(event);
    });
}

void Animator::ReportUnanswered(const AnimationEvent& event) {
    // The insert fails for a name already in the set, so this animator logs each missing method
    // once, whichever state or clip names it.
    if (!_unanswered.insert(event.functionName).second) return;
    const AnimatorState* state = CurrentState();
    Log::Write((_controller ? _controller->name : std::string("animator")) + " state \"" + (state ? state->name : "") +
               "\": no component of " + ObjectPath(Owner()) + " has a method \"" + event.functionName + "\"");
}

}  // namespace Engine
