// The animation state machine component: it runs a controller's states (each a clip played
// once or looping), moves between them on triggers, reports the current state's normalized
// time, and fires clip events at the methods of components on its object. Advanced by the
// AnimationSystem on scaled or real time (`updateMode`). A missing controller, state or clip,
// or a trigger nothing answers, writes one log line and leaves the object as it is.
#pragma once

#include "platform/anim/Animated.h"
#include "platform/anim/AnimationAssetRefs.h"
#include "platform/anim/AnimationUpdateMode.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/ClipPlayback.h"
#include "platform/core/ComponentRegistry.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

struct AnimatorStateInfo {
    std::string name;             // empty when the animator has no state to play
    float normalizedTime = 0.0f;  // see ClipPlayback::NormalizedTime; above 1 once a one-shot ended
    float length = 0.0f;          // seconds of one pass of the state's clip
    bool loop = false;
};

class Animator : public Component, public Animated {
    ENGINE_COMPONENT(Animator)
public:
    // What an animator without a controller reports as normalized time: a one-shot long over,
    // so code waiting for "the end of the animation" does not wait forever.
    static constexpr float NO_STATE_NORMALIZED_TIME = 2.0f;

    AnimatorControllerRef controller;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    float speed = 1.0f;  // times every state's own speed; 0 holds the animation

    // Runs `built` (a controller made in code) instead of the asset; the default state starts.
    void SetController(std::shared_ptr<const AnimatorController> built);
    // The controller in use, or null.
    const AnimatorController* Controller() const { return _controller.get(); }

    // Sets a trigger; at the next update the first transition it starts from the current state
    // uses it up. It waits while no transition leaves the current state on it (and is cleared
    // when the animator is disabled or enabled). A trigger no transition uses at all is logged and dropped.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // True while `trigger` is set and no transition has used it up yet.
    bool HasTrigger(std::string_view trigger) const;
    // Switches to `stateName` from its beginning at the next update (logged when no such state).
    void Play(std::string_view stateName);

    // The current state of `layer` (only layer 0 exists).
    AnimatorStateInfo GetCurrentStateInfo(int layer) const;
    bool IsInState(std::string_view stateName) const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void AdvanceAnimation(float scaledSeconds, float unscaledSeconds) override;

    static void Register(ComponentRegistry& registry);

private:
    const AnimatorState* CurrentState() const;
    // The state a transition, a Play request or the end of a one-shot moves to now, or -1.
    int NextState();
    void EnterState(int index);
    void ReportUnanswered(const AnimationEvent& event);
    std::string Describe() const;

    std::shared_ptr<const AnimatorController> _controller;
    int _state = -1;
    int _requested = -1;
    bool _justEntered = false;  // entered this frame: sampled at 0, moves from the next frame
    std::vector<std::string> _triggers;
    ClipPlayback _playback;
    ClipBinder _binder;
    std::set<std::string> _unanswered;  // event methods already reported as missing
};

}  // namespace Engine
