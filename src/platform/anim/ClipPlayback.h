// One clip being played: its time, how it wraps, and which events a step of time passes.
// Shared by the Animator's states and the legacy clip player. Time is kept in double seconds
// so long-running loops keep their events exact. A Once clip writes its last values when it
// ends and nothing after; ClampForever keeps writing them; Loop starts over.
#pragma once

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinder.h"

#include <memory>
#include <vector>

namespace Engine {

class GameObject;

class ClipPlayback {
public:
    // Most passes of a looping clip whose events one step fires (a tiny loop after a long stall).
    static constexpr int MAX_EVENT_PASSES = 64;

    // Starts `clip` (null: an empty clip of length 0) from time 0; Default counts as Once. The
    // next Advance writes the values at 0 and fires the events at exactly 0.
    void Start(std::shared_ptr<const AnimationClip> clip, WrapMode mode);

    // Moves on by `seconds`, writes the clip's values to `root` (through `binder`), and appends
    // the events passed to `due`, each once per pass, in time order. True when a Once or
    // ClampForever clip reached its end in this call.
    bool Advance(double seconds, GameObject& root, ClipBinder& binder, std::vector<AnimationEvent>& due);

    // Seconds of one pass.
    float Length() const { return _clip ? _clip->Length() : 0.0f; }
    // Time in passes: 0.5 halfway through the first, above 1 once a one-shot has ended; the whole
    // part counts finished loops. A clip of length 0 reports 1 plus its time.
    float NormalizedTime() const;
    WrapMode Mode() const { return _mode; }

private:
    void CollectEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& due) const;
    void CollectLoopEvents(double from, double to, bool includeFrom, std::vector<AnimationEvent>& due) const;

    std::shared_ptr<const AnimationClip> _clip;
    WrapMode _mode = WrapMode::Once;
    double _time = 0.0;
    bool _fresh = false;  // started and not yet advanced
    bool _ended = false;
};

}  // namespace Engine
