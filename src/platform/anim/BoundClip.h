// A clip bound to one animated object: each curve's target found below the object and its
// property connected once, so sampling is a loop of evaluate-and-set. A curve whose object or
// property cannot be found writes one log line (clip, object, property) and is left out; the
// rest of the clip still plays.
#pragma once

#include "platform/anim/AnimatableProperties.h"
#include "platform/anim/AnimationClip.h"

#include <memory>
#include <vector>

namespace Engine {

class GameObject;

class BoundClip {
public:
    BoundClip(std::shared_ptr<const AnimationClip> clip, GameObject& root);

    // Writes every bound curve's value at `time` (seconds into the clip).
    void Sample(float time) const;
    // False once the clip was edited after binding (its curves must be bound again).
    bool IsCurrent() const { return _version == _clip->Version(); }

private:
    struct Target {
        size_t curve;  // index into the clip's curves, valid while IsCurrent()
        PropertyBinding binding;
    };

    std::shared_ptr<const AnimationClip> _clip;
    uint64_t _version;
    std::vector<Target> _targets;
};

}  // namespace Engine
